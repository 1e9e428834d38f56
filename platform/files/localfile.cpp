#include "platform/files/localfile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// A pending file's name: "." + the target's name (cut to leave room) + "."
// + eight random letters and digits + ".new", within any file system's
// longest name. The copier to drives has names of its own (".part").
constexpr qsizetype PendingRandomLength = 8;
constexpr char PendingSuffix[] = ".new";
constexpr qsizetype PendingNameRoom =
    MaxNameLength - 2 - PendingRandomLength - qsizetype(sizeof PendingSuffix - 1);

QByteArray pendingPrefix(const QByteArray& targetName)
{
    return '.' + leftWholeCharacters(targetName, PendingNameRoom) + '.';
}

bool isPendingRandomChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

QByteArray newPendingName(const QByteArray& targetName)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray random(PendingRandomLength, '0');
    for (char& c : random)
        c = Digits[QRandomGenerator::global()->bounded(36)];
    return pendingPrefix(targetName) + random + PendingSuffix;
}

// A writer holds a lock on its pending file for as long as it lives, so a
// pending file nobody holds was left by a writer that died. False only when
// someone else holds it; a file system without locks is taken as it is.
bool lockPending(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    return errno != EWOULDBLOCK && errno != EINTR;
}

// Removes the pending files of targetName in folder that earlier writers
// left when they were killed. A file that cannot be opened or locked (a
// live writer's, or one on a file system without locks) stays.
void removeAbandonedPendingFiles(const QByteArray& folder, const QByteArray& targetName)
{
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isPendingNameOf(QByteArray(entry->d_name), targetName))
            continue;
        constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | Flags);
        if (fd < 0)
            fd = ::openat(dirFd, entry->d_name, O_WRONLY | Flags);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && idOf(named).sameFile(idOf(opened)))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Gives a file without a name (O_TMPFILE) a name; false with errno set.
bool linkUnnamed(int fd, const QByteArray& name)
{
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    // Without /proc, the descriptor itself, which some systems allow only
    // to privileged programs.
    if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno != EEXIST)
        errno = ENOENT;
    return false;
}

} // namespace

bool isPendingNameOf(const QByteArray& entry, const QByteArray& targetName)
{
    const QByteArray prefix = pendingPrefix(targetName);
    if (entry.size() != prefix.size() + PendingRandomLength + qsizetype(sizeof PendingSuffix - 1)
        || !entry.startsWith(prefix) || !entry.endsWith(PendingSuffix))
        return false;
    const QByteArray random = entry.mid(prefix.size(), PendingRandomLength);
    return std::all_of(random.cbegin(), random.cend(), isPendingRandomChar);
}

QByteArray leftWholeCharacters(const QByteArray& name, qsizetype maxBytes)
{
    qsizetype size = qMin(name.size(), maxBytes);
    // A continuation byte (10xxxxxx) never starts a character.
    while (size > 0 && size < name.size() && (quint8(name[size]) & 0xC0) == 0x80)
        --size;
    return name.left(size);
}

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
    QByteArray buffer(regular_ ? static_cast<qsizetype>(size_) + 1 : qsizetype{64} * 1024,
                      Qt::Uninitialized);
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

bool ReplacingFile::open(const QByteArray& path, PendingFile pending)
{
    cancel();
    exclusive_ = false;
    nameTaken_ = false;
    const ReplaceTarget target = inspectTarget(path);
    if (!target.ok) {
        error_ = target.error;
        return false;
    }
    target_ = target.path;
    return start(pending);
}

bool ReplacingFile::openNew(const QByteArray& path, PendingFile pending)
{
    cancel();
    exclusive_ = true;
    nameTaken_ = false;
    if (path.isEmpty())
        return fail(ENOENT);
    // Anything at the name takes it, a link that points nowhere included:
    // nothing is followed, nothing is written through.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        nameTaken_ = true;
        return fail(EEXIST);
    }
    if (errno != ENOENT)
        return fail(errno);
    target_ = path;
    return start(pending);
}

bool ReplacingFile::start(PendingFile pending)
{
    const QByteArray folder = folderOf(target_);
    const QByteArray name = nameOf(target_);
    removeAbandonedPendingFiles(folder, name);

    // An unnamed file needs /proc to be given its name later.
    if (pending == PendingFile::UnnamedWherePossible && ::access("/proc/self/fd", X_OK) == 0) {
        int fd = -1;
        do {
            // 0666 less the umask, as for any new file.
            fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            fd_ = fd;
            unnamed_ = true;
            // Any name it gets later is guarded by this lock too.
            lockPending(fd_);
            return true;
        }
        // The file system has no unnamed files (FAT, FUSE, NFS...), or the
        // kernel none at all: a named one. Any other error is the folder's.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(errno);
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = folder + '/' + newPendingName(name);
        const int fd =
            ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            const int error = errno;
            temporary_.clear();
            return fail(error);
        }
        // Another writer of the same target, cleaning up, may have taken
        // this file for an abandoned one before it was locked: then it is
        // gone or going, and another name is tried.
        struct stat st {};
        if (!lockPending(fd) || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            ::unlink(temporary_.constData());
            continue;
        }
        fd_ = fd;
        return true;
    }
    temporary_.clear();
    return fail(EEXIST);
}

