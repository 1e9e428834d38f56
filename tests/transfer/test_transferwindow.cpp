// The transfer window and its progress window, with the editor, the drives
// and the copier played by doubles.
#include "localisation/catalogue.h"
#include "platform/testing/fakedrives.h"
#include "platform/testing/fakefilecopier.h"
#include "transfer/copyprogresswindow.h"
#include "transferfixture.h"
#include "widgets/progressbar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <cerrno>
#include <cstdio>

using pendrive::TransferPhase;
using platform::Message;
using platform::MessageIcon;
using Copy = platform::testing::ScriptedFileCopier::Copy;

namespace {

// The pen drive comes first in the list, so it is the drive the window shows on opening. Its text
// is the name the completion message ends with.
const platform::Drive Pen{QStringLiteral("PENDRIVE (/media/anna/PENDRIVE)"),
                          QStringLiteral("/media/anna/PENDRIVE")};
// A second drive, at index 1 of the list, used by the tests that change the destination.
const platform::Drive Other{QStringLiteral("sdc1 (/media/anna/OTHER)"),
                            QStringLiteral("/media/anna/OTHER")};

// The English completion text for a run to Pen. The runs test appends a line of drive names
// whenever names had to change.
const QString Done = QStringLiteral("All files are transfered to Pen Drive ") + Pen.text;

// Builds the English error for a song file that cannot be read. It holds the full source path, the
// errno code and Qt's text for that code, with the two lines joined by "\r\n" as the window writes
// them.
QString sourceFailedText(const QString& path, int code)
{
    return QStringLiteral("The song's file %1 cannot be read: it was not transferred to the Pen "
                          "Drive.\r\nError details: %2 - %3")
        .arg(path)
        .arg(code)
        .arg(qt_error_string(code));
}

// Builds the English error for a drive that is not ready or refuses a copy. The doubled backslash
// in the literal becomes a single "\" between "Connect" and "Empty".
QString failedText(int code)
{
    return QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                          "Error details: %1 - %2")
        .arg(code)
        .arg(qt_error_string(code));
}

// A window with the pen drive and a second drive, on the given files.
struct Window : TransferFixture {
    platform::testing::FakeDrives drives;
    // A scripted copier that records the copies it started, completed, compared and cleaned, and
    // that fails the copies it is told to fail.
    platform::testing::ScriptedFileCopier copier;

    // The defaults, kind "MP3" and song "song", fit fixtures holding song.lrc and song.mp3. They
    // are written into host before open(), because the window takes the song's name and kind when
    // it opens, as takesSong checks.
    explicit Window(const QStringList& files, const QString& kind = QStringLiteral("MP3"),
                    const QString& song = QStringLiteral("song"))
        : TransferFixture(files)
    {
        drives.setDrives({Pen, Other});
        host.kind = kind;
        host.song = song;
    }
    // The window, and any copy it still holds, goes before the drives and
    // the copier it was given.
    ~Window() { delete w.data(); }
    // Gives the window this fixture's drives and copier. Every test calls it before touching w.
    void open() { TransferFixture::open(drives, copier); }
    // Clicks the button instead of calling the slot, so a disabled Start does nothing, just as it
    // would for the user.
    void start() { w->startButton->click(); }
    // Builds the expected record for one copy: the listed name inside the host folder, copied to
    // Pen's root plus "/" plus the name on the drive. It covers Pen only, so copies to Other are
    // written out in full.
    [[nodiscard]] Copy copy(const QString& listed, const QString& onDrive) const
    {
        return {host.folder + listed, Pen.root + u'/' + onDrive};
    }
    // Checks all three enabled flags at once. For example, enabled(false, true, false) is the look
    // of a completed run.
    [[nodiscard]] bool enabled(bool start, bool close, bool driveList) const
    {
        return w->startButton->isEnabled() == start && w->closeButton->isEnabled() == close
               && w->driveList->isEnabled() == driveList;
    }
};

// Reads the five captions of the main window, then clicks Start so the progress window exists and
// adds its two captions. The order matches the english and italianTexts lists compared in
// italianCaptions.
QStringList captionsOf(pendrive::TransferWindow& w)
{
    QStringList texts{w.windowTitle(), w.currentFileHeading->text(), w.counterLabel->text(),
                      w.startButton->text(), w.closeButton->text()};
    w.startButton->click();
    texts << w.progress()->windowTitle() << w.progress()->pleaseWaitLabel->text();
    // Stopping the step timer keeps the started run from copying anything while only captions are
    // being read.
    w.stepTimer.stop();
    return texts;
}

} // namespace

class TestTransferWindow : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void takesSong();
    void runs_data();
    void runs();
    void counterDuringCopies();
    void errorAtStepOneAndRetry();
    void notReadyThenReady();
    void otherDriveStartsAgain_data();
    void otherDriveStartsAgain();
    void readOnlyDriveRefused();
    void noPenDrive();
    void songFileMissing_data();
    void songFileMissing();
    void songFileUnreadable();
    void nameRefused_data();
    void nameRefused();
    void tooLargeForFat_data();
    void tooLargeForFat();
    void replaceOtherAudio_data();
    void replaceOtherAudio();
    void noQuestionWithoutOtherAudio();
    void leftoversRemovedAtStart();
    void nothingToCopy_data();
    void nothingToCopy();
    void bothKindsWithoutKind();
    void messages_data();
    void messages();
    void noStepWhileMessageShown_data();
    void noStepWhileMessageShown();
    void closing_data();
    void closing();
    void minimisedComesBack();
    void driveChange();
    void progressWindow();
    void fileProgressInItalian();
    void italianCaptions_data();
    void italianCaptions();
};

