// Transfer to Pen Drive from the editor onto a real FAT file system: the
// editor as Attach leaves it, the text recognised, the desktop's own drives
// and copier, and a FAT image mounted with fusefat as the pen drive. What
// landed is read back through the mount and with mtools.

#include "../../support/fatimage.h"
#include "../../support/filebytes.h"
#include "editor/textbox/lyricedit.h"
#include "platform/drives/drivelist.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
#include "tests/editor/editordoubles.h"
#include "tests/editor/transferonedit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using platform::Message;
using platform::MessageIcon;

namespace {

using testfiles::randomBytes;
using testfiles::read;
using testfiles::write;

constexpr int RunMs = 30000;

const QString Lyrics = QStringLiteral("[00:01]Over the hills\r\n[00:04]and far away\r\n");

// The editor on the desktop's drives and copier; the rest are doubles.
struct Editor : EditorDoubles {
    platform::LocalFileSystem files;
    platform::LocalFileCopier localCopier;
    std::unique_ptr<EditorWindow> w;
    QTemporaryDir songFolder;
    QByteArray lyric;
    QByteArray audio;
    pendrive::TransferWindow* t = nullptr;

    // song.lrc as Attach wrote it beside song.mp3.
    explicit Editor(QByteArray audioBytes) : audio{std::move(audioBytes)}
    {
        copier = &localCopier;
        openDrives = [] {
            return std::make_unique<platform::LinuxDrives>(FatImage::countsAsPenDrive);
        };
        w = std::make_unique<EditorWindow>(services(files, QDir::tempPath()));
        lyric = Lyrics.toLatin1();
        QVERIFY(write(songFolder.filePath(QStringLiteral("song.lrc")), lyric));
        QVERIFY(write(songFolder.filePath(QStringLiteral("song.mp3")), audio));
    }

    // Attach, Recognize Text (from the menu, as the buttons wait for
    // AutoCheck after an edit), Transfer, and the pen drive chosen.
    void openTransferTo(const FatImage& pen)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->textBox->setLyricText(Lyrics);
        attachSong(*w, songFolder.path(), QStringLiteral("song.lrc"), QStringLiteral("MP3"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
        w->recognizeAction->trigger();
        QTRY_VERIFY(w->transferButton->isEnabled());
        QCOMPARE(w->state().textStatus, editor::TextStatus::Recognised);

        w->transferButton->click();
        t = openTransferWindow(*w);
        QVERIFY(t);
        QVERIFY(!w->isVisible());
        const QList<platform::Drive> entries = t->driveList->entries();
        qsizetype at = -1;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].root == pen.mountPoint())
                at = i;
        }
        QVERIFY2(at >= 0, "the FAT image is not in the drive list");
        t->driveList->setCurrentIndex(int(at));
    }

    // Start, and wait for the run's message.
    void startAndWait()
    {
        const qsizetype before = messages.shown.size();
        t->startButton->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                audioClock.advance(pendrive::TransferWindow::StepIntervalMs);
                return messages.shown.size() == before + 1;
            },
            RunMs));
    }

    [[nodiscard]] Message completed() const
    {
        return {QStringLiteral("All files are transfered to Pen Drive ")
                    + t->driveList->currentText(),
                QStringLiteral("Operation complete"), MessageIcon::Information};
    }

    // Close: the editor is back, in front and ready for the next song.
    void closeTransfer()
    {
        t->closeButton->click();
        QVERIFY(w->isVisible());
        QVERIFY(w->isEnabled());
        QVERIFY(!w->isMinimized());
        QVERIFY(w->transferAction->isEnabled());
        QVERIFY(w->testAction->isEnabled());
        QTRY_VERIFY(!openTransferWindow(*w));
    }
};

QString failedText(int code)
{
    return QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                          "Error details: %1 - %2")
        .arg(code)
        .arg(qt_error_string(code));
}

} // namespace

class TestEditorTransferFat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (const QString why = FatImage::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    // A real MP3 file, as a user attaches it.
    void lyricAndAudioLand()
    {
        FatImage pen(4096);
        QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
        Editor e(read(QStringLiteral(SONGLADE_TEST_DATA "/tone.mp3")));
        QVERIFY(!e.audio.isEmpty());
        e.openTransferTo(pen);
        if (QTest::currentTestFailed())
            return;

        e.startAndWait();
        QCOMPARE(e.messages.last(), e.completed());
        QCOMPARE(e.t->stepsDoneLabel->text(), QStringLiteral("2"));
        QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}));
        QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), e.lyric);
        QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), e.audio);
        QCOMPARE(read(pen.onDrive(QStringLiteral("song.lrc"))), e.lyric);
        QCOMPARE(read(pen.onDrive(QStringLiteral("song.mp3"))), e.audio);
        e.closeTransfer();
    }

    // The audio file deleted after Attach: the lyric file goes to the drive
    // and stays, the missing file is named with the system's reason, and
    // no completion is claimed.
    void audioDeletedAfterAttach()
    {
        FatImage pen(1024);
        QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
        Editor e(randomBytes(64 * 1024, 8));
        e.openTransferTo(pen);
        if (QTest::currentTestFailed())
            return;
        const QString audio = e.songFolder.filePath(QStringLiteral("song.mp3"));
        QVERIFY(QFile::remove(audio));

        e.startAndWait();
        QCOMPARE(e.messages.last(),
                 (Message{QStringLiteral("The song's file ") + audio
                              + QStringLiteral(" cannot be read: it was not transferred to the "
                                               "Pen Drive.\r\nError details: 2 - ")
                              + qt_error_string(ENOENT),
                          QStringLiteral("Error"), MessageIcon::Error}));
        QCOMPARE(e.t->stepsDoneLabel->text(), QStringLiteral("1"));
        QCOMPARE(pen.mdir(), QStringList{QStringLiteral("song.lrc")});
        QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), e.lyric);
        e.closeTransfer();
    }

    // A drive too full for the audio keeps the lyric file; once the user
    // has made room, a second Start copies the audio and finishes.
    void fullDriveThenSecondStart()
    {
        FatImage pen(1024);
        QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
        const QString filler = pen.onDrive(QStringLiteral("filler.bin"));
        QVERIFY(write(filler, QByteArray(600 * 1024, 'f')));
        Editor e(randomBytes(600 * 1024, 9));
        e.openTransferTo(pen);
        if (QTest::currentTestFailed())
            return;

        e.startAndWait();
        QCOMPARE(e.messages.last(),
                 (Message{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error}));
        QCOMPARE(e.t->stepsDoneLabel->text(), QStringLiteral("1"));
        QVERIFY(e.t->startButton->isEnabled());
        QVERIFY(e.t->closeButton->isEnabled());
        QVERIFY(!e.w->isVisible());
        QCOMPARE(pen.mdir(),
                 (QStringList{QStringLiteral("filler.bin"), QStringLiteral("song.lrc")}));
        QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), e.lyric);

        QVERIFY(QFile::remove(filler));
        e.startAndWait();
        QCOMPARE(e.messages.last(), e.completed());
        QCOMPARE(e.t->stepsDoneLabel->text(), QStringLiteral("2"));
        QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}));
        QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), e.audio);
        QCOMPARE(read(pen.onDrive(QStringLiteral("song.mp3"))), e.audio);
        e.closeTransfer();
    }
};

QTEST_MAIN(TestEditorTransferFat)
#include "test_editor_transfer_fat.moc"
