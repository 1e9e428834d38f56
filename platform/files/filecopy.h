#pragma once

#include "platform/files/fileerror.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace platform {

// Which side of a copy failed, so that the user is sent to the right place:
// the file to copy, the name on the drive, or the drive itself.
enum class CopyFault {
    None,
    Source,      // the file to copy could not be opened or read
    Name,        // the drive refused the file's name
    Destination, // the drive: not there, full, read-only, or failing to write
};

struct CopyResult {
    FileError error;
    CopyFault fault = CopyFault::None;

    [[nodiscard]] bool ok() const { return error.ok(); }
    friend bool operator==(const CopyResult&, const CopyResult&) = default;
};

// How far a copy has gone, written by the copy and read by the window.
struct CopyProgress {
    std::atomic<qint64> done{0};  // bytes written, or compared with the file on the drive
    std::atomic<qint64> inAll{0}; // the source's size, once it is open
};

// One copy under way. It runs on a thread of its own, so that windows keep
// drawing while a large file goes to a slow drive (the flush at the end
// alone can take seconds); the window looks at it between its timer ticks.
class CopyTask {
public:
    virtual ~CopyTask() = default;
    [[nodiscard]] virtual bool finished() const = 0;
    // The outcome; only meaningful once finished() holds.
    [[nodiscard]] virtual CopyResult result() const = 0;
    // Blocks until the copy has finished.
    virtual void wait() = 0;
    // Bytes done and in all, at any moment.
    [[nodiscard]] virtual qint64 bytesDone() const = 0;
    [[nodiscard]] virtual qint64 bytesInAll() const = 0;
};

// Copies files onto drives. A copy goes to a temporary name beside the
// destination (".NAME.<hex>.part") and takes the destination's name only
// when it is complete and flushed to the device, so an existing file is
// replaced only by a whole new one and a failed copy leaves nothing behind;
// the folder is flushed too, so that a drive pulled out after success holds
// the file. A destination that already holds the source's bytes is left as
// it is.
class FileCopier {
public:
    virtual ~FileCopier() = default;

    // Starts a copy. Dropping the task before it finishes stops the copy
    // and removes what it had written.
    [[nodiscard]] virtual std::unique_ptr<CopyTask> start(const QString& source,
                                                          const QString& destination) = 0;
    // Starts a comparison that writes nothing: its result is success when
    // the destination is not there or holds the source's very bytes, and
    // EEXIST when it holds other bytes (or cannot be read to tell).
    [[nodiscard]] virtual std::unique_ptr<CopyTask> startComparison(const QString& source,
                                                                    const QString& destination) = 0;
    // Removes what copies of the named files cut short (a drive pulled out,
    // the program killed) left in the folder: their temporary names of the
    // pattern above, and nothing else.
    virtual void removeLeftovers(const QString& folder, const QStringList& names) = 0;
    // Whether the destination is there, a regular file of the source's
    // size: the copy made earlier is still on the drive.
    [[nodiscard]] virtual bool holdsCopy(const QString& source, const QString& destination) = 0;
    // Makes the folder's entries (new, replaced and deleted files) lasting
    // on its device.
    [[nodiscard]] virtual FileError flushFolder(const QString& folder) = 0;

    // Copies and waits until done.
    [[nodiscard]] FileError copy(const QString& source, const QString& destination);
};

class LocalFileCopier final : public FileCopier {
public:
    [[nodiscard]] std::unique_ptr<CopyTask> start(const QString& source,
                                                  const QString& destination) override;
    [[nodiscard]] std::unique_ptr<CopyTask> startComparison(const QString& source,
                                                            const QString& destination) override;
    void removeLeftovers(const QString& folder, const QStringList& names) override;
    [[nodiscard]] bool holdsCopy(const QString& source, const QString& destination) override;
    [[nodiscard]] FileError flushFolder(const QString& folder) override;
};

// Whether a file name is one of the copier's temporary names for a copy to
// destinationName: "." + that name (its first 64 bytes, cut between
// characters) + "." + one to eight hex digits + ".part". Names are the
// bytes the drive holds.
[[nodiscard]] bool isLeftoverOf(const QByteArray& entry, const QByteArray& destinationName);

// The copy itself, on the calling thread, as LocalFileCopier's tasks run
// it; stop is looked at between pieces. A write that fails on a volume
// with no free space left is reported as "No space left on device",
// whatever the file system said (a FUSE FAT driver says "Operation not
// permitted").
[[nodiscard]] CopyResult copyFileDurably(const QString& source, const QString& destination,
                                         const std::atomic<bool>& stop,
                                         CopyProgress* progress = nullptr);

// The comparison of startComparison, on the calling thread.
[[nodiscard]] CopyResult compareWithDestination(const QString& source, const QString& destination,
                                                const std::atomic<bool>& stop,
                                                CopyProgress* progress = nullptr);

} // namespace platform