void TestTransferWindow::controls()
{
    // Checks the window as it first opens on one lyric file: its flags, each control's name,
    // caption and tip, and which controls are enabled.
    Window t({QStringLiteral("song.lrc")});
    t.open();
    pendrive::TransferWindow& w = *t.w;
    QCOMPARE(w.objectName(), QStringLiteral("TransferWindow"));
    QCOMPARE(w.windowTitle(),
             QStringLiteral("(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)"));
    QVERIFY(w.windowFlags() & Qt::Tool);
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

    // An empty tip in a row means the control must have no tool tip.
    const struct {
        QWidget* control;
        const char* name;
        QString text;
        QString tip;
    } expected[] = {
        {w.currentFileHeading, "currentFileHeading", QStringLiteral("Current file:"), {}},
        {w.lastFileLabel, "lastFileLabel", QStringLiteral("-"), QStringLiteral("Current File")},
        {w.counterLabel, "counterLabel", QStringLiteral("File      of"), {}},
        {w.stepsDoneLabel, "stepsDoneLabel", QStringLiteral("0"),
         QStringLiteral("Current File Number")},
        {w.stepsTotalLabel, "stepsTotalLabel", QStringLiteral("2"),
         QStringLiteral("Total File(s)")},
        {w.startButton, "startButton", QStringLiteral("Start"),
         QStringLiteral("Start the transfer to MP3-WMA Pen Drive")},
        {w.closeButton, "closeButton", QStringLiteral("Close"),
         QStringLiteral("Close this window")},
        {w.driveList, "driveList", Pen.text, QStringLiteral("Select Pen Drive")},
    };
    for (const auto& [control, name, text, tip] : expected) {
        QCOMPARE(control->objectName(), QLatin1String(name));
        QCOMPARE(control->toolTip(), tip);
        QString shown;
        // What the control shows depends on its type: a label's text, a button's text, and
        // otherwise the drive list's current entry.
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            shown = button->text();
        else
            shown = w.driveList->currentText();
        QCOMPARE(shown, text);
    }
    // The counter reads "File 0 of 2": each number in its gap.
    QVERIFY(w.stepsDoneLabel->geometry().left() > 0);
    QVERIFY(w.stepsDoneLabel->geometry().right() < w.stepsTotalLabel->geometry().left());
    // Both Pen and Other are listed.
    QCOMPARE(w.driveList->count(), 2);
    // The step timer ticks every 100 ms once started, and it does not run before Start.
    QCOMPARE(w.stepTimer.interval(), 100);
    QVERIFY(!w.stepTimer.isActive());
    QVERIFY(t.enabled(true, true, true));
    QVERIFY(!w.progress());
}

void TestTransferWindow::takesSong()
{
    // Checks what the window takes from the editor: the song's name, folder and attached kind.
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}, QStringLiteral("MP3"),
             QStringLiteral("song"));
    t.open();
    const pendrive::TransferState& s = t.w->state();
    QCOMPARE(s.songName, QStringLiteral("song"));
    QCOMPARE(s.sourceFolder, t.host.folder);
    QCOMPARE(s.audioKind, std::optional(lrc::AudioKind::Mp3));
    QCOMPARE(s.lyricList.folder(), t.host.folder);
    // Each of the three lists looks for the song's name with its own extension in the source
    // folder.
    QCOMPARE(s.lyricList.pattern(), QStringLiteral("song.lrc"));
    QCOMPARE(s.mp3List.pattern(), QStringLiteral("song.mp3"));
    QCOMPARE(s.wmaList.pattern(), QStringLiteral("song.wma"));
    // Together the lists find 2 files here, because song.wma does not exist, and the step total
    // matches that count.
    QCOMPARE(s.lyricList.count() + s.mp3List.count() + s.wmaList.count(), 2);
    QCOMPARE(s.stepsDone, 0);
    QCOMPARE(s.stepsInAll, 2);
}

