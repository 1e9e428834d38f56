// The Linux drives and the copier on a real FAT file system: a FAT image
// mounted with fusefat as the pen drive, read back with mtools.
#include "../../support/fatimage.h"
#include "../../support/filebytes.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using platform::Drive;
using platform::FileError;

namespace {

using testfiles::randomBytes;
using testfiles::write;

constexpr int SettleMs = 3 * platform::LinuxDrives::PollMs;

} // namespace

class TestFatDrive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listedWhileMounted();
    void copiesLandWhole();
    void fullDrive();
    void sameFileOnFullDrive_data();
    void sameFileOnFullDrive();
    void refusedNameIsANameFault();

private:
    std::unique_ptr<QTemporaryDir> work_;
};

void TestFatDrive::initTestCase()
{
    if (const QString why = FatImage::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestFatDrive::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
}

void TestFatDrive::listedWhileMounted()
{
    FatImage pen(2048);
    QVERIFY2(pen.made(), qPrintable(pen.lastError()));
    platform::LinuxDrives drives{FatImage::countsAsPenDrive};
    QSignalSpy changes(&drives, &platform::Drives::changed);
    const Drive expected{QStringLiteral("fusefat (%1)").arg(pen.mountPoint()), pen.mountPoint(),
                         QStringLiteral("fuse.fusefat")};
    QVERIFY(!drives.list().contains(expected));

    QVERIFY2(pen.mount(), qPrintable(pen.lastError()));
    QTRY_VERIFY_WITH_TIMEOUT(drives.list().contains(expected), SettleMs);
    QVERIFY(changes.count() >= 1);
    QCOMPARE(drives.notReady(expected), FileError{});

    QVERIFY2(pen.unmount(), qPrintable(pen.lastError()));
    // The empty folder stays behind, but nothing written there would reach
    // the drive.
    QVERIFY(QFile::exists(pen.mountPoint()));
    QCOMPARE(drives.notReady(expected).code, ENOMEDIUM);
    QCOMPARE(drives.notReady(expected).text, qt_error_string(ENOMEDIUM));
    QTRY_VERIFY_WITH_TIMEOUT(!drives.list().contains(expected), SettleMs);
}

void TestFatDrive::copiesLandWhole()
{
    FatImage pen(4096);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QString source = work_->filePath(QStringLiteral("Song.mp3"));
    const QByteArray audio = randomBytes(1536 * 1024 + 3, 1);
    QVERIFY(write(source, audio));
    QVERIFY(write(pen.onDrive(QStringLiteral("song.mp3")), QByteArrayLiteral("old")));

    platform::LocalFileCopier copier;
    QCOMPARE(copier.copy(source, pen.onDrive(QStringLiteral("song.mp3"))), FileError{});

    // Read past the mount, straight from the image, while it is mounted:
    // the copy is on the drive when the copier says so.
    QCOMPARE(pen.mdir(), QStringList{QStringLiteral("song.mp3")});
    QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), audio);
    QFile onDrive(pen.onDrive(QStringLiteral("song.mp3")));
    QVERIFY(onDrive.open(QIODevice::ReadOnly));
    QCOMPARE(onDrive.readAll(), audio);
}

// A file that does not fit is refused before anything is written; what
// was on the drive stays.
void TestFatDrive::fullDrive()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    QVERIFY(write(pen.onDrive(QStringLiteral("song.lrc")), QByteArrayLiteral("[00:01]la\r\n")));
    const QString source = work_->filePath(QStringLiteral("song.mp3"));
    QVERIFY(write(source, randomBytes(1200 * 1024, 2)));

    platform::LocalFileCopier copier;
    const FileError error = copier.copy(source, pen.onDrive(QStringLiteral("song.mp3")));
    QCOMPARE(error.code, ENOSPC);
    QCOMPARE(error.text, qt_error_string(ENOSPC));
    QCOMPARE(pen.mdir(), QStringList{QStringLiteral("song.lrc")});
    QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), QByteArrayLiteral("[00:01]la\r\n"));
}

void TestFatDrive::sameFileOnFullDrive_data()
{
    QTest::addColumn<bool>("same");
    QTest::newRow("the same bytes: it stays") << true;
    QTest::newRow("other bytes of the same size: no room for them") << false;
}

// The song sent again to a drive without room for a second copy of its
// audio file: a file with the same bytes is already there.
void TestFatDrive::sameFileOnFullDrive()
{
    QFETCH(bool, same);
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QByteArray audio = randomBytes(600 * 1024, 4);
    QVERIFY(write(pen.onDrive(QStringLiteral("song.mp3")), audio));
    const QString source = work_->filePath(QStringLiteral("song.mp3"));
    const QByteArray sent = same ? audio : randomBytes(audio.size(), 5);
    QVERIFY(write(source, sent));

    platform::LocalFileCopier copier;
    const FileError error = copier.copy(source, pen.onDrive(QStringLiteral("song.mp3")));
    QCOMPARE(error.code, same ? 0 : ENOSPC);
    QCOMPARE(pen.mdir(), QStringList{QStringLiteral("song.mp3")});
    QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), audio);
}

// The FUSE FAT driver refuses a name with a character FAT cannot store
// ("Operation not permitted"): a fault of the name, not of the drive, and
// nothing stays behind.
void TestFatDrive::refusedNameIsANameFault()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QString source = work_->filePath(QStringLiteral("song.mp3"));
    QVERIFY(write(source, randomBytes(4096, 6)));
    const std::atomic<bool> stop{false};
    const platform::CopyResult result =
        platform::copyFileDurably(source, pen.onDrive(QStringLiteral("Q?uestion.mp3")), stop);
    QVERIFY(!result.ok());
    QCOMPARE(result.fault, platform::CopyFault::Name);
    QCOMPARE(result.error.text, qt_error_string(result.error.code));
    QVERIFY(pen.mdir().isEmpty());
}

QTEST_GUILESS_MAIN(TestFatDrive)
#include "test_fatdrive.moc"
