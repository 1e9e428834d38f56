// Choosing drives from the mount table, and the drive list that shows them.
#include "platform/drives/drivelist.h"
#include "platform/drives/linuxdrives.h"
#include "platform/testing/fakedrives.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

using platform::Drive;
using platform::MountedVolume;

// Registration lets MountedVolume be stored in a QVariant, which Qt's test and signal machinery
// relies on.
Q_DECLARE_METATYPE(MountedVolume)

namespace {

// A mount table of one line per volume: "root device type [ro]".
QList<MountedVolume> table(const QStringList& lines)
{
    // Each line is split on single spaces, so a field cannot contain a space, and at least three
    // fields are needed. For example, "/media/a/LOCKED /dev/sdb1 vfat ro" gives root
    // /media/a/LOCKED, device /dev/sdb1, type vfat and read-only true. Any fourth field other than
    // "ro" leaves it false.
    QList<MountedVolume> volumes;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        volumes.append({f[0], f[1], f[2], f.size() > 3 && f[3] == QLatin1String("ro")});
    }
    return volumes;
}

// Removable: devices named sd*; labels for the devices listed here.
platform::DriveProbe probe()
{
    // The first callable marks every /dev/sd* device as removable. The second labels only
    // /dev/sdb1; every other device gets an empty label, so its drive text falls back to the
    // device name.
    return {
        [](const MountedVolume& v) { return v.device.startsWith(QLatin1String("/dev/sd")); },
        [](const MountedVolume& v) {
            return v.device == QLatin1String("/dev/sdb1") ? QStringLiteral("PENDRIVE") : QString();
        },
    };
}

} // namespace

class TestDrives : public QObject {
    Q_OBJECT
private slots:
    void parseMountInfo();
    void pseudoVolumes_data();
    void pseudoVolumes();
    void choose_data();
    void choose();
    void removableFlag_data();
    void removableFlag();
    void listStartsAtFirstDrive();
    void listFollowsDrives();
    void chosenDriveThatGoesAwayStays();
    void emptyListTakesFirstNewDrive();
};

void TestDrives::parseMountInfo()
{
    // Lines follow the mountinfo layout: the mount folder is the fifth field, and after " - " come
    // the file system type, the source and the super-block options. In the expected list, "\040"
    // in a folder becomes a space and the garbage line is dropped. Read-only comes from either
    // option list: /mnt/super has rw mount options but ro super-block options. The FUSE mount's
    // device is its source field, "fusefat".
    const QByteArray text =
        "27 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw,discard\n"
        "46 27 0:41 / /media/anna/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw,fmask=0022\n"
        "47 27 0:42 / /mnt/cd ro,relatime - iso9660 /dev/sr0 ro\n"
        "48 27 0:43 / /mnt/super rw - ext4 /dev/sdc1 ro,errors=remount-ro\n"
        "49 27 0:44 / /tmp/pen rw,nosuid,nodev - fuse.fusefat fusefat rw,user_id=0\n"
        "garbage line\n";
    const QList<MountedVolume> expected{
        {QStringLiteral("/"), QStringLiteral("/dev/vda"), QStringLiteral("ext4"), false},
        {QStringLiteral("/media/anna/MY STICK"), QStringLiteral("/dev/sdb1"),
         QStringLiteral("vfat"), false},
        {QStringLiteral("/mnt/cd"), QStringLiteral("/dev/sr0"), QStringLiteral("iso9660"), true},
        {QStringLiteral("/mnt/super"), QStringLiteral("/dev/sdc1"), QStringLiteral("ext4"), true},
        {QStringLiteral("/tmp/pen"), QStringLiteral("fusefat"), QStringLiteral("fuse.fusefat"),
         false},
    };
    QCOMPARE(platform::parseMountInfo(text), expected);
}

// Volumes count as pseudo by type (proc, tmpfs, cgroup2, cifs) or by a root under /dev or /run,
// while /run/media stays real. "/runner" being real means the prefix test must respect the path
// separator.
void TestDrives::pseudoVolumes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("pseudo");
    QTest::newRow("proc") << "/proc proc proc" << true;
    QTest::newRow("tmpfs") << "/tmp tmpfs tmpfs" << true;
    QTest::newRow("cgroup") << "/sys/fs/cgroup cgroup2 cgroup2" << true;
    QTest::newRow("under /dev") << "/dev/shm none ext4" << true;
    QTest::newRow("user runtime folder") << "/run/user/1000/doc portal fuse.portal" << true;
    QTest::newRow("under /run") << "/run/lock /dev/sda1 ext4" << true;
    QTest::newRow("network share") << "/mnt/share //server/music cifs" << true;
    QTest::newRow("desktop mount") << "/run/media/anna/PEN /dev/sdb1 vfat" << false;
    QTest::newRow("media") << "/media/anna/PEN /dev/sdb1 exfat" << false;
    QTest::newRow("FUSE FAT") << "/home/anna/pen fusefat fuse.fusefat" << false;
    QTest::newRow("root") << "/ /dev/vda1 ext4" << false;
    QTest::newRow("look-alike of /run") << "/runner /dev/sdb1 vfat" << false;
}