void TestTransferWindow::runs_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("song");
    // Each entry joins the listed name and the name on the drive with ">". It is split at the last
    // ">", so a ">" inside a listed name stays in that name.
    QTest::addColumn<QStringList>("copies"); // listed name > name on the drive (the last ">")
    QTest::addColumn<QString>("last");       // the last file shown at the end
    QTest::addColumn<QString>("renamed");    // the completion's line of names on the drive

    QTest::newRow("song.mp3 only")
        << QStringList{"song.lrc", "song.mp3"} << "MP3"
        << "song" << QStringList{"song.lrc>song.lrc", "song.mp3>song.mp3"} << "song.mp3"
        << "";
    QTest::newRow("song.wma only")
        << QStringList{"song.lrc", "song.wma"} << "WMA"
        << "song" << QStringList{"song.lrc>song.lrc", "song.wma>song.wma"} << "song.wma"
        << "";
    // When both kinds are present, the attached kind's file is copied twice (with the lyric at
    // step 0, and alone at step 1), following the plan rules. The other kind's file is never
    // copied.
    QTest::newRow("both kinds, MP3 attached")
        << QStringList{"song.lrc", "song.mp3", "song.wma"} << "MP3"
        << "song" << QStringList{"song.lrc>song.lrc", "song.mp3>song.mp3", "song.mp3>song.mp3"}
        << "song.mp3"
        << "";
    QTest::newRow("both kinds, WMA attached")
        << QStringList{"song.lrc", "song.mp3", "song.wma"} << "WMA"
        << "song" << QStringList{"song.lrc>song.lrc", "song.wma>song.wma", "song.wma>song.wma"}
        << "song.wma"
        << "";
    // "Twenty-eight characters long" has 28 characters.
    QTest::newRow("28-character name cut to 27")
        << QStringList{"Twenty-eight characters long.lrc", "Twenty-eight characters long.mp3"}
        << "MP3"
        << "Twenty-eight characters long"
        << QStringList{"Twenty-eight characters long.lrc>Twenty-eight characters lon.lrc",
                       "Twenty-eight characters long.mp3>Twenty-eight characters lon.mp3"}
        << "Twenty-eight characters long.mp3"
        << "Twenty-eight characters lon.lrc, Twenty-eight characters lon.mp3";
    // A 27-character name fits whole, so the completion message gets no line of changed names.
    QTest::newRow("27-character name whole")
        << QStringList{"Twenty-eight characters lon.lrc", "Twenty-eight characters lon.wma"}
        << "WMA"
        << "Twenty-eight characters lon"
        << QStringList{"Twenty-eight characters lon.lrc>Twenty-eight characters lon.lrc",
                       "Twenty-eight characters lon.wma>Twenty-eight characters lon.wma"}
        << "Twenty-eight characters lon.wma"
        << "";
    // The base comes from the song name "song", so the drive names are lower case even though the
    // listed files are not. Because the base equals the song name, no renamed line is added, while
    // the last-file label shows the listed name "SONG.MP3".
    QTest::newRow("extensions lower-case on the drive")
        << QStringList{"Song.LRC", "SONG.MP3"} << "MP3"
        << "song" << QStringList{"Song.LRC>song.lrc", "SONG.MP3>song.mp3"} << "SONG.MP3"
        << "";
    // Characters a FAT drive cannot hold in a name become "_", in both
    // names alike.
    QTest::newRow("question mark")
        << QStringList{"Q?uestion.lrc", "Q?uestion.mp3"} << "MP3"
        << "Q?uestion" << QStringList{"Q?uestion.lrc>Q_uestion.lrc", "Q?uestion.mp3>Q_uestion.mp3"}
        << "Q?uestion.mp3"
        << "Q_uestion.lrc, Q_uestion.mp3";
    QTest::newRow("colon, angle brackets, bar, star, quote, backslash")
        << QStringList{"a:b<c>d|e*f\"g\\h.lrc", "a:b<c>d|e*f\"g\\h.wma"} << "WMA"
        << "a:b<c>d|e*f\"g\\h"
        << QStringList{"a:b<c>d|e*f\"g\\h.lrc>a_b_c_d_e_f_g_h.lrc",
                       "a:b<c>d|e*f\"g\\h.wma>a_b_c_d_e_f_g_h.wma"}
        << "a:b<c>d|e*f\"g\\h.wma"
        << "a_b_c_d_e_f_g_h.lrc, a_b_c_d_e_f_g_h.wma";
    // In "tab\there." the tab and the trailing dot each become "_", so the name on the drive is
    // "tab_here_".
    QTest::newRow("control character, dots at the end")
        << QStringList{"tab\there..lrc", "tab\there..mp3"} << "MP3"
        << "tab\there."
        << QStringList{"tab\there..lrc>tab_here_.lrc", "tab\there..mp3>tab_here_.mp3"}
        << "tab\there..mp3"
        << "tab_here_.lrc, tab_here_.mp3";
}

void TestTransferWindow::runs()
{
    QFETCH(QStringList, files);
    QFETCH(QString, kind);
    QFETCH(QString, song);
    QFETCH(QStringList, copies);
    QFETCH(QString, last);
    QFETCH(QString, renamed);
    Window t(files, kind, song);
    t.open();
    t.start();
    // Once Start is clicked the step timer runs, the progress window exists, and Start, Close and
    // the drive list are all off.
    QVERIFY(t.w->stepTimer.isActive());
    QVERIFY(t.w->progress());
    QVERIFY(t.enabled(false, false, false));
    t.runToEnd();

    QList<Copy> expected;
    for (const QString& pair : copies)
        expected.append(t.copy(pair.section(u'>', 0, -2), pair.section(u'>', -1)));
    QCOMPARE(t.copier.completed, expected);
    const QString done =
        renamed.isEmpty() ? Done : Done + QStringLiteral("\r\nOn the Pen Drive as: ") + renamed;
    QCOMPARE(t.messages.shown, (QList<Message>{{done, QStringLiteral("Operation complete"),
                                                MessageIcon::Information}}));
    QCOMPARE(t.w->phase(), TransferPhase::Completed);
    // The counter shows 2 even in the rows that make three copies, because it counts steps, not
    // files.
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("2"));
    QCOMPARE(t.w->lastFileLabel->text(), last);
    QVERIFY(t.enabled(false, true, false));
    QVERIFY(!t.w->stepTimer.isActive());
    QVERIFY(!t.w->progress());
}

// A copy takes several ticks; the counter moves only when a step's copies
// are all done.
void TestTransferWindow::counterDuringCopies()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // The scripted copy reports done only on a later tick. Below, the lyric copy starts on the
    // first tick and is seen done on the third.
    t.copier.looksToFinish = 2;
    t.copier.setSize(t.host.folder + QStringLiteral("song.lrc"), 1024);
    // With 5 MB set, the audio file shows 2.5 MB on the tick it starts and 5.0 MB on the next. The
    // 1024-byte lyric file rounds to 0.0 MB.
    t.copier.setSize(t.host.folder + QStringLiteral("song.mp3"), 5 * 1024 * 1024);
    t.open();
    t.start();
    // How far the file under way has gone shows beside the marquee.
    const auto tick = [&](const char* done, const char* last, const char* progress) {
        t.w->stepTick();
        QCOMPARE(t.w->stepsDoneLabel->text(), QLatin1String(done));
        QCOMPARE(t.w->lastFileLabel->text(), QLatin1String(last));
        QCOMPARE(t.w->progress()->fileProgressLabel->text(), QLatin1String(progress));
    };
    tick("0", "-", "0.0 of 0.0 MB");        // the lyric file starts
    tick("0", "-", "0.0 of 0.0 MB");        // still copying
    tick("1", "song.lrc", "0.0 of 0.0 MB"); // done: step 0 ends
    QCOMPARE(t.copier.started.size(), 1);
    tick("1", "song.lrc", "2.5 of 5.0 MB"); // the audio file starts
    QCOMPARE(t.copier.started.size(), 2);
    tick("1", "song.lrc", "5.0 of 5.0 MB");
    tick("2", "song.mp3", "0.0 of 0.0 MB"); // done: step 1 ends
    QVERIFY(t.w->stepTimer.isActive());
    QVERIFY(t.messages.shown.isEmpty());
    // One more tick after the last step shows the completion and stops the timer.
    t.w->stepTick(); // the finish
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY(!t.w->stepTimer.isActive());
}

