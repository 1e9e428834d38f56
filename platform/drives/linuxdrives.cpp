/*
 * Finds the pen drives of a Linux system from /proc/self/mountinfo. parseMountInfo() turns the
 * text into volumes, and chooseDrives() drops hidden, pseudo and non-removable ones and names the
 * rest. LinuxDrives keeps the result in drives_. A notifier on the open mount table and a
 * two-second timer both call refreshInBackground(), which reads on a worker thread and hands the
 * list back through a queued call. take() emits changed() only for a different list, and
 * notReady() checks a drive's folder when asked.
 */
#include "platform/drives/linuxdrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStorageInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The mount table writes space, tab, newline and backslash in names as
// three octal digits after a backslash.
QString unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // An escape needs all three digits after the backslash. "My\040Drive" becomes "My Drive",
        // while a backslash near the end or before non-octal digits is kept as it is.
        if (c == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], d = field[i + 3];
            const auto octal = [](char x) { return x >= '0' && x <= '7'; };
            if (octal(a) && octal(b) && octal(d)) {
                out.append(char(((a - '0') << 6) | ((b - '0') << 3) | (d - '0')));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QFile::decodeName(out);
}

bool under(const QString& path, QLatin1StringView folder)
{
    // The character after the prefix must be a slash, so "/mediafoo" is not under "/media". at()
    // is in range because a longer path is the only other way startsWith holds.
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

bool hasOption(const QByteArray& options, const char* option)
{
    // Options are comma-separated words. "ro" matches only as a whole word, so "errors=remount-ro"
    // does not count.
    return options.split(',').contains(QByteArray(option));
}

QString deviceName(const QString& device)
{
    return device.startsWith(QLatin1String("/dev/")) ? QFileInfo(device).fileName() : device;
}

} // namespace

QList<MountedVolume> parseMountInfo(QByteArrayView text)
{
    QList<MountedVolume> volumes;
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        // id parent major:minor root mountpoint options [optional...] - type source superoptions
        QList<QByteArray> fields = line.split(' ');
        // Empty fields from repeated spaces are dropped, so indexes count real fields only.
        fields.removeAll(QByteArray());
        // Optional fields begin at index 6, so the separator is searched from there. A line must
        // also have the type and source after it.
        const qsizetype dash = fields.indexOf(QByteArray("-"), 6);
        if (dash < 6 || fields.size() < dash + 3)
            continue;
        MountedVolume volume;
        volume.root = unescapeMountField(fields[4]);
        volume.fileSystem = unescapeMountField(fields[dash + 1]);
        volume.device = unescapeMountField(fields[dash + 2]);
        // Read-only when either the mount's own options or the file system's superoptions say
        // "ro".
        volume.readOnly = hasOption(fields[5], "ro")
                          || (fields.size() > dash + 3 && hasOption(fields[dash + 3], "ro"));
        volumes.append(volume);
    }
    return volumes;
}

bool isPseudoVolume(const MountedVolume& volume)
{
    static constexpr const char* Pseudo[] = {
        // kernel views and memory file systems
        "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "ramfs", "cgroup", "cgroup2", "securityfs",
        "debugfs", "tracefs", "bpf", "pstore", "mqueue", "hugetlbfs", "configfs", "fusectl",
        "binfmt_misc", "autofs", "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs", "nfsd", "rootfs",
        "overlay", "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
        // network shares
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs", "9p",
        "fuse.sshfs", "fuse.rclone"};
    for (const char* type : Pseudo)
        if (volume.fileSystem == QLatin1StringView(type))
            return true;
    const QString& root = volume.root;
    // Checked before the /run rule, because desktops mount plugged-in drives under /run/media.
    if (under(root, QLatin1StringView("/run/media")))
        return false;
    return under(root, QLatin1StringView("/proc")) || under(root, QLatin1StringView("/sys"))
           || under(root, QLatin1StringView("/dev")) || under(root, QLatin1StringView("/run"));
}

QList<Drive> chooseDrives(const QList<MountedVolume>& table, const DriveProbe& probe)
{
    QList<Drive> drives;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const MountedVolume& volume = table[i];
        // Only the last mount on a folder is visible there, so an earlier entry with the same root
        // is skipped.
        const auto hiddenLater =
            std::any_of(table.begin() + i + 1, table.end(),
                        [&](const MountedVolume& later) { return later.root == volume.root; });
        if (hiddenLater || isPseudoVolume(volume) || !probe.removable(volume))
            continue;
        QString name = probe.label(volume);
        // Without a label, "/dev/sdb1" shows as "sdb1"; any other source shows whole.
        if (name.isEmpty())
            name = deviceName(volume.device);
        drives.append(
            {name + QStringLiteral(" (") + volume.root + u')', volume.root, volume.fileSystem});
    }
    return drives;
}

