// penmark on a real FAT file system: a FAT image mounted with fusefat as
// the pen drive, read back with mtools.
#include "../support/fatimage.h"
#include "../support/filebytes.h"
#include "driveicon/driveiconwindow.h"
#include "icofile.h"
#include "platform/drives/drivelist.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using testfiles::write;

// penmark's window on the real drives, the dialogs and messages played by
// doubles; an icon file waits in a folder of the test.
struct FatWindow {
    QTemporaryDir icons;
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::LocalFileSystem files;
    platform::LinuxDrives drives{FatImage::countsAsPenDrive};
    platform::LocalFileCopier copier;
    platform::testing::FakeHomeFolder home;
    driveicon::DriveIconWindow w{{dialogs, messages, files, drives, copier, home}};

    // Picks the drive mounted at root in the list.
    [[nodiscard]] bool chooseDrive(const QString& root)
    {
        const QList<platform::Drive> entries = w.driveList->entries();
        const auto ours = std::find_if(entries.begin(), entries.end(),
                                       [&](const platform::Drive& d) { return d.root == root; });
        if (ours == entries.end())
            return false;
        w.driveList->setCurrentIndex(int(ours - entries.begin()));
        return true;
    }
    // Chooses an icon file holding bytes.
    [[nodiscard]] bool chooseIcon(const QByteArray& bytes)
    {
        const QString path = icons.filePath(QStringLiteral("star.ico"));
        if (!write(path, bytes))
            return false;
        dialogs.answer(path);
        w.openButton->click();
        return dialogs.pending() == 0 && w.chosenIcon() == path;
    }
};

} // namespace

class TestPenmarkFat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void transferAndRemove();
    void usersAutorunKept();
    void fullDrive();
    void fullDriveAtAutorun();
};

void TestPenmarkFat::initTestCase()
{
    if (const QString why = FatImage::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestPenmarkFat::transferAndRemove()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    FatWindow t;
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    const QByteArray icon = icofile::file({testfiles::randomBytes(4264)});
    QVERIFY(t.chooseIcon(icon));

    t.w.transferButton->click();
    QCOMPARE(t.messages.last().title, QStringLiteral("Transfer complete!"));
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("AUTORUN.INF"), QStringLiteral("ICON.ICO")}));
    QCOMPARE(pen.mcopy(QStringLiteral("AUTORUN.INF")),
             QByteArrayLiteral("[AUTORUN]\r\nICON=ICON.ICO\r\n"));
    QCOMPARE(pen.mcopy(QStringLiteral("ICON.ICO")), icon);

    t.w.removeButton->click();
    QCOMPARE(t.messages.last().title, QStringLiteral("Operation complete"));
    QCOMPARE(pen.mdir(), QStringList{});
    QCOMPARE(t.messages.shown.size(), 2);
}

// The drive's own autorun.inf keeps its name, its other lines and its
// line breaks through Transfer, and Remove gives it back byte for byte.
void TestPenmarkFat::usersAutorunKept()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QByteArray own = QByteArrayLiteral("[autorun]\nlabel=Canzoni\nicon=old.ico\n\n"
                                             "[Content]\nMusicFiles=true\n");
    QVERIFY(write(pen.onDrive(QStringLiteral("autorun.inf")), own));
    FatWindow t;
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    QVERIFY(t.chooseIcon(icofile::file({QByteArray(300, 'i')})));

    t.w.transferButton->click();
    QCOMPARE(t.messages.last().title, QStringLiteral("Transfer complete!"));
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("ICON.ICO"), QStringLiteral("autorun.inf")}));
    QCOMPARE(pen.mcopy(QStringLiteral("autorun.inf")),
             QByteArrayLiteral("[autorun]\nlabel=Canzoni\n"
                               "; penmark set the icon; was: icon=old.ico\nicon=ICON.ICO\n\n"
                               "[Content]\nMusicFiles=true\n"));

    t.w.removeButton->click();
    QCOMPARE(t.messages.last().title, QStringLiteral("Operation complete"));
    // Given back as it was, the user's own icon line too.
    QCOMPARE(pen.mdir(), QStringList{QStringLiteral("autorun.inf")});
    QCOMPARE(pen.mcopy(QStringLiteral("autorun.inf")), own);
}

// An icon larger than the drive: the message says the drive is full, not
// that it is gone, and nothing is left on it.
void TestPenmarkFat::fullDrive()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    FatWindow t;
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    QVERIFY(t.chooseIcon(icofile::file({QByteArray(2 * 1024 * 1024, 'i')})));

    t.w.transferButton->click();
    QCOMPARE(t.messages.shown, (QList<platform::Message>{
                                   {QStringLiteral("ICON.ICO could not be written to the drive: "
                                                   "No space left on device."),
                                    QStringLiteral("I/O Error"), platform::MessageIcon::Warning}}));
    QCOMPARE(pen.mdir(), QStringList{});
    QVERIFY(!t.w.transferButton->isEnabled());
}

// The icon is on the drive already and the drive is full to the last
// cluster: rewriting AUTORUN.INF is refused as a full drive (the FUSE
// driver itself says "Operation not permitted"), and it stays as it was.
void TestPenmarkFat::fullDriveAtAutorun()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QByteArray icon = icofile::file({QByteArray(300, 'i')});
    const QByteArray own = QByteArrayLiteral("[autorun]\r\nlabel=Canzoni\r\n");
    QVERIFY(write(pen.onDrive(QStringLiteral("ICON.ICO")), icon));
    QVERIFY(write(pen.onDrive(QStringLiteral("AUTORUN.INF")), own));
    // Fill every cluster left.
    QFile filler(pen.onDrive(QStringLiteral("filler.bin")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray cluster(512, 'f');
    while (filler.write(cluster) == cluster.size() && filler.flush()) {
    }
    filler.close();
    FatWindow t;
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    QVERIFY(t.chooseIcon(icon));

    t.w.transferButton->click();
    QCOMPARE(t.messages.shown, (QList<platform::Message>{
                                   {QStringLiteral("AUTORUN.INF could not be written to the "
                                                   "drive: No space left on device."),
                                    QStringLiteral("I/O Error"), platform::MessageIcon::Warning}}));
    QCOMPARE(pen.mcopy(QStringLiteral("AUTORUN.INF")), own);
    QCOMPARE(pen.mcopy(QStringLiteral("ICON.ICO")), icon);
}

QTEST_MAIN(TestPenmarkFat)
#include "test_penmark_fat.moc"
