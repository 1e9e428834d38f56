// Transfer to Pen Drive onto a real FAT file system: a FAT image mounted
// with fusefat as the pen drive, the Linux drives and the real copier;
// what landed is read back through the mount and with mtools.
#include "../support/fatimage.h"
#include "../support/filebytes.h"
#include "platform/filecopy.h"
#include "platform/linuxdrives.h"
#include "transferfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <cerrno>

using platform::Message;
using platform::MessageIcon;

namespace {

using testfiles::randomBytes;
using testfiles::read;
using testfiles::write;

constexpr int RunMs = 30000;

QString failedText(int code)
{
    return QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                          "Error details: %1 - %2")
        .arg(code)
        .arg(qt_error_string(code));
}

// A song folder with song.lrc and song.mp3, and the window on the real
// drives with the image's drive chosen.
struct FatTransfer : TransferFixture {
    platform::LinuxDrives drives;
    platform::LocalFileCopier copier;
    QByteArray lyric = QByteArrayLiteral("[00:01]One\r\n[00:05]Two\r\n");
    QByteArray audio;

    explicit FatTransfer(qsizetype audioSize) : TransferFixture({})
    {
        audio = randomBytes(audioSize, 3);
        host.folder = dir.path() + u'/';
        QVERIFY(write(host.folder + QStringLiteral("song.lrc"), lyric));
        QVERIFY(write(host.folder + QStringLiteral("song.mp3"), audio));
    }

    bool chooseDrive(const QString& root)
    {
        drives.refresh();
        const QList<platform::Drive> entries = w->driveList->entries();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].root == root) {
                w->driveList->setCurrentIndex(int(i));
                return true;
            }
        }
        return false;
    }

    // Start, and wait for the run's message.
    void startAndWait()
    {
        const qsizetype before = messages.shown.size();
        w->startButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(messages.shown.size(), before + 1, RunMs);
    }
};

} // namespace

class TestTransferFat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lyricAndAudioLand();
    void fullDriveKeepsLyricThenRetryFinishes();
    void unmountedDriveIsNotReady();
};

void TestTransferFat::initTestCase()
{
    if (const QString why = FatImage::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestTransferFat::lyricAndAudioLand()
{
    FatImage pen(4096);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    // An old copy of the song is replaced without asking.
    QVERIFY(write(pen.onDrive(QStringLiteral("song.mp3")), QByteArrayLiteral("old")));
    FatTransfer t(2 * 1024 * 1024 + 5);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    const QString driveText = t.w->driveList->currentText();
    QCOMPARE(driveText, QStringLiteral("fusefat (%1)").arg(pen.mountPoint()));

    t.startAndWait();
    QCOMPARE(t.messages.last(),
             (Message{QStringLiteral("All files are transfered to Pen Drive ") + driveText,
                      QStringLiteral("Operation complete"), MessageIcon::Information}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("2"));
    // On the drive the moment the message shows, read past the mount.
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}));
    QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), t.lyric);
    QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), t.audio);
    QCOMPARE(read(pen.onDrive(QStringLiteral("song.mp3"))), t.audio);
}

void TestTransferFat::fullDriveKeepsLyricThenRetryFinishes()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QString filler = pen.onDrive(QStringLiteral("filler.bin"));
    QVERIFY(write(filler, QByteArray(600 * 1024, 'f')));
    FatTransfer t(600 * 1024);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));

    t.startAndWait();
    QCOMPARE(t.messages.last(),
             (Message{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("1"));
    QVERIFY(t.w->startButton->isEnabled());
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("filler.bin"), QStringLiteral("song.lrc")}));
    QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), t.lyric);

    // The user makes room and presses Start again: only the audio goes.
    QVERIFY(QFile::remove(filler));
    t.startAndWait();
    QCOMPARE(t.messages.last().title, QStringLiteral("Operation complete"));
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}));
    QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), t.audio);
}

void TestTransferFat::unmountedDriveIsNotReady()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    FatTransfer t(1024);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    QVERIFY2(pen.unmount(), qPrintable(pen.lastError()));
    t.drives.refresh();
    // The chosen drive stays on show; nothing lands in the folder it left.
    QCOMPARE(t.w->driveList->current().root, pen.mountPoint());

    t.startAndWait();
    QCOMPARE(t.messages.last(),
             (Message{failedText(ENOMEDIUM), QStringLiteral("Error"), MessageIcon::Error}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    QVERIFY(QDir(pen.mountPoint()).isEmpty());
    QVERIFY(pen.mdir().isEmpty());
}

QTEST_MAIN(TestTransferFat)
#include "test_transfer_fat.moc"
