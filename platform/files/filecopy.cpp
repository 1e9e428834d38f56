#include "platform/files/filecopy.h"

#include "platform/files/localfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Large enough that a FUSE driver gets big writes, small enough that a
// stop request is seen within a moment.
constexpr std::size_t PieceSize = 1 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_{fd} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_{std::exchange(other.fd_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~Descriptor() { close(); }
    void reset(int fd)
    {
        close();
        fd_ = fd;
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now; returns the close's own result, which reports late write
    // errors on some file systems.
    int close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int fd_;
};

bool noRoomLeft(int folder)
{
    struct statvfs vfs {};
    return ::fstatvfs(folder, &vfs) == 0 && vfs.f_bavail == 0;
}

// Reads until size bytes are in or the file ends; -1 on an error.
ssize_t readUpTo(int fd, char* data, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return ssize_t(got);
}

// The regular file name in folder, open for reading without following a
// link; invalid when there is none.
int openOnDrive(int folder, const QByteArray& name, struct stat& st)
{
    const int fd =
        ::openat(folder, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// Whether the two files hold the same bytes, both read from where they
// stand; the bytes compared count as done.
bool sameBytes(int in, int there, const std::atomic<bool>& stop, CopyProgress* progress)
{
    std::vector<char> ours(PieceSize);
    std::vector<char> theirs(PieceSize);
    for (;;) {
        if (stop)
            return false;
        const ssize_t n = readUpTo(in, ours.data(), ours.size());
        const ssize_t m = readUpTo(there, theirs.data(), theirs.size());
        if (n < 0 || n != m || std::memcmp(ours.data(), theirs.data(), std::size_t(n)) != 0)
            return false;
        if (n == 0)
            return true;
        if (progress)
            progress->done += n;
    }
}

// Whether the folder already holds name as a regular file with the
// source's very bytes, flushed to its device. Reads the source from its
// start on.
bool alreadyThere(int in, const struct stat& sourceStat, int folder, const QByteArray& name,
                  const std::atomic<bool>& stop)
{
    struct stat thereStat {};
    const Descriptor there(openOnDrive(folder, name, thereStat));
    return there.valid() && thereStat.st_size == sourceStat.st_size
           && sameBytes(in, there.get(), stop, nullptr) && ::fsync(there.get()) == 0;
}

// Creating a file or giving it its name failed: the drive itself, or the
// name it will not take (a character its file system cannot store, a name
// too long). A FUSE FAT driver refuses such names with "Operation not
// permitted", the kernel's with "Invalid argument".
CopyFault faultOfNaming(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EIO:
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
    case ESHUTDOWN:
    case ECONNABORTED:
    case EACCES:
    case ECANCELED:
        return CopyFault::Destination;
    default:
        return CopyFault::Name;
    }
}

// The start of a copy's temporary name: "." + the destination's name, cut
// to its first 64 bytes, + ".". The cut falls between characters: a drive
// that takes names as UTF-8 refuses half a character.
QByteArray temporaryPrefix(const QByteArray& name)
{
    return '.' + leftWholeCharacters(name, 64) + '.';
}

CopyResult failure(CopyFault fault, int error)
{
    return {FileError::fromErrno(error), fault};
}

// A copy or a comparison on a thread of its own. It runs at the program's
// own priority: a copy below it loses the processor to every busy program
// beside it, and the window's thread, which only looks at the task between
// ticks, needs little.
class LocalTask final : public CopyTask {
public:
    using Work = std::function<CopyResult(const std::atomic<bool>&, CopyProgress*)>;

    explicit LocalTask(Work work)
        : worker_{[this, work = std::move(work)] {
              result_ = work(stop_, &progress_);
              finished_.store(true, std::memory_order_release);
          }}
    {
    }
    ~LocalTask() override
    {
        stop_ = true;
        wait();
    }
    [[nodiscard]] bool finished() const override
    {
        return finished_.load(std::memory_order_acquire);
    }
    [[nodiscard]] CopyResult result() const override { return finished() ? result_ : CopyResult{}; }
    void wait() override
    {
        if (worker_.joinable())
            worker_.join();
    }
    [[nodiscard]] qint64 bytesDone() const override { return progress_.done; }
    [[nodiscard]] qint64 bytesInAll() const override { return progress_.inAll; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    CopyProgress progress_;
    CopyResult result_; // written by the worker before finished_
    std::thread worker_;
};

// The source, open for reading and known to be a regular file; a FIFO
// cannot hang the open, and a device would fill the drive.
CopyResult openSource(const QString& source, Descriptor& in, struct stat& st)
{
    in.reset(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!in.valid())
        return failure(CopyFault::Source, errno);
    if (::fstat(in.get(), &st) != 0)
        return failure(CopyFault::Source, errno);
    if (S_ISDIR(st.st_mode))
        return failure(CopyFault::Source, EISDIR);
    if (!S_ISREG(st.st_mode))
        return failure(CopyFault::Source, EINVAL);
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);
    return {};
}

// A folder opened to read its entries, flush it, or open files in it.
Descriptor openFolder(const QString& path)
{
    return Descriptor(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A file that cannot fit is refused before anything is written. The old
// file of the same name still counts: it goes only once the new one is
// complete.
bool roomFor(int folder, const struct stat& sourceStat)
{
    struct statvfs vfs {};
    return ::fstatvfs(folder, &vfs) != 0
           || static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize
                  >= static_cast<unsigned long long>(sourceStat.st_size);
}

// The destination already holds the source's bytes: the copy is done once
// the folder's entry is flushed.
CopyResult keepWhatIsThere(int folder, const struct stat& sourceStat, CopyProgress* progress)
{
    if (::fsync(folder) != 0 && !flushNotSupported(errno))
        return failure(CopyFault::Destination, errno);
    if (progress)
        progress->done = sourceStat.st_size;
    return {};
}

// Copies the rest of in to out, piece by piece, looking at stop between
// pieces; the bytes written count as done.
CopyResult copyPieces(int in, int out, const std::atomic<bool>& stop, CopyProgress* progress)
{
    std::vector<char> piece(PieceSize);
    for (;;) {
        if (stop)
            return failure(CopyFault::Destination, ECANCELED);
        const ssize_t n = ::read(in, piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(CopyFault::Source, errno);
        }
        if (n == 0)
            return {};
        if (!writeFully(out, piece.data(), n))
            return failure(CopyFault::Destination, errno);
        if (progress)
            progress->done += n;
    }
}

// A copy's temporary file beside its destination: created under a fresh
// name, written, and either renamed to the destination's name once flushed
// or removed again.
struct PartFile {
    explicit PartFile(int folderDescriptor) : folder{folderDescriptor} {}

    int folder;
    QByteArray temporary;
    Descriptor out;

    // Creates the file under a temporary name of the destination's that is
    // not taken yet.
    CopyResult create(const QByteArray& name)
    {
        for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
            temporary = temporaryPrefix(name)
                        + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
            out.reset(::openat(folder, temporary.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
            if (!out.valid() && errno != EEXIST) {
                const int error = errno;
                if (noRoomLeft(folder))
                    return failure(CopyFault::Destination, ENOSPC);
                return failure(faultOfNaming(error), error);
            }
        }
        if (!out.valid())
            return failure(CopyFault::Destination, EEXIST);
        return {};
    }

    // Gives the copy up and removes the file. Any failure on a volume with
    // no room left is reported as the drive being full.
    CopyResult abandon(int error, CopyFault fault = CopyFault::Destination)
    {
        if (error != ENOSPC && noRoomLeft(folder)) {
            error = ENOSPC;
            fault = CopyFault::Destination;
        }
        out.close();
        ::unlinkat(folder, temporary.constData(), 0);
        return failure(fault, error);
    }

    // Flushes the complete file, gives it the destination's name (replacing
    // an older file of that name) and flushes the folder's entry.
    CopyResult finishAs(const QByteArray& name)
    {
        if (::fsync(out.get()) != 0)
            return abandon(errno);
        if (out.close() != 0)
            return abandon(errno);
        if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
            const int error = errno;
            return abandon(error, faultOfNaming(error));
        }
        if (::fsync(folder) != 0 && !flushNotSupported(errno))
            return failure(CopyFault::Destination, errno);
        return {};
    }
};

} // namespace

FileError FileCopier::copy(const QString& source, const QString& destination)
{
    const std::unique_ptr<CopyTask> task = start(source, destination);
    task->wait();
    return task->result().error;
}

std::unique_ptr<CopyTask> LocalFileCopier::start(const QString& source, const QString& destination)
{
    return std::make_unique<LocalTask>(
        [source, destination](const std::atomic<bool>& stop, CopyProgress* progress) {
            return copyFileDurably(source, destination, stop, progress);
        });
}

std::unique_ptr<CopyTask> LocalFileCopier::startComparison(const QString& source,
                                                           const QString& destination)
{
    return std::make_unique<LocalTask>(
        [source, destination](const std::atomic<bool>& stop, CopyProgress* progress) {
            return compareWithDestination(source, destination, stop, progress);
        });
}

bool isLeftoverOf(const QByteArray& entry, const QByteArray& destinationName)
{
    const QByteArray prefix = temporaryPrefix(destinationName);
    if (destinationName.isEmpty() || !entry.startsWith(prefix) || !entry.endsWith(".part"))
        return false;
    const QByteArray digits = entry.sliced(prefix.size(), entry.size() - prefix.size() - 5);
    return !digits.isEmpty() && digits.size() <= 8
           && std::all_of(digits.cbegin(), digits.cend(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void LocalFileCopier::removeLeftovers(const QString& folder, const QStringList& names)
{
    const Descriptor dir = openFolder(folder);
    if (!dir.valid() || names.isEmpty())
        return;
    QList<QByteArray> ours;
    for (const QString& name : names)
        ours.append(QFile::encodeName(name));
    // The names as the drive holds them, byte for byte.
    DIR* listing = ::fdopendir(::dup(dir.get()));
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!std::any_of(ours.cbegin(), ours.cend(),
                         [&](const QByteArray& own) { return isLeftoverOf(name, own); }))
            continue;
        // Regular files only: a folder or a link of that name is not ours.
        struct stat st {};
        if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(dir.get(), name.constData(), 0);
    }
    ::closedir(listing);
}

bool LocalFileCopier::holdsCopy(const QString& source, const QString& destination)
{
    struct stat sourceStat {};
    struct stat thereStat {};
    return ::stat(QFile::encodeName(source).constData(), &sourceStat) == 0
           && ::lstat(QFile::encodeName(destination).constData(), &thereStat) == 0
           && S_ISREG(thereStat.st_mode) && thereStat.st_size == sourceStat.st_size;
}

FileError LocalFileCopier::flushFolder(const QString& folder)
{
    const Descriptor dir = openFolder(folder);
    if (!dir.valid())
        return FileError::fromErrno(errno);
    if (::fsync(dir.get()) != 0 && !flushNotSupported(errno))
        return FileError::fromErrno(errno);
    return {};
}

namespace {

// Both ends of a copy or a comparison: the source open and known, the
// destination's folder open and its name as the system spells it.
struct CopyEnds {
    Descriptor in;
    struct stat sourceStat {};
    Descriptor folder;
    QByteArray name;
};

CopyResult openEnds(const QString& source, const QString& destination, CopyProgress* progress,
                    CopyEnds& ends)
{
    if (CopyResult opened = openSource(source, ends.in, ends.sourceStat); !opened.ok())
        return opened;
    if (progress)
        progress->inAll = ends.sourceStat.st_size;
    const QFileInfo target(destination);
    ends.folder = openFolder(target.absolutePath());
    if (!ends.folder.valid())
        return failure(CopyFault::Destination, errno);
    ends.name = QFile::encodeName(target.fileName());
    return {};
}

} // namespace

CopyResult compareWithDestination(const QString& source, const QString& destination,
                                  const std::atomic<bool>& stop, CopyProgress* progress)
{
    CopyEnds ends;
    if (CopyResult opened = openEnds(source, destination, progress, ends); !opened.ok())
        return opened;
    const struct stat& sourceStat = ends.sourceStat;
    const Descriptor& in = ends.in;
    struct stat thereStat {};
    const Descriptor there(openOnDrive(ends.folder.get(), ends.name, thereStat));
    if (!there.valid() && errno == ENOENT)
        return {};
    if (!there.valid() || thereStat.st_size != sourceStat.st_size
        || !sameBytes(in.get(), there.get(), stop, progress))
        return failure(CopyFault::Destination, EEXIST);
    return {};
}

CopyResult copyFileDurably(const QString& source, const QString& destination,
                           const std::atomic<bool>& stop, CopyProgress* progress)
{
    CopyEnds ends;
    if (CopyResult opened = openEnds(source, destination, progress, ends); !opened.ok())
        return opened;
    const Descriptor& in = ends.in;
    const struct stat& sourceStat = ends.sourceStat;
    const Descriptor& folder = ends.folder;
    const QByteArray& name = ends.name;
    ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    // The song sent again, after only its lyrics changed: its audio file
    // on the drive stays as it is. Replacing it would need room for a
    // second copy beside it, which a nearly full drive lacks.
    if (alreadyThere(in.get(), sourceStat, folder.get(), name, stop))
        return keepWhatIsThere(folder.get(), sourceStat, progress);
    if (stop)
        return failure(CopyFault::Destination, ECANCELED);
    if (::lseek(in.get(), 0, SEEK_SET) != 0)
        return failure(CopyFault::Source, errno);
    if (!roomFor(folder.get(), sourceStat))
        return failure(CopyFault::Destination, ENOSPC);

    PartFile part(folder.get());
    if (CopyResult created = part.create(name); !created.ok())
        return created;
    if (CopyResult copied = copyPieces(in.get(), part.out.get(), stop, progress); !copied.ok())
        return part.abandon(copied.error.code, copied.fault);
    return part.finishAs(name);
}

} // namespace platform