void TestTransferWindow::errorAtStepOneAndRetry()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // Only the audio copy fails, for lack of space, so the lyric file reaches the drive first and
    // the counter stops at 1.
    t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"), platform::FileError::fromErrno(ENOSPC));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error}}));
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("1"));
    QCOMPARE(t.w->lastFileLabel->text(), QStringLiteral("song.lrc"));
    // A failed run enables Start, Close and the drive list again, and the progress window is gone.
    QVERIFY(t.enabled(true, true, true));
    QVERIFY(!t.w->stepTimer.isActive());
    QVERIFY(!t.w->progress());

    // The drive has room again: Start goes on from the failed step.
    t.copier.clearFailures();
    t.start();
    t.runToEnd();
    // After the retry the lyric copy appears only once, which shows the run went on from step 1
    // instead of copying everything again.
    QCOMPARE(t.copier.completed,
             (QList<Copy>{t.copy(QStringLiteral("song.lrc"), QStringLiteral("song.lrc")),
                          t.copy(QStringLiteral("song.mp3"), QStringLiteral("song.mp3"))}));
    QCOMPARE(t.messages.shown.size(), 2);
    QCOMPARE(t.messages.last().text, Done);
    QCOMPARE(t.w->phase(), TransferPhase::Completed);
}

void TestTransferWindow::otherDriveStartsAgain_data()
{
    QTest::addColumn<bool>("swapped"); // the same folder, another pen drive in it
    QTest::newRow("another drive chosen") << false;
    QTest::newRow("pen drive swapped") << true;
}

// The lyric file went to a nearly full drive, the audio file did not.
// Another drive gets both files, from the first; completion is said only
// once both are on the drive written to.
void TestTransferWindow::otherDriveStartsAgain()
{
    QFETCH(bool, swapped);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // When the pen drive is swapped, the second drive has the same root and text as Pen.
    const platform::Drive& second = swapped ? Pen : Other;
    t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"), platform::FileError::fromErrno(ENOSPC));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.last().text, failedText(ENOSPC));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("1"));

    t.copier.clearFailures();
    if (swapped) {
        // Losing the lyric copy mimics a different pen drive at the same mount point, so the run
        // must notice that the file is missing and copy it again.
        t.copier.lose(Pen.root + QStringLiteral("/song.lrc"));
    } else {
        // Picking another drive resets the counter to 0 at once, before Start is clicked.
        t.w->driveList->setCurrentIndex(1);
        QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    }
    t.start();
    t.runToEnd();
    const QString lyric = t.host.folder + QStringLiteral("song.lrc");
    const QString audio = t.host.folder + QStringLiteral("song.mp3");
    // holdsCopy checks what is actually on the second drive, not just which copies were made,
    // because a retry on the swapped drive starts from a lost file.
    QVERIFY(t.copier.holdsCopy(lyric, second.root + QStringLiteral("/song.lrc")));
    QVERIFY(t.copier.holdsCopy(audio, second.root + QStringLiteral("/song.mp3")));
    QCOMPARE(t.messages.last(),
             (Message{QStringLiteral("All files are transfered to Pen Drive ") + second.text,
                      QStringLiteral("Operation complete"), MessageIcon::Information}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("2"));
}

// A write-protected pen drive is refused at Start with its reason, before
// anything is looked at or copied on it.
void TestTransferWindow::readOnlyDriveRefused()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // The drive reports EROFS when it is checked, so the refusal comes from the drive check at
    // Start.
    t.drives.setNotReady(Pen.root, platform::FileError::fromErrno(EROFS));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{failedText(EROFS), QStringLiteral("Error"), MessageIcon::Error}}));
    // Nothing is started, compared or cleaned: the check comes before every other action on the
    // drive.
    QVERIFY(t.copier.started.isEmpty());
    QVERIFY(t.copier.compared.isEmpty());
    QVERIFY(t.copier.cleaned.isEmpty());
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
}

// Without a pen drive the list says so and Start waits for one.
void TestTransferWindow::noPenDrive()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // With no drives the list is empty, shows its placeholder, and Start stays off.
    t.drives.setDrives({});
    t.open();
    QCOMPARE(t.w->driveList->count(), 0);
    QCOMPARE(t.w->driveList->placeholderText(), QStringLiteral("No pen drive connected"));
    QVERIFY(t.enabled(false, true, true));

    // A drive that appears later is picked and enables Start without reopening the window.
    t.drives.setDrives({Pen});
    QCOMPARE(t.w->driveList->current(), Pen);
    QVERIFY(t.enabled(true, true, true));
}

void TestTransferWindow::notReadyThenReady()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // A drive without a medium fails Start. The counters stay at 0 of 2, and Start is enabled
    // again for a retry.
    t.drives.setNotReady(Pen.root, platform::FileError::fromErrno(ENOMEDIUM));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.last().text, failedText(ENOMEDIUM));
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    QCOMPARE(t.w->stepsTotalLabel->text(), QStringLiteral("2"));
    QVERIFY(t.enabled(true, true, true));

    // Once the drive reports ready, the same window copies both files and completes.
    t.drives.setReady(Pen.root);
    t.start();
    t.runToEnd();
    QCOMPARE(t.copier.completed.size(), 2);
    QCOMPARE(t.messages.last().text, Done);
}