bool blockDeviceRemovable(const QString& device, const QString& sysRoot)
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // Resolves links such as /dev/disk/by-label names to the real node, whose name sysfs lists.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(resolved.isEmpty() ? device : resolved).fileName();
    QString node = QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    // A partition's sysfs folder holds a "partition" file; its parent folder is the whole disk,
    // whose flags count.
    if (QFileInfo::exists(node + QStringLiteral("/partition")))
        node = QFileInfo(node).path();
    // A USB disk may call itself fixed; it is plugged in all the same.
    const QString sys = QFileInfo(sysRoot).canonicalFilePath();
    // The disk's path below sysfs names every bus it hangs on, so any "usb" part means a USB
    // device.
    const QStringList path = QDir(sys).relativeFilePath(node).split(u'/', Qt::SkipEmptyParts);
    if (std::any_of(path.cbegin(), path.cend(),
                    [](const QString& part) { return part.startsWith(QLatin1String("usb")); }))
        return true;
    QFile flag(node + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

bool isRemovableVolume(const MountedVolume& volume)
{
    return under(volume.root, QLatin1StringView("/media"))
           || under(volume.root, QLatin1StringView("/run/media"))
           || blockDeviceRemovable(volume.device);
}

namespace {

// Whether root is the mount point of a volume the user can write to.
FileError readiness(const QString& root)
{
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return FileError::fromErrno(ENOMEDIUM);
    // An unmounted drive leaves its empty folder behind, on another file
    // system: anything written there would never reach the drive.
    const QStorageInfo storage(root);
    // The mount point must be the root of its own file system; otherwise writes land on the file
    // system underneath.
    if (!storage.isValid() || !storage.isReady()
        || QDir::cleanPath(storage.rootPath()) != QDir::cleanPath(root))
        return FileError::fromErrno(ENOMEDIUM);
    if (storage.isReadOnly())
        return FileError::fromErrno(EROFS);
    // Reports the system's own refusal, such as permission denied, for a folder the user cannot
    // write.
    if (::access(QFile::encodeName(root).constData(), W_OK) != 0)
        return FileError::fromErrno(errno);
    return {};
}

} // namespace

LinuxDrives::LinuxDrives(RemovableTest removable, QObject* parent)
    : Drives(parent), removable_{std::move(removable)}, drives_{readDrives(removable_)}
{
    // The kernel marks the mount table with an exceptional condition after
    // every mount and unmount.
    mountTable_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // Without the mount table open, only the timer notices changes.
    if (mountTable_ >= 0) {
        mountTableChanged_ = new QSocketNotifier(mountTable_, QSocketNotifier::Exception, this);
        connect(mountTableChanged_, &QSocketNotifier::activated, this,
                &LinuxDrives::refreshInBackground);
    }
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &LinuxDrives::refreshInBackground);
    poll_.start();
}

LinuxDrives::~LinuxDrives()
{
    // The worker is joined before the notifier and descriptor go, so no look is under way while
    // they are torn down.
    if (reader_.joinable())
        reader_.join();
    delete mountTableChanged_;
    if (mountTable_ >= 0)
        ::close(mountTable_);
}

QList<Drive> LinuxDrives::readDrives(const RemovableTest& removable)
{
    QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable mount table yields an empty list, which take() reports as a change only if
    // drives were listed.
    if (!mountInfo.open(QIODevice::ReadOnly))
        return {};
    const DriveProbe probe{
        removable,
        [](const MountedVolume& volume) { return QStorageInfo(volume.root).name(); },
    };
    return chooseDrives(parseMountInfo(mountInfo.readAll()), probe);
}

void LinuxDrives::refresh()
{
    take(readDrives(removable_));
}

// One look at a time; the list it finds is taken on the window's thread.
// The destructor waits for a look under way, so the object is there when
// the look posts its list, and a list posted to an object that has gone is
// dropped with its events.
void LinuxDrives::refreshInBackground()
{
    // A look already under way makes this call do nothing, so ticks and notifications never stack
    // threads.
    if (reading_.exchange(true))
        return;
    // A finished earlier thread must be joined before reader_ is assigned again; assigning to a
    // joinable std::thread terminates the program.
    if (reader_.joinable())
        reader_.join();
    reader_ = std::thread([this] {
        QList<Drive> now = readDrives(removable_);
        QMetaObject::invokeMethod(
            this,
            [this, now = std::move(now)]() mutable {
                // Cleared on the object's thread just before take(), so the next look starts only
                // after this list is in place.
                reading_ = false;
                take(std::move(now));
            },
            Qt::QueuedConnection);
    });
}

void LinuxDrives::take(QList<Drive> now)
{
    // Equal lists emit nothing, so the two-second poll leaves the drive list alone when nothing
    // changed.
    if (now == drives_)
        return;
    drives_ = std::move(now);
    emit changed();
}

FileError LinuxDrives::notReady(const Drive& drive) const
{
    // Looks at the folder now rather than at drives_, so a drive removed since the last look is
    // refused.
    return readiness(drive.root);
}

} // namespace platform
