#pragma once

#include "platform/drives/drives.h"

#include <QByteArrayView>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

class QSocketNotifier;

namespace platform {

// One line of the mount table, as far as choosing drives needs it.
struct MountedVolume {
    QString root;       // where it is mounted
    QString device;     // "/dev/sdb1", or the source a FUSE file system names
    QString fileSystem; // "vfat", "fuse.fusefat"
    bool readOnly = false;

    friend bool operator==(const MountedVolume&, const MountedVolume&) = default;
};

// The volumes of /proc/self/mountinfo text, in its order.
[[nodiscard]] QList<MountedVolume> parseMountInfo(QByteArrayView text);

// Kernel and desktop file systems that hold no user files (proc, tmpfs,
// cgroup, ...), network shares, and whatever is mounted under /proc, /sys,
// /dev or /run other than /run/media. A network share is left out as well:
// it is no pen drive, and asking a server that does not answer about its
// space would freeze the window.
[[nodiscard]] bool isPseudoVolume(const MountedVolume& volume);

// Whether a volume is a pen drive: plugged in, not the system's own.
using RemovableTest = std::function<bool(const MountedVolume&)>;

// What choosing asks of the system about a volume; tests answer from tables.
struct DriveProbe {
    RemovableTest removable;
    std::function<QString(const MountedVolume&)> label; // empty when it has none
};

// The pen drives of a mount table, in its order: removable volumes only,
// never the system's own file systems, so that nothing meant for a pen
// drive lands on the system disk. A read-only one is listed all the same
// (a write-protected pen drive): the commands refuse it with its reason. A
// later mount on the same folder hides the earlier one. The text is
// "LABEL (/mount/point)", with the device's name where there is no label.
[[nodiscard]] QList<Drive> chooseDrives(const QList<MountedVolume>& table, const DriveProbe& probe);

// Whether the block device is removable media (its own "removable" flag in
// sysfs; a partition asks its disk) or hangs on a USB bus; false for
// anything that is not a block device.
[[nodiscard]] bool blockDeviceRemovable(const QString& device,
                                        const QString& sysRoot = QStringLiteral("/sys"));

// Mounted under /media or /run/media, where desktops mount plugged-in
// drives, or a block device that blockDeviceRemovable() takes.
[[nodiscard]] bool isRemovableVolume(const MountedVolume& volume);

// The pen drives of this Linux system, as chooseDrives() finds them; the
// removable test decides which volumes count. The list is read again when the mount
// table changes (the kernel flags /proc/self/mountinfo), and every two
// seconds besides, which also notices a drive becoming read-only. Those
// looks run on a thread of their own: a FUSE drive busy with a large copy
// answers a look at its free space only after the writes queued before it,
// and the window must not wait for that.
class LinuxDrives final : public Drives {
    Q_OBJECT
public:
    explicit LinuxDrives(RemovableTest removable = isRemovableVolume, QObject* parent = nullptr);
    ~LinuxDrives() override;

    [[nodiscard]] QList<Drive> list() const override { return drives_; }
    [[nodiscard]] FileError notReady(const Drive& drive) const override;

    // Reads the mount table now; emits changed() when the list differs.
    void refresh();
    // The same, on a thread of its own; the list changes when it is done.
    void refreshInBackground();

    static constexpr int PollMs = 2000;

private:
    [[nodiscard]] static QList<Drive> readDrives(const RemovableTest& removable);
    void take(QList<Drive> now);

    RemovableTest removable_;
    QList<Drive> drives_;
    std::thread reader_;
    std::atomic<bool> reading_{false};
    QTimer poll_;
    int mountTable_ = -1;
    QSocketNotifier* mountTableChanged_ = nullptr;
};

} // namespace platform