void TestTransferWindow::songFileMissing_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QStringList>("copied"); // on the drive before the failure
    // A missing lyric file fails at step 0, before any copy. A missing audio file fails after the
    // lyric file has been copied.
    QTest::newRow("lyric file") << QStringList{"song.mp3"} << "MP3"
                                << "song.lrc" << QStringList{};
    QTest::newRow("MP3 file") << QStringList{"song.lrc"} << "MP3"
                              << "song.mp3" << QStringList{"song.lrc"};
    QTest::newRow("WMA file") << QStringList{"song.lrc"} << "WMA"
                              << "song.wma" << QStringList{"song.lrc"};
}

// A song file that is not there is named, with the system's reason, and
// the completion never comes for a song that is not on the drive; what
// was copied before stays, and once the file is back Start finishes.
void TestTransferWindow::songFileMissing()
{
    QFETCH(QStringList, files);
    QFETCH(QString, kind);
    QFETCH(QString, missing);
    QFETCH(QStringList, copied);
    Window t(files, kind);
    t.open();
    t.start();
    t.runToEnd();
    // The message names the full path of the missing file, with the ENOENT code and its text.
    QCOMPARE(t.messages.shown, (QList<Message>{{sourceFailedText(t.host.folder + missing, ENOENT),
                                                QStringLiteral("Error"), MessageIcon::Error}}));
    QList<Copy> expected;
    for (const QString& name : copied)
        expected.append(t.copy(name, name));
    QCOMPARE(t.copier.completed, expected);
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
    // The counter equals the number of files copied before the failure: 0 or 1.
    QCOMPARE(t.w->stepsDoneLabel->text(), QString::number(copied.size()));
    QVERIFY(t.enabled(true, true, true));

    // Putting the missing file into the folder is enough, because the next Start finds it and the
    // completion follows.
    t.addFiles({missing});
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.last().text, Done);
    QVERIFY(t.copier.completed.contains(t.copy(missing, missing)));
}

// A file that is there and cannot be read is named the same way.
void TestTransferWindow::songFileUnreadable()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // CopyFault::Source makes the copier report a failure reading the source, so the message names
    // the file in the song's folder, not the drive.
    t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"), platform::FileError::fromErrno(EIO),
                    platform::CopyFault::Source);
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.last(),
             (Message{sourceFailedText(t.host.folder + QStringLiteral("song.mp3"), EIO),
                      QStringLiteral("Error"), MessageIcon::Error}));
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("1"));
}

// A name the drive refuses is named with the system's reason, never as a
// drive that is not ready.
void TestTransferWindow::nameRefused_data()
{
    // An empty lang keeps English. "Italian" is passed to setLang and switches both the text and
    // the title.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString reason = QStringLiteral("22 - ") + qt_error_string(EINVAL);
    QTest::newRow("English") << ""
                             << "The Pen Drive does not accept the file name song.mp3\r\n"
                                "Error details: "
                                    + reason
                             << "Error";
    QTest::newRow("Italian") << "Italian"
                             << "La Pen Drive non accetta il nome di file song.mp3\r\n"
                                "Dettagli errore: "
                                    + reason
                             << "Errore";
}

void TestTransferWindow::nameRefused()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    if (!lang.isEmpty())
        t.setLang(lang);
    // CopyFault::Name makes the copier report the target name as refused, which gives the
    // file-name message instead of the drive-not-ready one.
    t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"), platform::FileError::fromErrno(EINVAL),
                    platform::CopyFault::Name);
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown, (QList<Message>{{text, title, MessageIcon::Error}}));
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
}

void TestTransferWindow::tooLargeForFat_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("refused");
    // The limit is 4 GiB, 4294967296 bytes. Refused rows reach it or go beyond it; one accepted
    // row is a byte short of it.
    const qint64 limit = qint64(4) * 1024 * 1024 * 1024;
    QTest::newRow("vfat, 4 GiB") << "vfat" << limit << "" << true;
    QTest::newRow("vfat, 4 GiB, Italian") << "vfat" << limit << "Italian" << true;
    // limit + limit / 4 is 5 GiB.
    QTest::newRow("msdos, 5 GiB") << "msdos" << limit + limit / 4 << "" << true;
    // FAT file systems mounted through FUSE are refused at the same size as vfat and msdos, while
    // ext4 and exfat accept files of 4 GiB.
    QTest::newRow("fusefat, 4 GiB") << "fuse.fusefat" << limit << "" << true;
    QTest::newRow("vfat, a byte less") << "vfat" << limit - 1 << "" << false;
    QTest::newRow("ext4, 4 GiB") << "ext4" << limit << "" << false;
    QTest::newRow("exfat, 4 GiB") << "exfat" << limit << "" << false;
}

// On a FAT drive a file of 4 GiB or more is refused at Start, before
// anything is copied: the file on the local disk is sparse.
void TestTransferWindow::tooLargeForFat()
{
    QFETCH(QString, fileSystem);
    QFETCH(qint64, size);
    QFETCH(QString, lang);
    QFETCH(bool, refused);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    // If the resize fails the row would test nothing, so it must succeed.
    QVERIFY(QFile::resize(t.host.folder + QStringLiteral("song.mp3"), size));
    if (!lang.isEmpty())
        t.setLang(lang);
    platform::Drive fat = Pen;
    fat.fileSystem = fileSystem;
    // The only drive is a copy of Pen with the same root and text, but with the file system of the
    // row.
    t.drives.setDrives({fat});
    t.open();
    t.start();
    t.runToEnd();
    // An accepted size runs through to the completion message.
    if (!refused) {
        QCOMPARE(t.messages.last().title, QStringLiteral("Operation complete"));
        return;
    }
    const Message expected =
        lang.isEmpty()
            ? Message{QStringLiteral("The file song.mp3 is too large for the file system of this "
                                     "Pen Drive (FAT holds files smaller than 4 GB). Nothing was "
                                     "copied."),
                      QStringLiteral("Error"), MessageIcon::Error}
            : Message{QString::fromUtf8("Il file song.mp3 è troppo grande per il file system di "
                                        "questa Pen Drive (FAT contiene file più piccoli di 4 GB). "
                                        "Non è stato copiato nulla."),
                      QStringLiteral("Errore"), MessageIcon::Error};
    QCOMPARE(t.messages.shown, QList<Message>{expected});
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    QVERIFY(t.enabled(true, true, true));
}

