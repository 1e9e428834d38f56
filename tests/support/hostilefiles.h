#pragma once

// Things in a folder that are not plain files, for tests of what the
// programs refuse, and a record of a folder to prove that a refusal or a
// failure changed nothing.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace hostile {

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A socket file that stays after its socket is closed.
inline bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

inline bool makeLink(const QString& path, const QString& target)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
           == 0;
}

// A device at path. As root (as CI runs) a null device node of the test's
// own, so that a program that wrongly replaced it would replace only that
// node, never the system's /dev/null; anyone else, who could not replace
// /dev/null whatever a program did, gets a link to it.
inline bool makeDevice(const QString& path)
{
    if (::getuid() == 0)
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    return makeLink(path, QStringLiteral("/dev/null"));
}

// One line per entry of the folder, hidden ones included: its name, its
// kind, and for a file its permissions and a hash of its bytes, for a link
// where it points.
inline QStringList snapshot(const QString& folder)
{
    QStringList lines;
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            lines << name + QStringLiteral(" (gone)");
            continue;
        }
        QString line = name + u' ';
        if (S_ISLNK(st.st_mode)) {
            line += QStringLiteral("-> ") + QFile::symLinkTarget(dir.filePath(name));
        } else if (S_ISREG(st.st_mode)) {
            QFile file(dir.filePath(name));
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            line += QStringLiteral("file %1 %2")
                        .arg(st.st_mode & 07777, 0, 8)
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
        } else if (S_ISDIR(st.st_mode)) {
            line += QStringLiteral("folder");
        } else if (S_ISFIFO(st.st_mode)) {
            line += QStringLiteral("fifo");
        } else if (S_ISSOCK(st.st_mode)) {
            line += QStringLiteral("socket");
        } else {
            line += QStringLiteral("device");
        }
        lines << line;
    }
    return lines;
}

// The system's /dev/null is still the character device it was.
inline bool devNullIntact()
{
    struct stat st {};
    return ::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace hostile
