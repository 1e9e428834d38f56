/*
 * Drives the import window through fakes: scripted file dialogs answer Open and Save, recorded
 * message boxes replace real ones, and real local files and Qt timers do the work in a temporary
 * folder. Open reads a text and converts it over timer ticks, and all three buttons stay locked
 * during the run. The result is then held, and each Import writes it to the file chosen in the
 * Save dialog. init builds a fresh window and cleanup destroys it before emptying the folder, so
 * no test sees another test's state.
 */
#include "../support/fulldisk.h"
#include "../support/hostilefiles.h"
#include "conversioncases.h"
#include "importer/importwindow.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace importer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::testing::RecordingMessageBoxes;
using platform::testing::ScriptedFileDialogs;

namespace {

// A file that cannot be opened reads as empty. Every conversion row expects non-empty bytes, so a
// file that was never written still fails the comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so the calling test carries on after a failed
// write, with the failure already recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Copies of a QPixmap share its cache key, so equal keys mean the label holds the expected label's
// very pixmap, not just a picture that looks the same.
bool shows(const QLabel* picture, const QLabel* expected)
{
    return picture->pixmap().cacheKey() == expected->pixmap().cacheKey();
}

// The defaulted equality lets one QCOMPARE check all three enabled states. The toString below
// prints them on a mismatch, for example "import off, open on, exit on".
struct Buttons {
    bool import, open, exit;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};

Buttons buttons(const ImportWindow& w)
{
    return {w.importButton->isEnabled(), w.openButton->isEnabled(), w.exitButton->isEnabled()};
}

} // namespace

namespace QTest {
// QTest frees the returned string with delete[], which is why qstrdup is used.
template <> inline char* toString(const Buttons& b)
{
    return qstrdup(QByteArray("import ") + (b.import ? "on" : "off") + ", open "
                   + (b.open ? "on" : "off") + ", exit " + (b.exit ? "on" : "off"));
}
} // namespace QTest

class TestImportWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Answers are queued before a click because the dialog is asked for during the click itself.
    // shown keeps a log of every request for later checks.
    ScriptedFileDialogs dialogs_;
    RecordingMessageBoxes messages_;
    // The window is built with these four objects. window_ is declared after them, so it is
    // destroyed before they are.
    platform::LocalFileSystem files_;
    platform::QtTimers timers_;
    std::unique_ptr<ImportWindow> window_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Opens a file through the dialog and waits for the run to finish.
    void openAndConvert(const QString& file)
    {
        // QTRY_VERIFY spins the event loop up to its default timeout, so the conversion's timer
        // ticks run while it waits.
        dialogs_.answer(file);
        window_->openButton->click();
        QTRY_VERIFY(!window_->running());
    }

    // There is no wait here. The tests read the output right after the click, so they rely on
    // Import writing before click() returns.
    void importTo(const QString& file)
    {
        dialogs_.answer(file);
        window_->importButton->click();
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // Assigning an empty object drops any answers the previous test left unused, and its log
        // of shown dialogs.
        dialogs_ = {};
        messages_.shown.clear();
        window_ = std::make_unique<ImportWindow>(dialogs_, messages_, files_, timers_);
    }
    void cleanup()
    {
        // The window goes first, so nothing it holds points into the folder being wiped. The
        // folder is made again because dir_ keeps the same path for the next test.
        window_.reset();
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void startState()
    {
        ImportWindow& w = *window_;
        QCOMPARE(w.windowTitle(), "TXT to LRC KaraOKe");
        QCOMPARE(w.objectName(), "ImportWindow");
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);

        const struct {
            QPushButton* button;
            const char* name;
            const char* caption;
            const char* tip;
            bool enabled;
        } expected[] = {
            {w.importButton, "importButton", "Import to LRC KaraOKe file",
             "Import TXT file to LRC KaraOKe file", false},
            {w.openButton, "openButton", "Open TXT text file", "Open TXT file", true},
            {w.exitButton, "exitButton", "Exit", "Exit to Windows", true},
        };
        for (const auto& e : expected) {
            QCOMPARE(e.button->objectName(), e.name);
            QCOMPARE(e.button->text(), e.caption);
            QCOMPARE(e.button->toolTip(), e.tip);
            QCOMPARE(e.button->isEnabled(), e.enabled);
        }

        // idlePicture and busyPicture are hidden source labels. Only statusPicture is seen, and it
        // shows one of their pixmaps at a time.
        QVERIFY(shows(w.statusPicture, w.idlePicture));
        QVERIFY(!shows(w.idlePicture, w.busyPicture));
        QVERIFY(w.statusPicture->frameShape() != QFrame::NoFrame);
        w.show();
        QVERIFY(w.statusPicture->isVisible());
        QVERIFY(!w.idlePicture->isVisible());
        QVERIFY(!w.busyPicture->isVisible());
        QVERIFY(!w.running());
        QVERIFY(w.heldText().isEmpty());
    }

    void openThenImport_data() { addConversionRows(); }
    void openThenImport()
    {
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        writeFile(path("song.txt"), txt);
        openAndConvert(path("song.txt"));
        // After a finished Open, all three buttons are on; Import is on because a text is now
        // held.
        QCOMPARE(buttons(*window_), (Buttons{true, true, true}));
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));

        importTo(path("song.lrc"));
        QCOMPARE(readFile(path("song.lrc")), lrc);
        QVERIFY(messages_.shown.isEmpty());

        // Exactly two dialogs are shown, one Open and one Save. Each has a "description|pattern"
        // filter and no preset file name.
        QCOMPARE(dialogs_.shown.size(), 2);
        const auto& open = dialogs_.shown[0];
        QCOMPARE(open.kind, ScriptedFileDialogs::Kind::Open);
        QCOMPARE(open.request.title, "Open TXT file...");
        QCOMPARE(open.request.filter, "TXT file (*.txt)|*.txt");
        QVERIFY(open.request.fileName.isEmpty());
        const auto& save = dialogs_.shown[1];
        QCOMPARE(save.kind, ScriptedFileDialogs::Kind::Save);
        QCOMPARE(save.request.title, "Save LRC KaraOKe file...");
        QCOMPARE(save.request.filter, "LRC KaraOKe file (*.lrc)|*.lrc");
        QVERIFY(save.request.fileName.isEmpty());
    }

    // The held text is the result, and Import writes it the same way every
    // time, also after an Open that was cancelled or refused.
    void importTwiceWritesSameBytes()
    {
        writeFile(path("song.txt"), "hello\r\nworld\r\n");
        openAndConvert(path("song.txt"));
        // Once the run ends, the held text is the converted text, not the bytes that were read.
        QCOMPARE(window_->heldText(), "[00:00]hello\r\n[00:00]world\r\n");
        importTo(path("one.lrc"));
        importTo(path("two.lrc"));
        dialogs_.answer({}); // cancelled Open
        window_->openButton->click();
        // The format check refuses an upper-case name, as refusedName shows, so the held text
        // stays as it was.
        dialogs_.answer(path("SONG.TXT")); // refused Open
        window_->openButton->click();
        importTo(path("three.lrc"));

        const QByteArray expected = "[00:00]hello\r\n[00:00]world\r\n";
        for (const char* name : {"one.lrc", "two.lrc", "three.lrc"})
            QCOMPARE(readFile(path(name)), expected);
        // Every use starts with an empty file name.
        for (const auto& shown : dialogs_.shown)
            QVERIFY(shown.request.fileName.isEmpty());
    }

    void refusedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        // The message names the extension in upper case: "SONG.TXT" gives TXT and "song.lrc" gives
        // LRC.
        QTest::newRow("upper case") << "SONG.TXT"
                                    << "TXT";
        QTest::newRow("lyric file") << "song.lrc"
                                    << "LRC";
    }
    void refusedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        writeFile(path(name), "hello\r\n");
        dialogs_.answer(path(name));
        window_->openButton->click();

        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.last().title, "Format unsupported");
        QCOMPARE(messages_.last().text,
                 QStringLiteral("The %1 format is not supported.\r\n"
                                "Choose a text file whose name ends in \".txt\" and try again.")
                     .arg(format));
        QCOMPARE(messages_.last().icon, MessageIcon::Error);
        QCOMPARE(messages_.last().buttons, MessageButtons::Ok);
        QVERIFY(!window_->running());
        // Import stays off because a refused Open leaves nothing held.
        QCOMPARE(buttons(*window_), (Buttons{false, true, true}));
        QVERIFY(window_->heldText().isEmpty());
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));
    }

    void cancelledDialogsChangeNothing()
    {
        dialogs_.answer({});
        window_->openButton->click();
        QVERIFY(!window_->running());
        QCOMPARE(buttons(*window_), (Buttons{false, true, true}));

        writeFile(path("song.txt"), "x\r\n");
        openAndConvert(path("song.txt"));
        dialogs_.answer({});
        window_->importButton->click();
        // A cancelled Save writes nothing: the folder still holds only the input.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"song.txt"});
        QCOMPARE(window_->heldText(), "[00:00]x\r\n");
        QCOMPARE(buttons(*window_), (Buttons{true, true, true}));
        QVERIFY(messages_.shown.isEmpty());
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));
    }

    // The busy picture is up while a dialog is open, and the idle one after.
    void busyPictureWhileDialogOpen()
    {
        writeFile(path("song.txt"), "x\r\n");
        bool busyDuringOpen = false;
        // The callback runs while a dialog is being shown, so it samples the status picture at
        // that moment.
        dialogs_.onShow(
            [&] { busyDuringOpen = shows(window_->statusPicture, window_->busyPicture); });
        dialogs_.answer(path("song.txt"));
        window_->openButton->click();
        QVERIFY(busyDuringOpen);
        // The idle picture is back as soon as the Open dialog closes, even though the conversion
        // is still running on the timers.
        QVERIFY(shows(window_->statusPicture, window_->idlePicture)); // idle while the run goes on
        QTRY_VERIFY(!window_->running());

        bool busyDuringSave = false;
        dialogs_.onShow(
            [&] { busyDuringSave = shows(window_->statusPicture, window_->busyPicture); });
        importTo(path("song.lrc"));
        QVERIFY(busyDuringSave);
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));
    }

    void buttonsLockedDuringRun()
    {
        const int lines = 10000;
        writeFile(path("long.txt"), longText(lines));
        // At 64 lines a tick, the 10000 lines need 157 ticks, long enough to inspect the run part
        // way through.
        window_->setPace({64, 0}); // 64 lines a tick: the run takes many ticks
        window_->show();
        dialogs_.answer(path("long.txt"));
        window_->openButton->click();

        // click() returns before the first tick. At that point the run is flagged, every button is
        // off, the position is 0, nothing is converted yet, and heldText already holds the raw
        // input. longText is ASCII, so fromLatin1 gives the same characters.
        QVERIFY(window_->running());
        QCOMPARE(buttons(*window_), (Buttons{false, false, false}));
        QCOMPARE(window_->linePosition(), qsizetype(0));
        QVERIFY(window_->normalisedText().isEmpty());
        QCOMPARE(window_->heldText(), QString::fromLatin1(longText(lines)));

        // Wait for a few ticks; the run is then part way.
        QTRY_VERIFY(window_->normalisedText().size() > 0);
        QVERIFY(window_->running());
        QCOMPARE(buttons(*window_), (Buttons{false, false, false}));
        QVERIFY(window_->linePosition() > 1);
        // Each tick appends whole converted lines, so the partial text ends with the last line
        // converted and its CR LF.
        QVERIFY(window_->normalisedText().endsWith(window_->lastLine() + "\r\n"));
        QVERIFY(window_->normalisedText().size() < longTextConverted(lines).size());

        // Escape is Exit, which is locked.
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(window_->isVisible());

        QTRY_VERIFY(!window_->running());
        QCOMPARE(buttons(*window_), (Buttons{true, true, true}));
        // At the end, the held text is replaced by the converted one, and Import writes that.
        QCOMPARE(window_->heldText(), QString::fromLatin1(longTextConverted(lines)));
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));
    }

    // Closing during a run abandons it: no more ticks, nothing written.
    void closeDuringRunAbandons()
    {
        writeFile(path("long.txt"), longText(10000));
        window_->setPace({64, 0});
        window_->show();
        dialogs_.answer(path("long.txt"));
        window_->openButton->click();
        // close() returns true when the close is accepted, and running() is false at once. The 20
        // ms wait gives any timer still alive a chance to tick and change the text.
        QVERIFY(window_->close());
        QVERIFY(!window_->running());
        const QString partial = window_->normalisedText();
        QTest::qWait(20);
        QCOMPARE(window_->normalisedText(), partial);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"long.txt"});
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.txt"
                                 << "No such file or directory";
        QTest::newRow("folder") << "folder.txt"
                                << "It is a folder";
        QTest::newRow("device") << "device.txt"
                                << "It is a device, not a file";
        QTest::newRow("FIFO") << "fifo.txt"
                              << "It is a pipe (FIFO), not a file";
        QTest::newRow("socket") << "socket.txt"
                                << "It is a socket, not a file";
    }
    void unreadableFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        writeFile(path("song.txt"), "x\r\n");
        // A successful conversion comes first, so the test can show that a failed Open keeps the
        // earlier result and leaves Import on.
        openAndConvert(path("song.txt"));
        QDir(dir_.path()).mkdir("folder.txt");
        // All the special names are made on every row, and the row picks which one the dialog
        // returns.
        QVERIFY(hostile::makeDevice(path("device.txt")));
        QVERIFY(hostile::makeFifo(path("fifo.txt")));
        QVERIFY(hostile::makeSocket(path("socket.txt")));

        dialogs_.answer(path(name));
        window_->openButton->click();
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.last().title, "File not readable");
        QCOMPARE(messages_.last().text,
                 QStringLiteral("The file \"%1\" cannot be read.\r\n%2").arg(path(name), reason));
        QCOMPARE(messages_.last().icon, MessageIcon::Error);
        QVERIFY(!window_->running());
        QCOMPARE(buttons(*window_), (Buttons{true, true, true}));
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));

        // The earlier result is still the one Import writes.
        importTo(path("song.lrc"));
        QCOMPARE(readFile(path("song.lrc")), "[00:00]x\r\n");
    }

    // Import writes only a regular file, and a failure changes nothing.
    void unwritablePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "no such folder/song.lrc"
                                        << "No such file or directory";
        QTest::newRow("folder") << "folder.lrc"
                                << "It is a folder";
        QTest::newRow("device") << "device.lrc"
                                << "It is a device, not a file";
        QTest::newRow("FIFO") << "fifo.lrc"
                              << "It is a pipe (FIFO), not a file";
        QTest::newRow("socket") << "socket.lrc"
                                << "It is a socket, not a file";
    }
    void unwritablePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        writeFile(path("song.txt"), "x\r\n");
        openAndConvert(path("song.txt"));
        QDir(dir_.path()).mkdir("folder.lrc");
        QVERIFY(hostile::makeDevice(path("device.lrc")));
        QVERIFY(hostile::makeFifo(path("fifo.lrc")));
        QVERIFY(hostile::makeSocket(path("socket.lrc")));
        // The snapshots before and after must match, so a refused write creates, changes and
        // removes nothing. devNullIntact also checks the system's /dev/null.
        const QStringList before = hostile::snapshot(dir_.path());

        importTo(path(name));
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.last().title, "File not written");
        QCOMPARE(
            messages_.last().text,
            QStringLiteral("The file \"%1\" cannot be written.\r\n%2").arg(path(name), reason));
        QCOMPARE(messages_.last().icon, MessageIcon::Error);
        QCOMPARE(hostile::snapshot(dir_.path()), before);
        QVERIFY(hostile::devNullIntact());
        QCOMPARE(window_->heldText(), "[00:00]x\r\n");
        QCOMPARE(buttons(*window_), (Buttons{true, true, true}));
        QVERIFY(shows(window_->statusPicture, window_->idlePicture));
    }

    void importToFullDisk()
    {
        // The full disk starts with an old song.lrc. Where one cannot be set up, the test is
        // skipped, not failed.
        FullDisk disk({{QStringLiteral("song.lrc"), QByteArray("old\r\n")}});
        if (!disk.ok())
            QSKIP(disk.why());
        // 2000 converted lines come to tens of kilobytes of output.
        writeFile(path("song.txt"), longText(2000));
        openAndConvert(path("song.txt"));
        const QStringList before = hostile::snapshot(disk.folder());
        importTo(disk.path("song.lrc"));
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.last().text,
                 QStringLiteral("The file \"%1\" cannot be written.\r\nNo space left on device")
                     .arg(disk.path("song.lrc")));
        // The old song.lrc and everything else in the folder must be unchanged, so no half-written
        // file is left behind.
        QCOMPARE(hostile::snapshot(disk.folder()), before);
    }

    void exitCloses_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Exit button") << false;
        QTest::newRow("Escape key") << true;
    }
    void exitCloses()
    {
        QFETCH(bool, byKey);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Escape is handled as the Exit button. Both close the window without any message box.
        if (byKey)
            QTest::keyClick(window_.get(), Qt::Key_Escape);
        else
            window_->exitButton->click();
        QVERIFY(!window_->isVisible());
        QVERIFY(messages_.shown.isEmpty());
    }
};

QTEST_MAIN(TestImportWindow)
#include "test_importwindow.moc"