void TestTransferWindow::replaceOtherAudio_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("yes");
    QTest::newRow("English, Yes") << "" << true;
    QTest::newRow("English, No") << "" << false;
    QTest::newRow("Italian, Yes") << "Italian" << true;
    QTest::newRow("Italian, No") << "Italian" << false;
}

// Another song's audio file under the same name on the drive (two titles
// that share their first 27 characters): the user is asked before it is
// replaced, and No leaves the drive as it was, the lyric file included.
void TestTransferWindow::replaceOtherAudio()
{
    QFETCH(QString, lang);
    QFETCH(bool, yes);
    // The 40-character title is cut to the 27 characters of onDrive's base, which another song's
    // title can share.
    const QString song = QStringLiteral("Greatest Hits Collection Vol 1 - Track B");
    const QString onDrive = QStringLiteral("Greatest Hits Collection Vo.mp3");
    Window t({song + QStringLiteral(".lrc"), song + QStringLiteral(".mp3")}, QStringLiteral("MP3"),
             song);
    if (!lang.isEmpty())
        t.setLang(lang);
    // Different bytes are placed under the audio file's name on the drive, so comparing the two
    // files finds that they differ.
    t.copier.holdOtherBytes(Pen.root + u'/' + onDrive);
    // The scripted answer is used up by the question, which is why pending() reads 0 afterwards.
    t.messages.answer(yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
    t.open();
    t.start();
    t.runToEnd();

    const bool italian = !lang.isEmpty();
    const Message question{
        italian ? QString::fromUtf8("La Pen Drive contiene già un file audio diverso di nome ")
                      + onDrive + QStringLiteral(", forse di un altro brano. Sostituirlo?")
                : QStringLiteral("The Pen Drive already holds a different audio file named ")
                      + onDrive + QStringLiteral(", perhaps of another song. Replace it?"),
        italian ? QStringLiteral("Sostituisci file") : QStringLiteral("Replace file"),
        MessageIcon::Warning, platform::MessageButtons::YesNo};
    QCOMPARE(t.messages.shown.first(), question);
    QCOMPARE(t.messages.pending(), 0);
    // Only the audio target is compared, not the lyric file.
    QCOMPARE(t.copier.compared, QList<Copy>{t.copy(song + QStringLiteral(".mp3"), onDrive)});
    if (yes) {
        QCOMPARE(t.copier.completed.size(), 2);
        QCOMPARE(t.w->phase(), TransferPhase::Completed);
        return;
    }
    const Message kept{italian ? QStringLiteral("Non è stato copiato nulla: ") + onDrive
                                     + QString::fromUtf8(" sulla Pen Drive è rimasto com'era.")
                               : QStringLiteral("Nothing was copied: ") + onDrive
                                     + QStringLiteral(" on the Pen Drive was left as it was."),
                       italian ? QStringLiteral("Operazione annullata")
                               : QStringLiteral("Operation aborted"),
                       MessageIcon::Information};
    QCOMPARE(t.messages.shown, (QList<Message>{question, kept}));
    // Answering No means nothing at all is started, not even the lyric file. The phase is Failed,
    // with Start enabled again.
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
    QCOMPARE(t.w->stepsDoneLabel->text(), QStringLiteral("0"));
    QVERIFY(t.enabled(true, true, true));
    QVERIFY(!t.w->progress());
}

// The same bytes on the drive, or none: nothing to ask.
void TestTransferWindow::noQuestionWithoutOtherAudio()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.open();
    t.start();
    t.runToEnd();
    // The audio target is still compared. Since no other bytes are there, no question is asked and
    // the only message is the completion.
    QCOMPARE(t.copier.compared,
             QList<Copy>{t.copy(QStringLiteral("song.mp3"), QStringLiteral("song.mp3"))});
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.last().text, Done);
}

// Each Start clears the chosen drive of what cut-short copies left, before
// its first copy; a drive that is not ready is left alone.
void TestTransferWindow::leftoversRemovedAtStart()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.drives.setNotReady(Pen.root, platform::FileError::fromErrno(ENOMEDIUM));
    t.open();
    t.start();
    t.runToEnd();
    // A drive that is not ready is never cleaned.
    QVERIFY(t.copier.cleaned.isEmpty());

    t.drives.setReady(Pen.root);
    // Copies finish on the first tick after they start, so a single tick is enough to see the
    // cleaning followed by the first copy.
    t.copier.looksToFinish = 1;
    t.start();
    t.w->stepTick();
    QCOMPARE(t.copier.cleaned, QStringList{Pen.root});
    // Only the song's own files' leftovers.
    QCOMPARE(t.copier.cleanedNames,
             (QStringList{QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}));
    QCOMPARE(t.copier.started.size(), 1);
    t.runToEnd();
    // After the run the drive has been cleaned once, at the start, not before each step.
    QCOMPARE(t.copier.cleaned, QStringList{Pen.root});
}

void TestTransferWindow::nothingToCopy_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("folder gone") << false;
}

// With none of the song's files in the folder the total is 0: Start says so
// and the window closes, which brings the editor back.
void TestTransferWindow::nothingToCopy()
{
    QFETCH(bool, folderExists);
    Window t({QStringLiteral("other.lrc")});
    // A folder path that does not exist, ending in "/" like the real folder, must behave the same
    // as an empty folder.
    if (!folderExists)
        t.host.folder = t.dir.filePath(QStringLiteral("gone/"));
    t.open();
    QCOMPARE(t.w->stepsTotalLabel->text(), QStringLiteral("0"));
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("Nothing file was found."),
                              QStringLiteral("Operation aborted"), MessageIcon::Warning}}));
    QVERIFY(t.copier.started.isEmpty());
    // The warning is followed by the window closing itself, which tells the host once. The window
    // may already be deleted, hence the null check.
    QCOMPARE(t.host.closed, 1);
    QVERIFY(!t.w || !t.w->isVisible());
}

