// Transfer to Pen Drive onto a real FAT file system: a FAT image mounted
// with fusefat as the pen drive, the Linux drives and the real copier;
// what landed is read back through the mount and with mtools.
#include "../support/fatimage.h"
#include "../support/filebytes.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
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
    platform::LinuxDrives drives{FatImage::countsAsPenDrive};
    platform::LocalFileCopier copier;
    QByteArray lyric = QByteArrayLiteral("[00:01]One\r\n[00:05]Two\r\n");
    QByteArray audio;

    explicit FatTransfer(qsizetype audioSize, const QString& song = QStringLiteral("song"),
                         quint32 seed = 3)
        : TransferFixture({})
    {
        audio = randomBytes(audioSize, seed);
        host.song = song;
        host.folder = dir.path() + u'/';
        QVERIFY(write(host.folder + song + QStringLiteral(".lrc"), lyric));
        QVERIFY(write(host.folder + song + QStringLiteral(".mp3"), audio));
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

    // Start, and wait for the run's messages (a question counts).
    void startAndWait(int count = 1)
    {
        const qsizetype before = messages.shown.size();
        w->startButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(messages.shown.size(), before + count, RunMs);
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
    void namesFatCannotHold_data();
    void namesFatCannotHold();
    void fourGigabytesRefused();
    void anotherSongKept_data();
    void anotherSongKept();
    void leftoversRemoved();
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
    // Other bytes under the song's name are replaced once the user says Yes.
    QVERIFY(write(pen.onDrive(QStringLiteral("song.mp3")), QByteArrayLiteral("old")));
    FatTransfer t(2 * 1024 * 1024 + 5);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    const QString driveText = t.w->driveList->currentText();
    QCOMPARE(driveText, QStringLiteral("fusefat (%1)").arg(pen.mountPoint()));

    t.messages.answer(platform::MessageAnswer::Yes);
    t.startAndWait(2);
    QCOMPARE(t.messages.shown.first().title, QStringLiteral("Replace file"));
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

void TestTransferFat::namesFatCannotHold_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QString>("onDrive");
    QTest::newRow("question mark") << "Q?uestion"
                                   << "Q_uestion";
    QTest::newRow("colon") << "co:lon"
                           << "co_lon";
    QTest::newRow("angle brackets") << "lt<gt"
                                    << "lt_gt";
    QTest::newRow("bar") << "pi|pe"
                         << "pi_pe";
}

// Characters FAT cannot store become "_" in both names, so the player
// still pairs them, and the completion names the files as written.
void TestTransferFat::namesFatCannotHold()
{
    QFETCH(QString, song);
    QFETCH(QString, onDrive);
    FatImage pen(2048);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    FatTransfer t(64 * 1024, song);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    t.startAndWait();
    const QString lrc = onDrive + QStringLiteral(".lrc");
    const QString mp3 = onDrive + QStringLiteral(".mp3");
    QCOMPARE(
        t.messages.last(),
        (Message{QStringLiteral("All files are transfered to Pen Drive ")
                     + t.w->driveList->currentText() + QStringLiteral("\r\nOn the Pen Drive as: ")
                     + lrc + QStringLiteral(", ") + mp3,
                 QStringLiteral("Operation complete"), MessageIcon::Information}));
    QCOMPARE(pen.mdir(), (QStringList{lrc, mp3}));
    QCOMPARE(pen.mcopy(lrc), t.lyric);
    QCOMPARE(pen.mcopy(mp3), t.audio);
}

// A sparse file of 4 GiB on the local disk: refused before anything is
// written to the FAT drive.
void TestTransferFat::fourGigabytesRefused()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    FatTransfer t(1024);
    QVERIFY(QFile::resize(t.host.folder + QStringLiteral("song.mp3"), qint64(4) << 30));
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    t.startAndWait();
    QCOMPARE(t.messages.last(),
             (Message{QStringLiteral("The file song.mp3 is too large for the file system of this "
                                     "Pen Drive (FAT holds files smaller than 4 GB). Nothing was "
                                     "copied."),
                      QStringLiteral("Error"), MessageIcon::Error}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    QVERIFY(pen.mdir().isEmpty());
}

void TestTransferFat::anotherSongKept_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// Two songs whose names share their first 27 characters, one after the
// other: the second asks before it replaces the first, and No leaves the
// first on the drive whole.
void TestTransferFat::anotherSongKept()
{
    QFETCH(bool, replace);
    FatImage pen(2048);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QString lrc = QStringLiteral("Greatest Hits Collection Vo.lrc");
    const QString mp3 = QStringLiteral("Greatest Hits Collection Vo.mp3");

    FatTransfer first(100 * 1024, QStringLiteral("Greatest Hits Collection Vol 1 - Track A"), 5);
    first.lyric = QByteArrayLiteral("[00:01]Track A\r\n");
    QVERIFY(
        write(first.host.folder + QStringLiteral("Greatest Hits Collection Vol 1 - Track A.lrc"),
              first.lyric));
    first.open(first.drives, first.copier);
    QVERIFY(first.chooseDrive(pen.mountPoint()));
    first.startAndWait();
    QCOMPARE(first.messages.last().title, QStringLiteral("Operation complete"));

    FatTransfer second(100 * 1024, QStringLiteral("Greatest Hits Collection Vol 1 - Track B"), 6);
    second.open(second.drives, second.copier);
    QVERIFY(second.chooseDrive(pen.mountPoint()));
    second.messages.answer(replace ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
    second.startAndWait(2);
    QCOMPARE(second.messages.shown.first().text,
             QStringLiteral("The Pen Drive already holds a different audio file named ") + mp3
                 + QStringLiteral(", perhaps of another song. Replace it?"));
    QCOMPARE(pen.mdir(), (QStringList{lrc, mp3}));
    const FatTransfer& onDrive = replace ? second : first;
    QCOMPARE(pen.mcopy(lrc), onDrive.lyric);
    QCOMPARE(pen.mcopy(mp3), onDrive.audio);
    QCOMPARE(second.messages.last().title,
             replace ? QStringLiteral("Operation complete") : QStringLiteral("Operation aborted"));
}

// What copies of this song's files cut short left (the program killed in
// the middle) goes at the next Start; everything else stays, the user's
// hidden files and another song's leftovers too, whatever their names.
void TestTransferFat::leftoversRemoved()
{
    FatImage pen(2048);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    const QStringList kept{QStringLiteral(".Long name of a document that is mine.1.part"),
                           QStringLiteral(".hidden"),
                           QStringLiteral(".notes.2024.part"),
                           QStringLiteral(".other.mp3.5f3a9c01.part"),
                           QStringLiteral(".photo.jpg.cafe.part"),
                           QStringLiteral(".song.mp3.part"),
                           QStringLiteral("notes.part"),
                           QStringLiteral("x.mp3.part")};
    for (const QString& name : kept)
        QVERIFY(write(pen.onDrive(name), QByteArrayLiteral("mine")));
    QVERIFY(write(pen.onDrive(QStringLiteral(".song.mp3.c0ffee.part")), QByteArray(4096, 'p')));
    QVERIFY(write(pen.onDrive(QStringLiteral(".song.lrc.1.part")), QByteArray(4096, 'p')));
    FatTransfer t(64 * 1024);
    t.open(t.drives, t.copier);
    QVERIFY(t.chooseDrive(pen.mountPoint()));
    t.startAndWait();
    QCOMPARE(t.messages.last().title, QStringLiteral("Operation complete"));
    QStringList names = QDir(pen.mountPoint()).entryList(QDir::Files | QDir::Hidden);
    // The FUSE driver shows the volume label as a file.
    QStringList expected = kept
                           + QStringList{QStringLiteral("PENDRIVE"), QStringLiteral("song.lrc"),
                                         QStringLiteral("song.mp3")};
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

QTEST_MAIN(TestTransferFat)
#include "test_transfer_fat.moc"
