#include "platform/filecopy.h"

#include "platform/localfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

// How much lower than the program the copy's thread runs.
constexpr int CopyNiceness = 5;

// Large enough that a FUSE driver gets big writes, small enough that a
// stop request is seen within a moment.
constexpr std::size_t PieceSize = 1 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_{fd} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

// Whether the folder already holds name as a regular file with the
// source's very bytes, flushed to its device. Reads the source from its
// start on.
bool alreadyThere(int in, const struct stat& sourceStat, int folder, const QByteArray& name,
                  const std::atomic<bool>& stop)
{
    const Descriptor there(
        ::openat(folder, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat thereStat {};
    if (!there.valid() || ::fstat(there.get(), &thereStat) != 0 || !S_ISREG(thereStat.st_mode)
        || thereStat.st_size != sourceStat.st_size)
        return false;
    std::vector<char> ours(PieceSize);
    std::vector<char> theirs(PieceSize);
    bool same = true;
    while (same && !stop) {
        const ssize_t n = readUpTo(in, ours.data(), ours.size());
        const ssize_t m = readUpTo(there.get(), theirs.data(), theirs.size());
        same = n >= 0 && n == m && std::memcmp(ours.data(), theirs.data(), std::size_t(n)) == 0;
        if (n == 0)
            break;
    }
    return same && !stop && ::fsync(there.get()) == 0;
}

class LocalCopyTask final : public CopyTask {
public:
    LocalCopyTask(const QString& source, const QString& destination)
        : worker_{[this, source, destination] {
              // The window's thread comes first: a copy may wait a moment,
              // a window that cannot repaint is what the user sees.
              ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)),
                            ::getpriority(PRIO_PROCESS, 0) + CopyNiceness);
              result_ = copyFileDurably(source, destination, stop_);
              finished_.store(true, std::memory_order_release);
          }}
    {
    }
    ~LocalCopyTask() override
    {
        stop_ = true;
        wait();
    }
    [[nodiscard]] bool finished() const override
    {
        return finished_.load(std::memory_order_acquire);
    }
    [[nodiscard]] FileError result() const override { return finished() ? result_ : FileError{}; }
    void wait() override
    {
        if (worker_.joinable())
            worker_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    FileError result_; // written by the worker before finished_
    std::thread worker_;
};

} // namespace

FileError FileCopier::copy(const QString& source, const QString& destination)
{
    const std::unique_ptr<CopyTask> task = start(source, destination);
    task->wait();
    return task->result();
}

std::unique_ptr<CopyTask> LocalFileCopier::start(const QString& source, const QString& destination)
{
    return std::make_unique<LocalCopyTask>(source, destination);
}

FileError LocalFileCopier::flushFolder(const QString& folder)
{
    const Descriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        return FileError::fromErrno(errno);
    if (::fsync(dir.get()) != 0 && !flushNotSupported(errno))
        return FileError::fromErrno(errno);
    return {};
}

FileError copyFileDurably(const QString& source, const QString& destination,
                          const std::atomic<bool>& stop)
{
    // Opened without waiting, so that a FIFO cannot hang the copy; only a
    // regular file is copied (a device would fill the drive).
    const Descriptor in(
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!in.valid())
        return FileError::fromErrno(errno);
    struct stat sourceStat {};
    if (::fstat(in.get(), &sourceStat) != 0)
        return FileError::fromErrno(errno);
    if (S_ISDIR(sourceStat.st_mode))
        return FileError::fromErrno(EISDIR);
    if (!S_ISREG(sourceStat.st_mode))
        return FileError::fromErrno(EINVAL);
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

    const QFileInfo target(destination);
    const Descriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return FileError::fromErrno(errno);
    const QByteArray name = QFile::encodeName(target.fileName());

    // The song sent again, after only its lyrics changed: its audio file
    // on the drive stays as it is. Replacing it would need room for a
    // second copy beside it, which a nearly full drive lacks.
    if (alreadyThere(in.get(), sourceStat, folder.get(), name, stop)) {
        if (::fsync(folder.get()) != 0 && !flushNotSupported(errno))
            return FileError::fromErrno(errno);
        return {};
    }
    if (stop)
        return FileError::fromErrno(ECANCELED);
    if (::lseek(in.get(), 0, SEEK_SET) != 0)
        return FileError::fromErrno(errno);

    // A file that cannot fit is refused before anything is written. The
    // old file of the same name still counts: it goes only once the new
    // one is complete.
    struct statvfs vfs {};
    if (::fstatvfs(folder.get(), &vfs) == 0
        && static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize
               < static_cast<unsigned long long>(sourceStat.st_size))
        return FileError::fromErrno(ENOSPC);

    QByteArray temporary;
    Descriptor out;
    for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
        temporary = '.' + name.left(64) + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
        out.reset(::openat(folder.get(), temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!out.valid() && errno != EEXIST)
            return FileError::fromErrno(errno);
    }
    if (!out.valid())
        return FileError::fromErrno(EEXIST);

    const auto fail = [&](int error) {
        if (error != ENOSPC && noRoomLeft(folder.get()))
            error = ENOSPC;
        out.close();
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return FileError::fromErrno(error);
    };

    std::vector<char> piece(PieceSize);
    for (;;) {
        if (stop)
            return fail(ECANCELED);
        const ssize_t n = ::read(in.get(), piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            break;
        if (!writeFully(out.get(), piece.data(), n))
            return fail(errno);
    }
    if (::fsync(out.get()) != 0)
        return fail(errno);
    if (out.close() != 0)
        return fail(errno);
    if (::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0)
        return fail(errno);
    if (::fsync(folder.get()) != 0 && !flushNotSupported(errno))
        return FileError::fromErrno(errno);
    return {};
}

} // namespace platform
