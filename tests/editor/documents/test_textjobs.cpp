// LRC AutoCheck and Recognize Text in the editor window: locking, cancel,
// refusals, final states, the busy animation and the warnings.

#include "editor/documents/documentcommands.h"
#include "editor/documents/textjobs.h"
#include "editor/statusbar.h"
#include "tests/editor/test_textjobs_window.h"
#include "widgets/progressbar.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using platform::MessageIcon;

using C = editor::Control;

namespace {

// Each warning text is compared in full with what the message double records. The NotStandard pair
// is shown for a text refused before any work starts (AutoCheck, or Recognize without a final line
// break). The WrongFormat pair is Recognize's refusal of a text that ends correctly but fails its
// format scan.
const QString NotStandardEn =
    QStringLiteral("This is a non standard file.\r\nPress the Enter Key at text bottom.");
// Used only when the language is exactly "Italian". warningFollowsLang shows that "italian" in
// lower case gets a warning with an empty text.
const QString NotStandardIt =
    QStringLiteral("Questo file non è conforme al formato LRC KaraOKe.\r\n"
                   "Inserisci un ritorno a capo in fondo al testo.");
// English refusal from Recognize for a text that ends correctly but is not in the expected format.
const QString WrongFormatEn = QStringLiteral("This is a non standard file or wrong format.\r\n"
                                             "The advanced mode will be not avaiable.\r\n"
                                             "Click on LRC AutoCheck for import any text format.");
const QString WrongFormatIt =
    QStringLiteral("Questo file non è conforme al formato LRC KaraOKe o il formato non è LRC.\r\n"
                   "La modalità avanzata non sarà disponibile.\r\n"
                   "Clicca su LRC AutoCheck per importare qualsiasi formato di testo.");

// Every command but Test and Transfer.
const QStringList AllButTestAndTransfer =
    commandNames({C::Save, C::Open, C::Exit, C::New, C::Attach, C::Info, C::Clear, C::Recognize,
                  C::Minimize, C::Language});
// What the toggle's off actions leave enabled when Attach and Recognize
// were disabled before.
const QStringList OffActionCommands =
    commandNames({C::Save, C::Open, C::Exit, C::New, C::Info, C::Clear, C::Minimize, C::Language});

// Many short lines, so that a one-step slice leaves the job unfinished.
QString manyLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    return text;
}

} // namespace

// Registers lrc::LyricLine with Qt's meta-type system, so values built from it can travel through
// QVariant, as QTest data columns need.
Q_DECLARE_METATYPE(lrc::LyricLine)

class TestTextJobs : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorOnDoubles> e;
    // Raw pointer into the object owned by e, set anew in init. It is only valid between init and
    // cleanup, since cleanup destroys what it points at.
    EditorWindow* w = nullptr;
    // The window's job runner, reached through w. It has the same lifetime as w.
    TextJobs* jobs = nullptr;

    // A reference into the window's state. The tests write its fields directly to set up
    // preconditions such as textStatus, song and sheet.
    editor::EditorState& state() { return w->state(); }
    // The change rule makes the toggle usable over any text that is not
    // empty.
    void setText(const QString& text) { w->textBox->setLyricText(text); }
    // Recognize Text as after Open or AutoCheck, when its button is enabled.
    void recognize()
    {
        // QAbstractButton::click does nothing on a disabled button, so the button is enabled first
        // whatever state the window left it in.
        w->recognizeButton->setEnabled(true);
        w->recognizeButton->click();
    }
    // Runs the ticks by hand until the job's timer stops (or a limit).
    static void drain(const std::unique_ptr<platform::RepeatingTimer>& timer,
                      const std::function<void()>& tick, int limit = 100000)
    {
        // Ticks are called directly rather than through the event loop, so runs are deterministic.
        // The limit ends the loop for a job whose timer never stops, instead of hanging the test.
        for (int i = 0; i < limit && timer->isActive(); ++i)
            tick();
    }
    void runAutoCheck()
    {
        // Steps AutoCheck to its end on its own step timer, one autoCheckTick per loop.
        drain(jobs->autoCheckTimer, [this] { jobs->autoCheckTick(); });
    }
    void runRecognizer()
    {
        // Steps Recognize Text to its end on its own step timer, one recogniserTick per loop.
        drain(jobs->recogniserTimer, [this] { jobs->recogniserTick(); });
    }
    void verifyIdleBar() const
    {
        // Idle means the animation timer has stopped and the bar is back to a range of 0 to 0 with
        // value 0. While a job runs, the maximum is 10 instead.
        QVERIFY(!jobs->busyTimer->isActive());
        QCOMPARE(w->loadBar->maximum(), 0);
        QCOMPARE(w->loadBar->value(), 0);
    }