void TestDrives::pseudoVolumes()
{
    QFETCH(QString, line);
    QFETCH(bool, pseudo);
    // Each row is a single table line, so the helper's first volume is the one under test.
    QCOMPARE(platform::isPseudoVolume(table({line}).first()), pseudo);
}

void TestDrives::choose_data()
{
    QTest::addColumn<QStringList>("mounts");
    QTest::addColumn<QStringList>("texts");

    // Only removable devices are offered: /dev/vda1 and the FUSE source fail the probe. The text
    // is the label, or the device name's last segment, then the root in parentheses: /dev/sdc1
    // mounted on /media/a/X shows "sdc1 (/media/a/X)".
    QTest::newRow("pen drives only, label or device name")
        << QStringList{"/ /dev/vda1 ext4", "/mnt/pen fusefat fuse.fusefat",
                       "/media/a/PENDRIVE /dev/sdb1 vfat", "/media/a/X /dev/sdc1 vfat"}
        << QStringList{"PENDRIVE (/media/a/PENDRIVE)", "sdc1 (/media/a/X)"};
    // A read-only mount is still offered.
    QTest::newRow("a write-protected pen drive is listed")
        << QStringList{"/ /dev/vda1 ext4", "/media/a/LOCKED /dev/sdb1 vfat ro"}
        << QStringList{"PENDRIVE (/media/a/LOCKED)"};
    // /run/lock is on /dev/sdd1, which the probe calls removable, yet the pseudo rule leaves it
    // out.
    QTest::newRow("pseudo file systems left out")
        << QStringList{"/proc proc proc", "/run/lock /dev/sdd1 ext4", "/media/a/X /dev/sdc1 vfat"}
        << QStringList{"sdc1 (/media/a/X)"};
    // The later mount of /dev/vdb1 hides /dev/sdc1 on /mnt/pen, and vdb1 is not removable, so
    // nothing is offered.
    QTest::newRow("a later mount on the same folder hides the earlier")
        << QStringList{"/mnt/pen /dev/sdc1 vfat", "/mnt/pen /dev/vdb1 ext4"} << QStringList{};
    QTest::newRow("no pen drive: the system disk is not offered")
        << QStringList{"/ /dev/vda1 ext4", "/home /dev/vda2 ext4"} << QStringList{};
}

void TestDrives::choose()
{
    QFETCH(QStringList, mounts);
    QFETCH(QStringList, texts);
    const QList<Drive> drives = platform::chooseDrives(table(mounts), probe());
    QStringList shown;
    for (const Drive& drive : drives) {
        shown.append(drive.text);
        // Every drive text must end with " (" + root + ")", whichever name comes before it.
        QVERIFY(drive.text.endsWith(QStringLiteral(" (") + drive.root + u')'));
        // The file system as the mount table names it, for the size limit of FAT.
        // (the last mount on its folder).
        const auto mount = std::find_if(mounts.rbegin(), mounts.rend(), [&](const QString& line) {
            return line.startsWith(drive.root + u' ');
        });
        QVERIFY(mount != mounts.rend());
        // The third field of that last matching line, such as "vfat", must be the drive's file
        // system.
        QCOMPARE(drive.fileSystem, mount->section(u' ', 2, 2));
    }
    // Drives must come in mount table order.
    QCOMPARE(shown, texts);
}

// A sysfs tree in miniature: class/block/NAME links to the device's
// folder; a partition's folder lies inside its disk's.
void TestDrives::removableFlag_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("partition of a removable disk") << "/dev/sdb1" << true;
    QTest::newRow("removable disk itself") << "/dev/sdb" << true;
    QTest::newRow("fixed disk's partition") << "/dev/sda1" << false;
    QTest::newRow("unknown device") << "/dev/sdz9" << false;
    QTest::newRow("USB disk that says it is fixed") << "/dev/sdu1" << true;
    QTest::newRow("not a device") << "fusefat" << false;
}