// Both kinds in the folder and an attached kind that is neither: the run
// stops without a word; only Close is left.
void TestTransferWindow::bothKindsWithoutKind()
{
    // An empty kind means no attached kind. With both audio files present, the plan is to stop.
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3"), QStringLiteral("song.wma")},
             QString());
    t.open();
    t.start();
    t.runToEnd();
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(t.copier.started.isEmpty());
    // Stopped leaves only Close enabled: Start stays off, so this run cannot be started again.
    QCOMPARE(t.w->phase(), TransferPhase::Stopped);
    QVERIFY(t.enabled(false, true, false));
    QVERIFY(!t.w->stepTimer.isActive());
    QVERIFY(!t.w->progress());
}

void TestTransferWindow::messages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<Message>("message");
    const QString italianFailed =
        QString::fromUtf8("Unità non pronta - Connetti\\Svuota la tua Pen Drive e riprova\r\n"
                          "Dettagli errore: 28 - ")
        + qt_error_string(ENOSPC);
    QTest::newRow("English, done")
        << "" << false
        << Message{Done, QStringLiteral("Operation complete"), MessageIcon::Information};
    QTest::newRow("Italian, done")
        << "Italian" << false
        << Message{QStringLiteral("Tutti i file sono stati trasferiti sulla Pen Drive ") + Pen.text,
                   QStringLiteral("Operazione completata"), MessageIcon::Information};
    // The setting is matched with its exact case, so "italian" is not taken as Italian. This row
    // expects an information message with empty text and title.
    QTest::newRow("other language, done")
        << "italian" << false << Message{{}, {}, MessageIcon::Information};
    QTest::newRow("English, failed")
        << "" << true << Message{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error};
    QTest::newRow("Italian, failed")
        << "Italian" << true
        << Message{italianFailed, QStringLiteral("Errore"), MessageIcon::Error};
}

void TestTransferWindow::messages()
{
    QFETCH(QString, lang);
    QFETCH(bool, fail);
    QFETCH(Message, message);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    if (!lang.isEmpty())
        t.setLang(lang);
    // Failing the lyric copy makes the very first copy fail, so no step completes.
    if (fail)
        t.copier.failTo(Pen.root + QStringLiteral("/song.lrc"),
                        platform::FileError::fromErrno(ENOSPC));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown, QList<Message>{message});
}

void TestTransferWindow::noStepWhileMessageShown_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("completion") << false;
    QTest::newRow("error") << true;
}

// The real step timer runs; while the message is open the event loop
// turns for several of its intervals, and nothing happens.
void TestTransferWindow::noStepWhileMessageShown()
{
    QFETCH(bool, fail);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    if (fail)
        t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"),
                        platform::FileError::fromErrno(ENOSPC));
    t.open();
    bool timerOff = false;
    bool progressClosed = false;
    int startedMeanwhile = -1;
    // The callback runs while the message is shown. It records whether the timer had stopped and
    // the progress window had closed by then, and how many copies started during four step
    // intervals of running event loop.
    t.messages.onShow([&](const Message&) {
        timerOff = !t.w->stepTimer.isActive();
        progressClosed = !t.w->progress();
        const qsizetype started = t.copier.started.size();
        QTest::qWait(4 * pendrive::TransferWindow::StepIntervalMs);
        startedMeanwhile = int(t.copier.started.size() - started);
    });
    t.start();
    // QTRY_COMPARE turns the event loop, so the real timer drives the run until the message
    // appears.
    QTRY_COMPARE(t.messages.shown.size(), 1);
    // Three more intervals after the message show that no second message follows.
    QTest::qWait(3 * pendrive::TransferWindow::StepIntervalMs);
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY(timerOff);
    QVERIFY(progressClosed);
    QCOMPARE(startedMeanwhile, 0);
}

void TestTransferWindow::closing_data()
{
    // Row 0 never starts. Row 2 fails at the lyric copy with EIO.
    QTest::addColumn<int>("state"); // 0 ready, 1 completed, 2 failed
    QTest::newRow("ready") << 0;
    QTest::newRow("completed") << 1;
    QTest::newRow("failed") << 2;
}

// Close brings the editor back, once, whatever the run did; a run under
// way keeps the window open.
void TestTransferWindow::closing()
{
    QFETCH(int, state);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    if (state == 2)
        t.copier.failTo(Pen.root + QStringLiteral("/song.lrc"),
                        platform::FileError::fromErrno(EIO));
    t.open();
    if (state > 0) {
        t.start();
        // Closing is refused while the run is under way, and the host is not told.
        QVERIFY(!t.w->close());
        QVERIFY(t.w->isVisible());
        QCOMPARE(t.host.closed, 0);
        t.runToEnd();
    }
    t.w->closeButton->click();
    QCOMPARE(t.host.closed, 1);
    QVERIFY(!t.w->isVisible());
    // The window is deleted later, from the event loop. Once that happens t.w reads null, so the
    // fixture's delete has nothing to free.
    QTRY_VERIFY(!t.w); // it deletes itself
}

// With the editor away, a minimised transfer window would leave nothing on
// the screen: one that the window manager minimises comes straight back.
void TestTransferWindow::minimisedComesBack()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    // The window must be on screen before it is minimised, or the window manager would have
    // nothing to restore.
    QVERIFY(QTest::qWaitForWindowExposed(t.w.data()));
    t.w->showMinimized();
    QTRY_VERIFY(!t.w->isMinimized());
    QVERIFY(t.w->isVisible());
    QCOMPARE(t.host.closed, 0);
}