private slots:
    void init()
    {
        // A fresh window on test doubles for every test slot, so no state, message or timer
        // carries over from the previous test.
        e = std::make_unique<EditorOnDoubles>();
        w = &e->w;
        jobs = &w->jobs();
    }
    // Destroying the doubles also ends any job still running, such as the stalled runs some tests
    // leave behind.
    void cleanup() { e.reset(); }

    // ---- LRC AutoCheck ----

    void autoCheckResult_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        // A line without a tag gets "[00:00]" in front of it.
        QTest::newRow("untagged lines") << "hello\r\nworld\r\n"
                                        << "[00:00]hello\r\n[00:00]world\r\n";
        // Lines that start with a readable tag keep their times.
        QTest::newRow("tagged lines stay") << "[00:01]hello\r\n[00:05]world\r\n"
                                           << "[00:01]hello\r\n[00:05]world\r\n";
        // An empty line is kept as it is and gets no tag.
        QTest::newRow("empty line stays") << "hello\r\n\r\nworld\r\n"
                                          << "[00:00]hello\r\n\r\n[00:00]world\r\n";
        // "[ab:cd]" is kept as words behind a new "[00:00]". "[00:01.50]" is written in whole
        // seconds by default. "[1 :30]z" comes through unchanged.
        QTest::newRow("longer tag forms") << "[ab:cd]x\r\n[00:01.50]y\r\n[1 :30]z\r\n"
                                          << "[00:00][ab:cd]x\r\n[00:01]y\r\n[1 :30]z\r\n";
        // Anything after the last CR LF is dropped: "b\rX" holds no CR LF, so only the line "a"
        // survives.
        QTest::newRow("tail after last CR LF") << "a\r\nb\rX"
                                               << "[00:00]a\r\n";
        // A CR just before the CR LF is removed, so "a\r\r\n" gives "[00:00]a\r\n".
        QTest::newRow("lone CR at line end") << "a\r\r\nb\r\n"
                                             << "[00:00]a\r\n[00:00]b\r\n";
        // A lone LF inside a line is removed, joining "first" and "with LF" into one line.
        QTest::newRow("lone LF in first line") << "first\nwith LF\r\nsecond\r\n"
                                               << "[00:00]firstwith LF\r\n[00:00]second\r\n";
        // A single CR LF stays one empty, untagged line.
        QTest::newRow("CR LF alone") << "\r\n"
                                     << "\r\n";
    }
    void autoCheckResult()
    {
        QFETCH(QString, input);
        QFETCH(QString, result);
        setText(input);
        // The status starts as Recognised, so that the check further down shows a finished
        // conversion moving it to Changed.
        state().textStatus = editor::TextStatus::Recognised;
        w->autoCheckButton->click();
        runAutoCheck();

        QCOMPARE(w->textBox->lyricText(), result);
        QCOMPARE(state().normalisedText, result);
        // The input is let go; workCopy takes the result when asked for it.
        QVERIFY(state().workCopy.isNull());
        // Fills workCopy from the editor's current text.
        w->documents().syncWorkCopy();
        QCOMPARE(state().workCopy, result);
        // Test and Transfer stay off after the conversion even though the text had been recognised
        // before it.
        QCOMPARE(e->enabledCommands(), AllButTestAndTransfer);
        QVERIFY(!w->autoCheckButton->isChecked());
        QVERIFY(w->autoCheckButton->isEnabled());
        QVERIFY(w->textBox->isEnabled());
        QVERIFY(!jobs->autoCheckTimer->isActive());
        verifyIdleBar();
        QCOMPARE(state().textStatus, editor::TextStatus::Changed);
        QVERIFY(!w->testAction->isEnabled());
        QVERIFY(!w->transferAction->isEnabled());
        QVERIFY(e->messages.shown.isEmpty());

        // The conversion is one step of the undo history.
        w->textBox->setFocus();
        QTest::keyClick(w->textBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->textBox->lyricText(), input);
        // Ctrl+Shift+Z redoes, and brings the whole converted text back in one step.
        QTest::keyClick(w->textBox, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->textBox->lyricText(), result);
    }

    // The tags are written as the Hundredths item says, chosen as a user
    // does; the status bar stays quiet when every tag was read.
    void autoCheckWritesTheChosenPrecision_data()
    {
        QTest::addColumn<bool>("hundredths");
        QTest::addColumn<QString>("result");
        // Each tag of "[00:12.00][00:03.25]B" becomes its own line. In the output 00:03 comes
        // before 00:12, although the input names 00:12 first.
        const char* seconds = "[00:01]A\r\n[00:03]B\r\n[00:12]B\r\n";
        // With Hundredths chosen, 1.50 s is written "[00:01.50]". In seconds mode the same tag
        // gives "[00:01]", so the hundredths are dropped rather than rounded up.
        const char* hundredths = "[00:01.50]A\r\n[00:03.25]B\r\n[00:12.00]B\r\n";
        QTest::newRow("seconds") << false << seconds;
        QTest::newRow("hundredths") << true << hundredths;
    }
    void autoCheckWritesTheChosenPrecision()
    {
        QFETCH(bool, hundredths);
        QFETCH(QString, result);
        // Seconds precision is what the window starts with, so only the hundredths row triggers
        // the menu item.
        if (hundredths)
            w->hundredthsAction->trigger();
        setText(QStringLiteral("[00:01.50]A\r\n[00:12.00][00:03.25]B\r\n"));
        w->autoCheckButton->click();
        runAutoCheck();
        QCOMPARE(w->textBox->lyricText(), result);
        QVERIFY(w->statusBar->notePanel()->isHidden());
        QVERIFY(e->messages.shown.isEmpty());
    }

    // The first tag that could not be read is named in the status bar, in
    // the language of the messages; its line is kept as words.
    void autoCheckNamesTheFirstBadTag_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("note"); // empty: none shown
        // An empty language selects English.
        QTest::newRow("English") << ""
                                 << "Tag not read, left as text: [00:60.00]";
        QTest::newRow("Italian") << "Italian"
                                 << "Tag non letto, lasciato come testo: [00:60.00]";
        // Any language other than English or Italian gets no note at all. The conversion itself is
        // unchanged.
        QTest::newRow("neither") << "German"
                                 << "";
    }
    void autoCheckNamesTheFirstBadTag()
    {
        QFETCH(QString, lang);
        QFETCH(QString, note);
        e->setLang(lang);
        // Both "[00:60.00]" and "[1:5]" come back as words behind "[00:00]", but the note names
        // only the first of them.
        setText(QStringLiteral("[00:60.00]x\r\n[00:02]y\r\n[1:5]z\r\n"));
        w->autoCheckButton->click();
        runAutoCheck();
        QCOMPARE(w->textBox->lyricText(),
                 QStringLiteral("[00:00][00:60.00]x\r\n[00:02]y\r\n[00:00][1:5]z\r\n"));
        // The note panel is visible exactly when a note text is expected.
        QCOMPARE(!w->statusBar->notePanel()->isHidden(), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(w->statusBar->notePanel()->text(), note);
        QVERIFY(e->messages.shown.isEmpty());
    }

    void autoCheckLocksAndKeepsFieldsInStep()
    {
        setText(QStringLiteral("one\r\n[00:02]two\r\n\r\n"));
        // A leftover value, to show that a new run clears normalisedText when it starts.
        state().normalisedText = QStringLiteral("old");
        // One line per tick: each autoCheckTick below adds exactly one line to normalisedText.
        jobs->setSlice(0, 1);
        w->autoCheckButton->click();

        QVERIFY(w->autoCheckButton->isChecked());
        QVERIFY(w->autoCheckButton->isEnabled()); // a second click cancels
        // While AutoCheck runs, every command is disabled. Only the toggle itself stays usable.
        QVERIFY(e->enabledCommands().isEmpty());
        QVERIFY(!w->textBox->isEnabled());
        QVERIFY(jobs->autoCheckTimer->isActive());
        QVERIFY(jobs->busyTimer->isActive());
        // A range of 10 is the busy animation's range; its value counts 0 to 9, as
        // loadingAnimation checks.
        QCOMPARE(w->loadBar->maximum(), 10);
        QCOMPARE(state().normalisedText, QString());
        // workCopy holds the text as it was when the run started.
        QCOMPARE(state().workCopy, QStringLiteral("one\r\n[00:02]two\r\n\r\n"));

        jobs->autoCheckTick();
        QCOMPARE(state().normalisedText, QStringLiteral("[00:00]one\r\n"));
        jobs->autoCheckTick();
        QCOMPARE(state().normalisedText, QStringLiteral("[00:00]one\r\n[00:02]two\r\n"));
        QVERIFY(e->enabledCommands().isEmpty());
        // The empty third line is still to come, so the step timer keeps running and the lock
        // holds.
        QVERIFY(jobs->autoCheckTimer->isActive());
    }

    void autoCheckCancel()
    {
        const QString text = manyLines(50);
        setText(text);
        // Enabled by hand to show that cancelling leaves Test and Transfer off, as
        // OffActionCommands lists.
        w->testButton->setEnabled(true);
        w->transferButton->setEnabled(true);
        jobs->setSlice(0, 1);
        w->autoCheckButton->click();
        jobs->autoCheckTick();
        jobs->autoCheckTick();
        w->autoCheckButton->click();
        // A much larger slice, so that a tick still acting after the cancel would change the text
        // visibly.
        jobs->setSlice(8, 256);
        jobs->autoCheckTick(); // a late tick changes nothing

        QVERIFY(!w->autoCheckButton->isChecked());
        QVERIFY(!jobs->autoCheckTimer->isActive());
        verifyIdleBar();
        // After a cancel, the editor keeps the text from before the run; lines already converted
        // are dropped.
        QCOMPARE(w->textBox->lyricText(), text);
        QCOMPARE(e->enabledCommands(), OffActionCommands);
        QVERIFY(w->textBox->isEnabled());
        // A new run starts again from the top.
        w->autoCheckButton->click();
        // normalisedText is cleared again, so the second run does not continue the first.
        QCOMPARE(state().normalisedText, QString());
    }

    // Putting a long result into the editor takes a while, and a click on
    // the toggle made meanwhile waits in the queue until the run is over.
    // It must be dropped: a second run never starts by itself.
    void clickDuringResultIsDropped()
    {
        setText(manyLines(50));
        // Centre of the toggle in its own coordinates, where the synthetic press and release land.
        const QPointF at = QRectF(w->autoCheckButton->rect()).center();
        const auto clickQueued = [&] {
            // The events are posted, not sent. They only reach the button once processEvents runs,
            // as a real click made during a long update would.
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    w->autoCheckButton,
                    new QMouseEvent(type, at, w->autoCheckButton->mapToGlobal(at), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                     : Qt::NoButton,
                                    Qt::NoModifier));
            }
        };
        // Every change of the editor text while the result is written in queues another click. The
        // clicks pile up during the run's final step.
        QMetaObject::Connection fill =
            connect(w, &EditorWindow::editorTextChanged, this, [&] { clickQueued(); });
        w->autoCheckButton->click();
        QVERIFY(jobs->autoCheckRunning());
        runAutoCheck();
        // Disconnected before the queue is processed, so delivering the queued clicks cannot queue
        // more of them.
        disconnect(fill);
        // Delivers the queued clicks. Had any been acted on, a new run would be under way and
        // autoCheckRunning would be true.
        QCoreApplication::processEvents();

        QVERIFY(w->textBox->lyricText().startsWith(QStringLiteral("[00:00]line 0\r\n")));
        QVERIFY(!jobs->autoCheckRunning());
        QVERIFY(!w->autoCheckButton->isChecked());
        QVERIFY(!jobs->autoCheckTimer->isActive());
        QVERIFY(!jobs->busyTimer->isActive());
        QCOMPARE(e->enabledCommands(), AllButTestAndTransfer);
        QVERIFY(w->autoCheckButton->isEnabled());

        // A click queued while the run goes on cancels it.
        jobs->setSlice(0, 1);
        // Starts a second run over the text already converted, one line per tick.
        w->autoCheckButton->click();
        jobs->autoCheckTick();
        // This time the click waits in the queue while a run is still in progress.
        clickQueued();
        QCoreApplication::processEvents();
        QVERIFY(!jobs->autoCheckRunning());
        // The editor still holds the first run's result, unchanged by the cancelled second run.
        QVERIFY(w->textBox->lyricText().startsWith(QStringLiteral("[00:00]line 0\r\n")));
        QCOMPARE(e->enabledCommands(), OffActionCommands);
    }

    void autoCheckRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no line break") << "abc";
        // Texts ending in a bare LF or a bare CR are refused just like a text with no line break
        // at all.
        QTest::newRow("ends in LF") << "abc\n";
        QTest::newRow("ends in CR") << "abc\r";
        QTest::newRow("one character") << "x";
    }
    void autoCheckRefused()
    {
        QFETCH(QString, text);
        setText(text);
        // Both are enabled by hand to show that a refusal turns them off.
        w->attachButton->setEnabled(true);
        w->recognizeButton->setEnabled(true);
        // The refusal happens within the click itself: the warning is already shown without any
        // tick.
        w->autoCheckButton->click();

        QCOMPARE(e->messages.shown.size(), 1);
        QCOMPARE(e->messages.last().text, NotStandardEn);
        QVERIFY(!w->autoCheckButton->isChecked());
        QVERIFY(!w->attachButton->isEnabled());
        QVERIFY(!w->recognizeButton->isEnabled());
        QVERIFY(!jobs->autoCheckTimer->isActive());
        verifyIdleBar();
        QCOMPARE(w->textBox->lyricText(), text);
        QCOMPARE(e->enabledCommands(), OffActionCommands);
    }

    // A text that passes the final-line-break test but holds no CR LF can
    // never finish: it stays locked and animated until the toggle goes off.
    void autoCheckStallsUntilCancelled()
    {
        const QString text = QStringLiteral("abc\rX");
        setText(text);
        w->autoCheckButton->click();
        // Five ticks are enough to show that the run makes no progress.
        for (int i = 0; i < 5; ++i)
            jobs->autoCheckTick();

        QVERIFY(w->autoCheckButton->isChecked());
        QVERIFY(e->enabledCommands().isEmpty());
        QVERIFY(!w->textBox->isEnabled());
        QVERIFY(jobs->busyTimer->isActive());
        QCOMPARE(w->textBox->lyricText(), text);
        QVERIFY(!jobs->autoCheckTimer->isActive()); // nothing left to step

        // The second click on the toggle is the only way out of the stall.
        w->autoCheckButton->click();
        QVERIFY(!w->autoCheckButton->isChecked());
        QCOMPARE(w->textBox->lyricText(), text);
        QCOMPARE(e->enabledCommands(), OffActionCommands);
        verifyIdleBar();
    }

    void autoCheckOnItsOwnTimers()
    {
        // Two thousand lines on the real timers. QTRY_VERIFY spins the event loop until the toggle
        // goes off, or fails after its default timeout.
        setText(manyLines(2000));
        w->autoCheckButton->click();
        QTRY_VERIFY(!w->autoCheckButton->isChecked());
        QVERIFY(w->textBox->lyricText().startsWith(QStringLiteral("[00:00]line 0\r\n")));
        QCOMPARE(e->enabledCommands(), AllButTestAndTransfer);
    }

    void stopNormaliserOnlyStopsTheSteps()
    {
        setText(manyLines(10));
        jobs->setSlice(0, 1);
        w->autoCheckButton->click();
        // Stops only the step timer. The toggle, the animation and the command lock all stay as
        // they were.
        jobs->stopNormaliser();
        QVERIFY(!jobs->autoCheckTimer->isActive());
        QVERIFY(w->autoCheckButton->isChecked());
        QVERIFY(jobs->busyTimer->isActive());
        QVERIFY(e->enabledCommands().isEmpty());
    }

    // ---- Recognize Text ----

    void recognizeCompleted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("songAttached");
        QTest::addColumn<lrc::LyricSheet>("sheet");
        // Builds a timed tag from whole seconds, stored in milliseconds: at(5) holds 5000.
        const auto at = [](qint64 s) {
            return std::optional<lrc::TagTime>(lrc::TagTime{s * 1000});
        };
        QTest::newRow("two lines, no audio")
            << "[00:01]A\r\n[00:05]B\r\n"
            << false << lrc::LyricSheet{{at(1), "A"}, {at(5), "B"}};
        QTest::newRow("two lines, audio attached")
            << "[00:01]A\r\n[00:05]B\r\n"
            << true << lrc::LyricSheet{{at(1), "A"}, {at(5), "B"}};
        // An empty line is kept in the sheet with no time ({}) and empty words.
        QTest::newRow("empty line kept untimed")
            << "[00:01]Hello\r\n\r\n[00:05]World\r\n"
            << true << lrc::LyricSheet{{at(1), "Hello"}, {{}, ""}, {at(5), "World"}};
        // "[00:0]" is not taken as a time, so the line becomes one untimed entry holding "[00:0]"
        // as its words.
        QTest::newRow("cut short at a CR") << "[00:0]\r\n"
                                           << true << lrc::LyricSheet{{{}, "[00:0]"}};
        QTest::newRow("empty first line") << "\r\n[00:01]A\r\n"
                                          << true << lrc::LyricSheet{{{}, ""}, {at(1), "A"}};
        // An empty text gives an empty sheet and no warning; the check further down confirms that
        // nothing was shown.
        QTest::newRow("empty text") << "" << true << lrc::LyricSheet{};
        // The identification line "[ar:Me]" is kept untimed as words. "[00:01.50]" gives 1500 ms
        // with Hundredths precision.
        QTest::newRow("hundredths and an identification line")
            << "[ar:Me]\r\n[00:01.50]A\r\n[00:05]B\r\n"
            << true
            << lrc::LyricSheet{{{}, "[ar:Me]"},
                               {lrc::TagTime{1500, lrc::TagPrecision::Hundredths}, "A"},
                               {at(5), "B"}};
    }
    void recognizeCompleted()
    {
        QFETCH(QString, text);
        QFETCH(bool, songAttached);
        QFETCH(lrc::LyricSheet, sheet);
        setText(text);
        if (songAttached)
            state().song = lrc::songOf(QStringLiteral("/music/song.mp3"));
        // The status starts as Changed, so the move to Recognised shows that the pass completed.
        state().textStatus = editor::TextStatus::Changed;
        recognize();
        runRecognizer();

        QCOMPARE(state().sheet, sheet);
        QCOMPARE(state().textStatus, editor::TextStatus::Recognised);
        const bool open = songAttached;
        QStringList expected = AllButTestAndTransfer;
        // Test and Transfer, both the commands and the menu actions, are turned on only when a
        // song is attached.
        if (open)
            expected =
                commandNames({C::Save, C::Open, C::Exit, C::New, C::Attach, C::Transfer, C::Info,
                              C::Clear, C::Test, C::Recognize, C::Minimize, C::Language});
        QCOMPARE(e->enabledCommands(), expected);
        QCOMPARE(w->testAction->isEnabled(), open);
        QCOMPARE(w->transferAction->isEnabled(), open);
        QVERIFY(w->autoCheckButton->isEnabled());
        QVERIFY(w->textBox->isEnabled());
        QVERIFY(!jobs->recogniserTimer->isActive());
        verifyIdleBar();
        QVERIFY(e->messages.shown.isEmpty());
    }

    void recognizeRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no final line break") << "[00:01]A" << NotStandardEn;
        QTest::newRow("untagged line") << "hello\r\n" << WrongFormatEn;
        // A single decimal digit, as in "[00:01.5]", is refused as the wrong format.
        QTest::newRow("tenths") << "[00:01.5]A\r\n" << WrongFormatEn;
        // A bracket in the middle of a line's words is also refused, even though every line starts
        // with a valid tag.
        QTest::newRow("bracket inside a line") << "[00:01]A [x] B\r\n[00:05]C\r\n" << WrongFormatEn;
    }
    void recognizeRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        setText(text);
        state().textStatus = editor::TextStatus::Changed;
        state().song = lrc::songOf(QStringLiteral("/music/song.mp3"));
        // An old sheet, to show that a refusal leaves the sheet empty rather than keeping it.
        state().sheet = {{lrc::TagTime{1000}, QStringLiteral("old")}};
        // While the warning is open no further tick may come.
        bool scanningWhileShown = true;
        e->messages.onShow([&](const platform::Message&) {
            scanningWhileShown = jobs->recogniserTimer->isActive();
        });
        recognize();
        runRecognizer();
        jobs->recogniserTick(); // a late tick shows nothing more

        QVERIFY(!scanningWhileShown);
        QCOMPARE(e->messages.shown.size(), 1);
        QCOMPARE(e->messages.last().text, message);
        // The title is the same whichever language the text is in, as warningFollowsLang also
        // checks.
        QCOMPARE(e->messages.last().title, QStringLiteral("File non standard"));
        QCOMPARE(e->messages.last().icon, MessageIcon::Warning);
        QCOMPARE(state().textStatus, editor::TextStatus::Changed);
        QVERIFY(state().sheet.isEmpty()); // nothing of the text before is shown
        QCOMPARE(e->enabledCommands(), AllButTestAndTransfer);
        QVERIFY(!w->testAction->isEnabled());
        QVERIFY(w->autoCheckButton->isEnabled());
        QVERIFY(w->textBox->isEnabled());
        QVERIFY(!jobs->recogniserTimer->isActive());
        verifyIdleBar();
    }

    void recognizeLocksWhileRunning_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu item, button disabled") << true;
    }
    void recognizeLocksWhileRunning()
    {
        QFETCH(bool, fromMenu);
        setText(QStringLiteral("[00:01]A\r\n[00:02]B\r\n[00:03]C\r\n"));
        state().sheet = {{lrc::TagTime{1000}, QStringLiteral("old")}};
        jobs->setSlice(0, 1);
        if (fromMenu) {
            // The menu item starts the job even while the button is disabled.
            w->recognizeButton->setEnabled(false);
            w->recognizeAction->setEnabled(true);
            w->recognizeAction->trigger();
        } else {
            recognize();
        }

        QVERIFY(e->enabledCommands().isEmpty());
        // Unlike during AutoCheck, the AutoCheck toggle is disabled while Recognize runs.
        QVERIFY(!w->autoCheckButton->isEnabled());
        QVERIFY(!w->textBox->isEnabled());
        QVERIFY(jobs->recogniserTimer->isActive());
        QVERIFY(jobs->busyTimer->isActive());
        QCOMPARE(w->loadBar->maximum(), 10);
        // The sheet is cleared as soon as the job starts.
        QVERIFY(state().sheet.isEmpty());

        jobs->recogniserTick();
        jobs->recogniserTick();
        QVERIFY(state().sheet.isEmpty()); // only a completed pass gives lines
        QVERIFY(e->enabledCommands().isEmpty());
        QVERIFY(jobs->recogniserTimer->isActive());
    }

    // The menu item could still be open when AutoCheck starts.
    void recognizeIgnoredWhileAutoCheckRuns()
    {
        setText(manyLines(10));
        jobs->setSlice(0, 1);
        w->autoCheckButton->click();
        // Enabled by hand, as if the menu had been opened before the lock. The trigger must still
        // be ignored while AutoCheck runs.
        w->recognizeAction->setEnabled(true);
        w->recognizeAction->trigger();
        QVERIFY(!jobs->recogniserTimer->isActive());
        QVERIFY(w->autoCheckButton->isChecked());
        QVERIFY(w->autoCheckButton->isEnabled());
        QVERIFY(jobs->autoCheckTimer->isActive());
    }

    void recognizeDuringDemonstration()
    {
        setText(QStringLiteral("[00:01]A\r\n"));
        // With the demonstration running, the sheet is still filled, but the status stays Loaded
        // and the window stays locked.
        state().demonstrationRunning = true;
        state().textStatus = editor::TextStatus::Loaded;
        state().song = lrc::songOf(QStringLiteral("/music/song.mp3"));
        recognize();
        runRecognizer();

        QCOMPARE(state().sheet, (lrc::LyricSheet{{lrc::TagTime{1000}, QStringLiteral("A")}}));
        QCOMPARE(state().textStatus, editor::TextStatus::Loaded);
        QVERIFY(e->enabledCommands().isEmpty());
        QVERIFY(!w->autoCheckButton->isEnabled());
        QVERIFY(!w->textBox->isEnabled());
        // Only the busy animation returns to idle when the pass finishes.
        verifyIdleBar();
    }

    void recognizeOnItsOwnTimers()
    {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("[00:%1]x\r\n").arg(i % 60, 2, 10, QLatin1Char('0'));
        setText(text);
        recognize();
        QTRY_VERIFY(!jobs->recogniserTimer->isActive());
        QCOMPARE(state().sheet.size(), 2000);
        QCOMPARE(state().textStatus, editor::TextStatus::Recognised);
    }

    // The welcome demonstration and the command-line start scan without
    // locking anything and wait for the busy animation to stop.
    void scanStartedByTheProgram()
    {
        setText(QStringLiteral("[00:01]A\r\n[00:05]B\r\n"));
        state().demonstrationRunning = true;
        const QStringList before = e->enabledCommands();
        // Called directly, without a button, the way the program starts a scan on its own.
        jobs->startScan();
        QVERIFY(jobs->busyTimer->isActive());
        QCOMPARE(w->loadBar->maximum(), 10);
        QCOMPARE(e->enabledCommands(), before);
        // The end of the animation marks the end of the scan.
        QTRY_VERIFY(!jobs->busyTimer->isActive());
        QCOMPARE(state().sheet, (lrc::LyricSheet{{lrc::TagTime{1000}, QStringLiteral("A")},
                                                 {lrc::TagTime{5000}, QStringLiteral("B")}}));
        QCOMPARE(e->enabledCommands(), before);
    }

    // ---- Both ----

    void warningFollowsLang_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("byRecognizer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("AutoCheck, English") << "" << false << "abc" << NotStandardEn;
        QTest::newRow("AutoCheck, Italian") << "Italian" << false << "abc" << NotStandardIt;
        // The language match is case-sensitive: "italian" gets a warning with an empty text, not
        // the Italian one.
        QTest::newRow("AutoCheck, other") << "italian" << false << "abc"
                                          << "";
        // "Recognize 1" is the missing final line break; "Recognize 2" is a text that ends
        // correctly but is in the wrong format.
        QTest::newRow("Recognize 1, Italian") << "Italian" << true << "abc" << NotStandardIt;
        QTest::newRow("Recognize 2, English") << "" << true << "abc\r\n" << WrongFormatEn;
        QTest::newRow("Recognize 2, Italian") << "Italian" << true << "abc\r\n" << WrongFormatIt;
        QTest::newRow("Recognize 2, other") << "French" << true << "abc\r\n"
                                            << "";
    }
    void warningFollowsLang()
    {
        QFETCH(QString, lang);
        QFETCH(bool, byRecognizer);
        QFETCH(QString, text);
        QFETCH(QString, message);
        e->setLang(lang);
        setText(text);
        if (byRecognizer) {
            recognize();
            runRecognizer();
        } else {
            // AutoCheck refuses within the click, so no ticks are run on this path.
            w->autoCheckButton->click();
        }
        QCOMPARE(e->messages.shown.size(), 1);
        // The full message is compared: its text, the fixed title, the Warning icon and a single
        // Ok button.
        const platform::Message expected{message, QStringLiteral("File non standard"),
                                         MessageIcon::Warning, platform::MessageButtons::Ok};
        QCOMPARE(e->messages.last(), expected);
    }

    // On its own timer the animation loops while a job is under way.
    void loadingLoopsOnItsOwn()
    {
        QList<int> written;
        connect(w->loadBar, &ProgressBar::valueChanged, this, [&](int value) { written << value; });
        setText(QStringLiteral("abc\rX")); // stalls until cancelled
        w->autoCheckButton->click();
        // The run stalls, so the animation timer keeps writing values until at least twelve have
        // been recorded.
        QTRY_VERIFY(written.size() >= 12);
        // The bar counts 0 to 9, then writes 0 twice at the wrap before counting up again.
        QCOMPARE(written.first(12), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
        // Turns the toggle off, so the stalled run does not keep the animation going after the
        // test.
        w->autoCheckButton->click();
    }

    // The bar's value follows the busy step 0..9 and starts over; the step
    // goes on from where the last run left it.
    void loadingAnimation()
    {
        QList<int> written;
        connect(w->loadBar, &ProgressBar::valueChanged, this, [&](int value) { written << value; });
        setText(manyLines(20));
        // One line per tick, so twenty lines keep the run going for all twelve animation ticks.
        jobs->setSlice(0, 1);
        w->autoCheckButton->click();
        for (int i = 0; i < 12; ++i)
            jobs->loadingTick();
        // The recorded values run 0 to 9, then 0 twice, then 1, which leaves busyStep at 2.
        QCOMPARE(written, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 1}));
        QCOMPARE(state().busyStep, 2);

        w->autoCheckButton->click(); // cancel: the bar goes back to 0 of 0
        written.clear();
        // A new job picks up the step where the cancelled run left it: its first tick writes 2 and
        // moves busyStep on to 3.
        recognize();
        jobs->loadingTick();
        QCOMPARE(written, QList<int>{2});
        QCOMPARE(state().busyStep, 3);
    }
};

// Builds the application and runs each private slot as a test, calling init before it and cleanup
// after it, and once per data row for the slots with a _data table.
QTEST_MAIN(TestTextJobs)
#include "test_textjobs.moc"
