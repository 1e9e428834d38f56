#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Files read and replaced through the system's own calls, with names taken
// as the bytes they are (a name need not be valid UTF-8), and failures told
// with the system's reason ("No space left on device").
namespace platform {

// One file as the system knows it, whatever name or link leads to it.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
    [[nodiscard]] bool sameFile(const FileId& other) const
    {
        return valid && other.valid && device == other.device && inode == other.inode;
    }
};

// The system's text for an error number, as Qt's own messages give it.
[[nodiscard]] QString systemReason(int errorNumber);

// The file behind an open descriptor (standard output, say); invalid when
// the descriptor is not open.
[[nodiscard]] FileId fileIdOf(int descriptor);

// Whether a path may be read as InputFile::open() would read it, and the
// file it leads to, without opening it (a pipe would wait for a writer).
struct InputCheck {
    bool ok = false;
    FileId id;
    QString error; // why not, when !ok
};
[[nodiscard]] InputCheck inspectInput(const QByteArray& path, bool allowFifo);

// Reads a file in pieces. Nothing is mapped into memory, so a file that
// another program cuts short while it is read only reads short, and
// unchangedSinceOpen() tells.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Opens a regular file, or a pipe (FIFO) when allowFifo is set. A
    // folder, a device (/dev/zero would never end), a socket or a pipe
    // that is not allowed is refused before it is opened.
    [[nodiscard]] bool open(const QByteArray& path, bool allowFifo);
    // Up to max bytes; 0 at the end of the file; -1 on failure.
    [[nodiscard]] qint64 read(char* buffer, qint64 max);
    // The whole file, for files small enough to hold; false on failure or
    // when the file changed while it was read.
    [[nodiscard]] bool readAll(QByteArray& bytes);
    // After the end was read: true when what was read is the file as it was
    // opened, neither cut short nor grown nor rewritten meanwhile. Always
    // true for a pipe.
    [[nodiscard]] bool unchangedSinceOpen();

    // The size when it was opened; -1 for a pipe.
    [[nodiscard]] qint64 sizeAtOpen() const { return regular_ ? size_ : -1; }
    [[nodiscard]] FileId id() const { return id_; }
    // Why the last call failed: "It is a folder", or the
    // system's reason.
    [[nodiscard]] const QString& error() const { return error_; }

private:
    bool fail(const QString& reason);

    int fd_ = -1;
    bool regular_ = false;
    qint64 size_ = 0;
    qint64 bytesRead_ = 0;
    qint64 modifiedSec_ = 0;
    qint64 modifiedNsec_ = 0;
    FileId id_;
    QString error_;
};

// What stands at a path that is to be replaced, symbolic links followed:
// where the new file goes and which file it replaces.
struct ReplaceTarget {
    bool ok = false;
    QByteArray path; // the file a link points to, or the path itself
    bool exists = false;
    FileId id;     // the file there now, when it exists
    QString error; // why it cannot be replaced, when !ok
};

// An existing target that is not a regular file (a folder, a device, a
// pipe, a socket) cannot be replaced; a link to a regular file, or one that
// points nowhere yet, leads to the file it points to.
[[nodiscard]] ReplaceTarget inspectTarget(const QByteArray& path);

// Where a new file's content waits until it is complete.
enum class PendingFile {
    // A file without a name where the file system offers one (O_TMPFILE on
    // ext4, tmpfs, xfs, btrfs): a write cut short by a crash or a kill
    // leaves nothing behind. It gets a name only once it is complete. Where
    // the file system has no such files, a named one, as below.
    UnnamedWherePossible,
    // Always a hidden named file beside the target, ".NAME.xxxxxxxx.new".
    Named,
};

// Replaces a file with a complete new one, or leaves it as it was: writes
// go to a new file beside the target, which takes the target's place only
// when commit() has flushed it to the disk. A replaced file keeps its
// permissions; a symbolic link stays and the file it points to is replaced.
//
// A named pending file that a killed program left behind is removed at the
// next write of the same target. One still being written (another program
// saving the same file) is locked by its writer and stays.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile(); // an unfinished write is cancelled

    [[nodiscard]] bool open(const QByteArray& path,
                            PendingFile pending = PendingFile::UnnamedWherePossible);
    // For a file that must not exist yet (a backup that never replaces an
    // earlier one): commit() gives the new file the name only when nothing
    // has taken it meanwhile, not even a link, and otherwise fails with
    // nameTaken(). The file appears complete or not at all.
    [[nodiscard]] bool openNew(const QByteArray& path,
                               PendingFile pending = PendingFile::UnnamedWherePossible);
    // Fails with "No space left on device", writing nothing, when the
    // target's folder has no room for size bytes more (the old file still
    // counts: it goes only once the new one is complete). A drive whose
    // driver says something else when it runs out of room (a FUSE FAT
    // driver says "Operation not permitted") is told apart the same way.
    [[nodiscard]] bool reserve(qint64 size);
    [[nodiscard]] bool write(const char* data, qint64 size);
    [[nodiscard]] bool commit();
    // Removes the new file; the target stays as it was.
    void cancel();

    [[nodiscard]] const QString& error() const { return error_; }
    // After openNew(): the name was taken before the new file could have it.
    [[nodiscard]] bool nameTaken() const { return nameTaken_; }
    // While open: whether the new content is in a file without a name.
    [[nodiscard]] bool unnamed() const { return unnamed_; }

private:
    bool fail(int errorNumber);
    // A failed write: no room left, whatever the driver said, when the
    // folder is full.
    bool failWriting(int errorNumber);
    bool start(PendingFile pending);
    bool commitReplacing();
    bool commitNew();

    int fd_ = -1;
    bool unnamed_ = false;
    bool exclusive_ = false; // opened by openNew()
    bool nameTaken_ = false;
    QByteArray target_;
    QByteArray temporary_; // the pending file's name, while it has one
    QString error_;
};

// The hidden name under which a file's new content waits beside it,
// random part included, matches this pattern for that file's name only.
[[nodiscard]] bool isPendingNameOf(const QByteArray& entry, const QByteArray& targetName);

// The first bytes of a UTF-8 name, at most maxBytes, cut between
// characters: a drive that takes names as UTF-8 refuses half a character.
[[nodiscard]] QByteArray leftWholeCharacters(const QByteArray& name, qsizetype maxBytes);

// Errors a flush may give where the file system has nothing to flush (a
// folder on some file systems, or no flush at all): taken as flushed.
[[nodiscard]] bool flushNotSupported(int errorNumber);

// The whole of bytes to a descriptor, through short writes and
// interruptions; false with errno set on failure.
[[nodiscard]] bool writeFully(int descriptor, const char* data, qint64 size);

} // namespace platform