void TestDrives::removableFlag()
{
    QFETCH(QString, device);
    QFETCH(bool, removable);
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    const QDir root(sys.path());
    // Builds one disk under the given bus path, holding a "removable" file with the flag, a
    // partition folder NAME1 marked by an empty "partition" file, and class/block links to both
    // folders. For sdb under devices/pci0/ this writes devices/pci0/sdb/removable containing
    // "1\n", plus devices/pci0/sdb/sdb1/partition.
    const auto disk = [&](const QString& name, const char* flag, const char* bus) {
        const QString folder = QLatin1String(bus) + name;
        QVERIFY(root.mkpath(folder + u'/' + name + u'1'));
        QFile file(root.filePath(folder + QStringLiteral("/removable")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(flag);
        file.close();
        QFile partition(root.filePath(folder + u'/' + name + QStringLiteral("1/partition")));
        QVERIFY(partition.open(QIODevice::WriteOnly));
        partition.close();
        QVERIFY(root.mkpath(QStringLiteral("class/block")));
        // QFile::link makes a symbolic link on Unix, so the code under test has to resolve
        // class/block/NAME into the device folder.
        QVERIFY(QFile::link(root.filePath(folder),
                            root.filePath(QStringLiteral("class/block/") + name)));
        QVERIFY(QFile::link(root.filePath(folder + u'/' + name + u'1'),
                            root.filePath(QStringLiteral("class/block/") + name + u'1')));
    };
    disk(QStringLiteral("sdb"), "1\n", "devices/pci0/");
    disk(QStringLiteral("sda"), "0\n", "devices/pci0/");
    // The sdu flag says fixed, but its folder lies under a usb2 path; the row expects true, so the
    // USB path must count as removable.
    disk(QStringLiteral("sdu"), "0\n", "devices/pci0/usb2/2-1/2-1:1.0/host6/");
    // sdz9 has no link and "fusefat" is no /dev path; both rows expect false.
    QCOMPARE(platform::blockDeviceRemovable(device, sys.path()), removable);
}

// A new list selects index 0, and its text and root come from that first drive.
void TestDrives::listStartsAtFirstDrive()
{
    platform::testing::FakeDrives drives;
    drives.setDrives({{QStringLiteral("PEN (/media/pen)"), QStringLiteral("/media/pen")},
                      {QStringLiteral("vda1 (/)"), QStringLiteral("/")}});
    const platform::DriveList list(drives);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.currentIndex(), 0);
    QCOMPARE(list.currentText(), QStringLiteral("PEN (/media/pen)"));
    QCOMPARE(list.current().root, QStringLiteral("/media/pen"));
}

void TestDrives::listFollowsDrives()
{
    const Drive pen{QStringLiteral("PEN (/media/pen)"), QStringLiteral("/media/pen")};
    const Drive disk{QStringLiteral("vda1 (/)"), QStringLiteral("/")};
    const Drive other{QStringLiteral("OTHER (/media/other)"), QStringLiteral("/media/other")};
    platform::testing::FakeDrives drives;
    drives.setDrives({pen, disk});
    platform::DriveList list(drives);
    // The spy counts driveChanged. Plugging in a drive does not emit it; the user's pick does.
    QSignalSpy changes(&list, &platform::DriveList::driveChanged);

    drives.setDrives({pen, other, disk}); // plugged in
    QCOMPARE(list.entries(), (QList<Drive>{pen, other, disk}));
    QCOMPARE(list.current(), pen);
    list.setCurrentIndex(2); // the user picks the disk
    QCOMPARE(changes.count(), 1);
    // The disk moves from index 2 to 1, yet it stays current and no signal comes, so the selection
    // follows the drive, not its index.
    drives.setDrives({pen, disk}); // pulled out, not chosen
    QCOMPARE(list.entries(), (QList<Drive>{pen, disk}));
    QCOMPARE(list.current(), disk);
    QCOMPARE(changes.count(), 1);
}

void TestDrives::chosenDriveThatGoesAwayStays()
{
    const Drive pen{QStringLiteral("PEN (/media/pen)"), QStringLiteral("/media/pen")};
    const Drive disk{QStringLiteral("vda1 (/)"), QStringLiteral("/")};
    platform::testing::FakeDrives drives;
    drives.setDrives({pen, disk});
    platform::DriveList list(drives);
    QSignalSpy changes(&list, &platform::DriveList::driveChanged);

    // A chosen drive that vanishes keeps its entry and its selection, with no signal; the fake
    // reports it not ready with ENOMEDIUM.
    drives.setDrives({disk}); // the chosen pen drive is pulled out
    QCOMPARE(list.current(), pen);
    QCOMPARE(list.count(), 2);
    QCOMPARE(drives.notReady(pen).code, ENOMEDIUM);
    QCOMPARE(changes.count(), 0);

    // Index 1 is the disk in {pen, disk}; once another drive is picked, the vanished pen drive is
    // dropped, leaving only the disk.
    list.setCurrentIndex(1); // the user picks another: the gone drive leaves
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.entries(), QList<Drive>{disk});
    QCOMPARE(list.current(), disk);
}

void TestDrives::emptyListTakesFirstNewDrive()
{
    const Drive pen{QStringLiteral("PEN (/media/pen)"), QStringLiteral("/media/pen")};
    platform::testing::FakeDrives drives;
    platform::DriveList list(drives);
    QSignalSpy changes(&list, &platform::DriveList::driveChanged);
    // With no drives the current entry is a default Drive and the list shows its placeholder text
    // instead of a drive.
    QCOMPARE(list.current(), Drive{});
    QVERIFY(!list.offersDrive());
    QCOMPARE(list.placeholderText(), QStringLiteral("No pen drive connected"));
    // The first drive to appear in an empty list becomes current and emits driveChanged exactly
    // once.
    drives.setDrives({pen});
    QVERIFY(list.offersDrive());
    QCOMPARE(list.current(), pen);
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(TestDrives)
#include "test_drives.moc"
