#include "platform/localfile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Links followed before giving up, as the system itself does.
constexpr int MaxLinks = 40;
// The longest name a folder entry may have on the usual file systems.
constexpr qsizetype MaxNameLength = 255;

FileId idOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino, true};
}

// Why a file of this kind cannot be read or replaced; empty for a regular
// file, and for a pipe when pipes are allowed.
QString refusalFor(mode_t mode, bool allowFifo)
{
    if (S_ISREG(mode) || (allowFifo && S_ISFIFO(mode)))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a pipe (FIFO), not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a file");
    return QStringLiteral("It is not a regular file");
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The path a chain of symbolic links ends at, whether a file is there or
// not yet; empty with errno set when the chain cannot be followed.
QByteArray followLinks(QByteArray path)
{
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT ? path : QByteArray();
        if (!S_ISLNK(st.st_mode))
            return path;
        QByteArray target(static_cast<qsizetype>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        if (n < 0)
            return {};
        target.truncate(n);
        if (!target.startsWith('/'))
            target = folderOf(path) + '/' + target;
        path = target;
    }
    errno = ELOOP;
    return {};
}

} // namespace

QString systemReason(int errorNumber)
{
    return qt_error_string(errorNumber);
}

FileId fileIdOf(int descriptor)
{
    struct stat st {};
    if (::fstat(descriptor, &st) != 0)
        return {};
    return idOf(st);
}

bool flushNotSupported(int errorNumber)
{
    return errorNumber == EINVAL || errorNumber == ENOTSUP || errorNumber == ENOSYS;
}

bool writeFully(int descriptor, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(descriptor, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// --- InputFile ---

InputCheck inspectInput(const QByteArray& path, bool allowFifo)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {false, {}, systemReason(errno)};
    if (const QString refusal = refusalFor(st.st_mode, allowFifo); !refusal.isEmpty())
        return {false, {}, refusal};
    return {true, idOf(st), {}};
}

InputFile::~InputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool InputFile::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

bool InputFile::open(const QByteArray& path, bool allowFifo)
{
    // The kind is checked before opening: opening a device may have
    // effects of its own.
    if (const InputCheck check = inspectInput(path, allowFifo); !check.ok)
        return fail(check.error);
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(systemReason(errno));
    fd_ = fd;
    // What was opened may have been put in place of what was checked.
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return fail(systemReason(errno));
    if (const QString refusal = refusalFor(st.st_mode, allowFifo); !refusal.isEmpty())
        return fail(refusal);
    regular_ = S_ISREG(st.st_mode);
    size_ = st.st_size;
    modifiedSec_ = st.st_mtim.tv_sec;
    modifiedNsec_ = st.st_mtim.tv_nsec;
    id_ = idOf(st);
    return true;
}

qint64 InputFile::read(char* buffer, qint64 max)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, static_cast<size_t>(max));
        if (n >= 0) {
            bytesRead_ += n;
            return n;
        }
        if (errno != EINTR) {
            fail(systemReason(errno));
            return -1;
        }
    }
}

bool InputFile::unchangedSinceOpen()
{
    if (!regular_)
        return true;
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return fail(systemReason(errno));
    // More bytes than the size with the size unchanged is a file of the
    // system's own (under /proc) that tells no size.
    if (bytesRead_ < size_ || st.st_size != size_ || st.st_mtim.tv_sec != modifiedSec_
        || st.st_mtim.tv_nsec != modifiedNsec_)
        return fail(QStringLiteral("It changed while it was read"));
    return true;
}

bool InputFile::readAll(QByteArray& bytes)
{
    // A regular file's size is known: one buffer of that size, and one
    // more read to see the end.
    QByteArray buffer(regular_ ? static_cast<qsizetype>(size_) + 1 : 64 * 1024, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == buffer.size())
            buffer.resize(buffer.size() * 2);
        const qint64 n = read(buffer.data() + filled, buffer.size() - filled);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += n;
    }
    buffer.truncate(filled);
    if (!unchangedSinceOpen())
        return false;
    bytes = std::move(buffer);
    return true;
}

// --- ReplacingFile ---

ReplaceTarget inspectTarget(const QByteArray& path)
{
    ReplaceTarget target;
    if (path.isEmpty()) {
        target.error = systemReason(ENOENT);
        return target;
    }
    // The system follows every link, those under /proc included: a link to
    // a device or a pipe is refused here.
    struct stat st {};
    const bool exists = ::stat(path.constData(), &st) == 0;
    if (!exists && errno != ENOENT) {
        target.error = systemReason(errno);
        return target;
    }
    if (exists) {
        if (const QString refusal = refusalFor(st.st_mode, false); !refusal.isEmpty()) {
            target.error = refusal;
            return target;
        }
    }
    target.path = followLinks(path);
    if (target.path.isEmpty()) {
        target.error = systemReason(errno);
        return target;
    }
    target.exists = exists;
    if (exists)
        target.id = idOf(st);
    target.ok = true;
    return target;
}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::fail(int errorNumber)
{
    error_ = systemReason(errorNumber);
    cancel();
    return false;
}

bool ReplacingFile::open(const QByteArray& path)
{
    cancel();
    const ReplaceTarget target = inspectTarget(path);
    if (!target.ok) {
        error_ = target.error;
        return false;
    }
    target_ = target.path;

    // A hidden name beside the target, short enough for any file system.
    const QByteArray prefix =
        folderOf(target_) + "/." + nameOf(target_).left(MaxNameLength - 16) + '.';
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary_ = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 less the umask, as for any new file.
        fd = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) {
            const int error = errno;
            temporary_.clear();
            return fail(error);
        }
    }
    if (fd < 0) {
        temporary_.clear();
        return fail(EEXIST);
    }
    fd_ = fd;

    // A replaced file keeps its permissions (not set-user or set-group
    // bits: a lyric file is no program) and, where we may, its owner.
    struct stat st {};
    if (target.exists && ::stat(target_.constData(), &st) == 0) {
        // Only a privileged user may give a file to another owner; anyone
        // else writes the file as their own, as any program would.
        if (::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        }
        if (::fchmod(fd_, st.st_mode & 0777) != 0) {
        }
    }
    return true;
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    if (fd_ < 0)
        return false;
    if (!writeFully(fd_, data, size))
        return fail(errno);
    return true;
}

bool ReplacingFile::commit()
{
    if (fd_ < 0)
        return false;
    // On the disk before it takes the target's place: a crash leaves the
    // old file or the new one, never half of one. File systems that cannot
    // flush say so, and are taken as they are.
    if (::fsync(fd_) != 0 && !flushNotSupported(errno))
        return fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return fail(errno);
    temporary_.clear();
    // The new name itself on the disk, where the folder can be flushed.
    const int folder = ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ReplacingFile::cancel()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, {}).constData());
}

} // namespace platform