namespace {

// The room left in a folder's file system, in blocks, and their size;
// false when the system cannot tell.
bool roomIn(const QByteArray& folder, qint64& blocks, qint64& blockSize)
{
    struct statvfs vfs {};
    if (::statvfs(folder.constData(), &vfs) != 0 || vfs.f_frsize == 0)
        return false;
    blocks = static_cast<qint64>(vfs.f_bavail);
    blockSize = static_cast<qint64>(vfs.f_frsize);
    return true;
}

} // namespace

bool ReplacingFile::reserve(qint64 size)
{
    if (fd_ < 0)
        return false;
    qint64 blocks = 0;
    qint64 blockSize = 0;
    if (size > 0 && roomIn(folderOf(target_), blocks, blockSize)
        && blocks < (size + blockSize - 1) / blockSize)
        return fail(ENOSPC);
    return true;
}

bool ReplacingFile::failWriting(int errorNumber)
{
    qint64 blocks = 0;
    qint64 blockSize = 0;
    if (errorNumber != ENOSPC && roomIn(folderOf(target_), blocks, blockSize) && blocks == 0)
        errorNumber = ENOSPC;
    return fail(errorNumber);
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    if (fd_ < 0)
        return false;
    if (!writeFully(fd_, data, size))
        return failWriting(errno);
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
        return failWriting(errno);
    if (!(exclusive_ ? commitNew() : commitReplacing()))
        return false;
    // Closed only now: the lock guarded the pending name until it went.
    ::close(std::exchange(fd_, -1));
    unnamed_ = false;
    // The new name itself on the disk, where the folder can be flushed.
    const int folder = ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

namespace {

// The FAT attributes of the file at path (read-only, hidden, system,
// archive) where its file system tells them (the kernel's FAT driver);
// -1 where it does not.
long fatAttributesOf(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    __u32 attributes = 0;
    const bool told = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    ::close(fd);
    return told ? long(attributes) : -1;
}

} // namespace

bool ReplacingFile::commitReplacing()
{
    // A replaced file keeps its permissions (not set-user or set-group
    // bits: a lyric file is no program) and, where we may, its owner. They
    // are set only now, so that the pending file stays its writer's to
    // open (and to clean up) until then.
    struct stat st {};
    if (::stat(target_.constData(), &st) == 0) {
        // Only a privileged user may give a file to another owner; anyone
        // else writes the file as their own, as any program would.
        if (::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        }
        if (::fchmod(fd_, st.st_mode & 0777) != 0) {
        }
    }
    if (unnamed_) {
        // A link cannot replace a file and a rename needs a name: the
        // complete file gets a pending name first, for the moment of the
        // rename.
        const QByteArray folder = folderOf(target_);
        const QByteArray name = nameOf(target_);
        bool linked = false;
        for (int attempt = 0; !linked && attempt < 100; ++attempt) {
            temporary_ = folder + '/' + newPendingName(name);
            linked = linkUnnamed(fd_, temporary_);
            if (!linked && errno != EEXIST) {
                const int error = errno;
                temporary_.clear();
                return fail(error);
            }
        }
        if (!linked) {
            temporary_.clear();
            return fail(EEXIST);
        }
    }
    // A pen drive's file keeps its FAT attributes (hidden, system,
    // read-only) through the replace: they belong to the name, and the new
    // file would come with none. Setting the system attribute may need a
    // privilege: what can be set is.
    const long attributes = fatAttributesOf(target_);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return fail(errno);
    temporary_.clear();
    if (attributes > 0) {
        __u32 keep = __u32(attributes) & (ATTR_RO | ATTR_HIDDEN | ATTR_SYS | ATTR_ARCH);
        if (::ioctl(fd_, FAT_IOCTL_SET_ATTRIBUTES, &keep) != 0) {
            keep &= ~__u32(ATTR_SYS);
            (void)::ioctl(fd_, FAT_IOCTL_SET_ATTRIBUTES, &keep);
        }
    }
    return true;
}

bool ReplacingFile::commitNew()
{
    const auto taken = [this] {
        nameTaken_ = true;
        return fail(EEXIST);
    };
    if (unnamed_) {
        // A link never replaces: it gives the name only when it is free.
        if (linkUnnamed(fd_, target_))
            return true;
        return errno == EEXIST ? taken() : fail(errno);
    }
    if (::renameat2(AT_FDCWD, temporary_.constData(), AT_FDCWD, target_.constData(),
                    RENAME_NOREPLACE)
        == 0) {
        temporary_.clear();
        return true;
    }
    if (errno == EEXIST)
        return taken();
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return fail(errno);
    // No such rename on this file system: a second name, which link()
    // gives only when it is free.
    if (::link(temporary_.constData(), target_.constData()) == 0) {
        ::unlink(std::exchange(temporary_, {}).constData());
        return true;
    }
    if (errno == EEXIST)
        return taken();
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return fail(errno);
    // Nor links (FAT): the name is claimed by an empty file of our own,
    // which the complete one then replaces.
    const int claim =
        ::open(target_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (claim < 0)
        return errno == EEXIST ? taken() : fail(errno);
    ::close(claim);
    if (::rename(temporary_.constData(), target_.constData()) != 0) {
        const int error = errno;
        ::unlink(target_.constData());
        return fail(error);
    }
    temporary_.clear();
    return true;
}

void ReplacingFile::cancel()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    unnamed_ = false;
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, {}).constData());
}

} // namespace platform