// Picking another drive changes only the destination: the lists look at
// the source folder again.
void TestTransferWindow::driveChange()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    QCOMPARE(t.w->state().mp3List.count(), 0);
    // The file added after opening is not counted until something makes the lists look again.
    t.addFiles({QStringLiteral("song.mp3")});
    // Changing the drive makes the lists look at the source folder again, which picks up song.mp3
    // before Start.
    t.w->driveList->setCurrentIndex(1);
    QCOMPARE(t.w->state().mp3List.count(), 1);
    QCOMPARE(t.w->state().mp3List.folder(), t.host.folder);
    t.start();
    t.runToEnd();
    QCOMPARE(t.copier.completed, (QList<Copy>{{t.host.folder + QStringLiteral("song.lrc"),
                                               Other.root + QStringLiteral("/song.lrc")},
                                              {t.host.folder + QStringLiteral("song.mp3"),
                                               Other.root + QStringLiteral("/song.mp3")}}));
    QCOMPARE(t.messages.last().text,
             QStringLiteral("All files are transfered to Pen Drive ") + Other.text);
}

void TestTransferWindow::progressWindow()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    t.start();
    pendrive::CopyProgressWindow* p = t.w->progress();
    QVERIFY(p);
    QCOMPARE(p->objectName(), QStringLiteral("CopyProgressWindow"));
    // Being a child of the transfer window, the progress window is destroyed with it.
    QCOMPARE(p->parentWidget(), t.w.data()); // owned by the transfer window
    // Beside it, not over the counter.
    QVERIFY(!p->frameGeometry().intersects(t.w->frameGeometry()));
    QCOMPARE(p->windowTitle(), QStringLiteral("Copiyng files..."));
    QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(p->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(p->pleaseWaitLabel->text(), QStringLiteral("Please wait..."));
    QCOMPARE(p->pleaseWaitLabel->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(p->zeroPercentLabel->text(), QStringLiteral("0%"));
    QCOMPARE(p->fullPercentLabel->text(), QStringLiteral(" 100%"));
    QCOMPARE(p->marquee->fillStyle(), 1);
    QCOMPARE(p->marquee->progressLook(), 1);
    QCOMPARE(p->marquee->minimum(), 0);
    // The marquee's range is 0 to 20.
    QCOMPARE(p->marquee->maximum(), 20);
    QVERIFY(p->marqueeTimer.isActive());

    // The marquee loops: values 0 to 19, then 0 again, moving at each.
    p->marqueeTimer.stop();
    QList<int> values;
    QSet<int> places;
    for (int i = 0; i < 25; ++i) {
        p->marqueeTick();
        values.append(p->marquee->value());
        places.insert(p->marquee->marqueeX());
    }
    QCOMPARE(values.mid(0, 3), (QList<int>{0, 1, 2}));
    QCOMPARE(values[19], 0); // 19 shown, then the wrap writes 0
    QCOMPARE(values[20], 0);
    QCOMPARE(values[21], 1);
    QCOMPARE(p->marqueeStep, 5);
    // More than ten different x positions in 25 ticks show that the marquee moves, not just its
    // value.
    QVERIFY(places.size() > 10);

    // The user cannot close it; the end of the run does.
    QVERIFY(!p->close());
    QVERIFY(p->isVisible());
    t.runToEnd();
    QVERIFY(!t.w->progress());
}

void TestTransferWindow::fileProgressInItalian()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.setLang(QStringLiteral("Italian"));
    // With four ticks to finish and a 3 MB lyric file, the first tick shows a quarter: 0.75 MB,
    // rounded to 0,8. Italian uses a decimal comma and "di".
    t.copier.looksToFinish = 4;
    t.copier.setSize(t.host.folder + QStringLiteral("song.lrc"), 3 * 1024 * 1024);
    t.open();
    t.start();
    t.w->stepTick();
    QCOMPARE(t.w->progress()->fileProgressLabel->text(), QStringLiteral("0,8 di 3,0 MB"));
}

// The environment's language is read once per process, so each row starts
// this program again in the environment it needs.
void TestTransferWindow::italianCaptions_data()
{
    // Italian captions need both an Italian desktop and the setting spelled exactly "Italian".
    QTest::addColumn<QLocale::Language>("desktop");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("italian");
    QTest::newRow("Italian everywhere") << QLocale::Italian << "Italian" << true;
    QTest::newRow("Italian setting, English desktop") << QLocale::English << "Italian" << false;
    QTest::newRow("lower-case setting") << QLocale::Italian << "italian" << false;
    QTest::newRow("no setting") << QLocale::Italian << "" << false;
}

void TestTransferWindow::italianCaptions()
{
    QFETCH(QLocale::Language, desktop);
    QFETCH(QString, lang);
    QFETCH(bool, italian);
    Window t({QStringLiteral("song.lrc")});
    // Sets the desktop language the fixture reports to the window.
    t.locale.lang = desktop;
    if (!lang.isEmpty())
        t.setLang(lang);
    t.open();
    const QStringList english{
        QStringLiteral("(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)"),
        QStringLiteral("Current file:"),
        QStringLiteral("File      of"),
        QStringLiteral("Start"),
        QStringLiteral("Close"),
        QStringLiteral("Copiyng files..."),
        QStringLiteral("Please wait..."),
    };
    const QStringList italianTexts{
        QStringLiteral("(^.^) Trasferisci file MP3-WMA e LRC su Pen Drive (^.^)"),
        QStringLiteral("File corrente:"),
        QStringLiteral("File      di"),
        QStringLiteral("Trasferisci"),
        QStringLiteral("Chiudi"),
        QStringLiteral("Copia in corso..."),
        QStringLiteral("Attendere prego..."),
    };
    // The lists follow the order in which captionsOf collects: main window first, then the
    // progress window.
    QCOMPARE(captionsOf(*t.w), italian ? italianTexts : english);
}

// QTEST_MAIN creates a full application, which these tests need because they show real widgets and
// windows.
QTEST_MAIN(TestTransferWindow)
#include "test_transferwindow.moc"
