// The lyric view (the text shown is the lyric text exactly, lone CR and LF
// as marks), and the status bar.

#include "editor/statusbar.h"
#include "editor/textbox/lyricedit.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/scriptedclock.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {
// The text boxes' loading ticks, on the event loop.
platform::QtTimers qtTimers;
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that the
// slot of the same name without that suffix reads through QFETCH.
class TestDocumentsView : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void typingNextToMarks_data();
    void typingNextToMarks();
    void undoBringsMarkBack();
    void copyAndPaste();
    void pasteFromElsewhere_data();
    void pasteFromElsewhere();
    void changeSignal();
    void capsLockPanel();
    void datePanel();
};

// Only CR followed by LF is a line break; a lone CR shows as U+2190 and a lone LF as U+2193.
// lyricText still tells a mark apart from a real arrow typed in the text, as the rows at the end
// show.
void TestDocumentsView::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // toPlainText: paragraphs as \n
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("CR LF lines") << "[00:01]a\r\n[00:02]b\r\n"
                                 << "[00:01]a\n[00:02]b\n";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\u2190b";
    QTest::newRow("lone LF") << "a\nb"
                             << "a\u2193b";
    QTest::newRow("LF CR is no break") << "a\n\rb"
                                       << "a\u2193\u2190b";
    // The first CR has no LF after it, so it is a lone mark, and the CR LF that follows is a
    // break: "a\r\r\nb" shows as a, mark, break, b.
    QTest::newRow("CR before CR LF") << "a\r\r\nb"
                                     << "a\u2190\nb";
    QTest::newRow("marks at both ends") << "\ra\n"
                                        << "\u2190a\u2193";
    QTest::newRow("real mark characters") << "a\u2190\u2193b\r\n"
                                          << "a\u2190\u2193b\n";
    // A real arrow and a mark look the same on screen, yet lyricText must give back the real
    // arrows as arrows and the marks as CR and LF.
    QTest::newRow("real and stand-in side by side") << "\u2190\r\u2193\n"
                                                    << "\u2190\u2190\u2193\u2193";
    QTest::newRow("paragraph separators") << "a\u2028b\u2029c"
                                          << "a\u00B6b\u00B6c";
    QTest::newRow("no-break space and tab") << "a\u00A0\tb"
                                            << "a\u00A0\tb";
}

void TestDocumentsView::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    LyricEdit edit(qtTimers);
    // Setting another text first checks that setLyricText replaces the whole content and any marks
    // left from before, rather than adding to them.
    edit.setLyricText(QStringLiteral("something else"));
    edit.setLyricText(text);
    QCOMPARE(edit.lyricText(), text);
    // toRawText keeps U+2029 for each block break and U+00A0 as it is, where toPlainText would
    // turn a no-break space into a plain space and hide what the no-break space row checks.
    QString plain = edit.document()->toRawText();
    plain.replace(QChar::ParagraphSeparator, u'\n');
    QCOMPARE(plain, shown);
    QCOMPARE(edit.isEmpty(), text.isEmpty());

    // The same after an unrelated edit, when the text is built afresh.
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End puts the cursor at the end of the document, so z goes last. lyricText is then read
    // from the edited document, so every mark must map back to its own CR or LF. For the empty row
    // the result is just "z".
    QTest::keyClicks(&edit, QStringLiteral("z"));
    QCOMPARE(edit.lyricText(), text + u'z');
}

// Positions count each mark as one character: in "a\rb", shown as a, mark, b, position 2 is just
// after the mark.
void TestDocumentsView::typingNextToMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys"); // "\n" presses Enter, "^" Shift+Enter
    QTest::addColumn<QString>("result");
    QTest::newRow("after a CR mark") << "a\rb" << 2 << "x"
                                     << "a\rxb";
    // Typing the arrow character itself after an LF mark must give a real U+2193, not a second LF.
    QTest::newRow("after an LF mark, a mark look-alike") << "a\nb" << 2 << "\u2193"
                                                         << "a\n\u2193b";
    QTest::newRow("before a mark") << "a\rb" << 1 << "x"
                                   << "ax\rb";
    // Enter inserts CR LF, and Shift+Enter does the same instead of some other kind of break.
    QTest::newRow("Enter") << "ab" << 1 << "\n"
                           << "a\r\nb";
    QTest::newRow("Shift+Enter is Enter too") << "ab" << 1 << "^"
                                              << "a\r\nb";
    // Position 2 is the end of "a\r", after the mark; Enter then c gives the lone CR, then CR LF,
    // then c.
    QTest::newRow("Enter after a mark") << "a\r" << 2 << "\nc"
                                        << "a\r\r\nc";
}

void TestDocumentsView::typingNextToMarks()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
    for (const QChar key : keys) {
        if (key == u'\n')
            QTest::keyClick(&edit, Qt::Key_Return);
        else if (key == u'^')
            QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        else {
            // Only a key press with text and no key code is sent, so any character, arrows
            // included, can be typed the way an input method would type it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QApplication::sendEvent(&edit, &press);
        }
    }
    QCOMPARE(edit.lyricText(), result);
}

// Backspace at position 2 deletes the CR mark, and Ctrl+Z must restore it as a lone CR, not as an
// arrow character.
void TestDocumentsView::undoBringsMarkBack()
{
    LyricEdit edit(qtTimers);
    edit.setLyricText(QStringLiteral("a\rb"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.lyricText(), QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.lyricText(), QStringLiteral("a\rb"));
}

void TestDocumentsView::copyAndPaste()
{
    // Lone CR, CR LF, lone LF and a real arrow before a break all in one text, so the copy must
    // carry what each character is and not only what the screen shows.
    const QString text = QStringLiteral("[00:01]a\rb\r\nc\n\u2190\r\n");
    LyricEdit from(qtTimers);
    from.setLyricText(text);
    QTest::keySequence(&from, QKeySequence::SelectAll);
    QTest::keySequence(&from, QKeySequence::Copy);
    LyricEdit to(qtTimers);
    to.setLyricText(QStringLiteral("X"));
    QTest::keySequence(&to, QKeySequence::SelectAll);
    // Select All before Paste makes the paste replace the "X" instead of being inserted next to
    // it.
    QTest::keySequence(&to, QKeySequence::Paste);
    QCOMPARE(to.lyricText(), text);
    // Typing after a pasted mark types a plain character.
    QTest::keyClicks(&to, QStringLiteral("z"));
    // After the paste the cursor sits at the end, just after the last CR LF, so z is appended as a
    // plain character.
    QCOMPARE(to.lyricText(), text + u'z');
}

void TestDocumentsView::pasteFromElsewhere_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    // When the plain text on the clipboard has no CR LF, each LF becomes CR LF. Once it has a CR
    // LF, a lone LF stays a lone LF, as the mixed row shows.
    QTest::newRow("bare LF lines") << "a\nb\n"
                                   << "a\r\nb\r\n";
    QTest::newRow("CR LF lines") << "a\r\nb"
                                 << "a\r\nb";
    QTest::newRow("mixed: lone LF kept") << "a\r\nb\nc"
                                         << "a\r\nb\nc";
}

void TestDocumentsView::pasteFromElsewhere()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    auto* data = new QMimeData;
    data->setText(clipboard);
    // The clipboard takes ownership of the QMimeData, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    LyricEdit edit(qtTimers);
    // The edit is new and empty, so the result is just the converted clipboard text.
    edit.paste();
    QCOMPARE(edit.lyricText(), result);
}

void TestDocumentsView::changeSignal()
{
    LyricEdit edit(qtTimers);
    QSignalSpy changed(&edit, &LyricEdit::lyricTextChanged);
    edit.setLyricText(QStringLiteral("a\rb"));
    edit.setLyricText(QStringLiteral("a\rb")); // every assignment is a change
    // Two assignments of the same text give two signals: there is no check for equal text.
    QCOMPARE(changed.count(), 2);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("c"));
    // Typing one character gives exactly one more signal.
    QCOMPARE(changed.count(), 3);
    // Moving the cursor or selecting changes nothing.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Home);
    QCOMPARE(changed.count(), 3);
}

void TestDocumentsView::capsLockPanel()
{
    platform::testing::FakeClock clock;
    platform::testing::ScriptedClock timers;
    platform::testing::FakeCapsLock capsLock;
    StatusBar bar(clock, capsLock, timers);
    QWidget target;
    // Panel 4 always holds this label; whether caps lock is on shows only through capsLockShown
    // and the panel being enabled.
    QCOMPARE(bar.panel(4)->text(), QStringLiteral("BLOC MAIUSC"));
    QVERIFY(!bar.capsLockShown()); // no desktop to ask here: off
    // A key event carries the keyboard's lock state.
    QKeyEvent locked(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 97, 0x2, QStringLiteral("A"));
    // target is a plain widget not tied to the bar, so the bar must learn of key events sent
    // anywhere in the application. The press and the release differ in their native modifiers, and
    // that flips the shown state.
    QApplication::sendEvent(&target, &locked);
    QVERIFY(bar.capsLockShown());
    QVERIFY(bar.panel(4)->isEnabled());
    QKeyEvent unlocked(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 97, 0x0,
                       QStringLiteral("a"));
    QApplication::sendEvent(&target, &unlocked);
    QVERIFY(!bar.capsLockShown());

    // Where the desktop can tell, a bar starts with what it says.
    capsLock.on = true;
    // Only a bar built after the fake desktop reports the lock on starts shown; the bar built
    // earlier keeps its own state.
    const StatusBar lockedBar(clock, capsLock, timers);
    QVERIFY(lockedBar.capsLockShown());
}

void TestDocumentsView::datePanel()
{
    platform::testing::FakeClock clock;
    platform::testing::ScriptedClock timers;
    platform::testing::FakeCapsLock capsLock;
    clock.time = QDateTime(QDate(2005, 9, 17), QTime(12, 0));
    StatusBar bar(clock, capsLock, timers);
    // The date panel shows day/month/year from the clock it was given, with two-digit day and
    // month.
    QCOMPARE(bar.panel(5)->text(), QStringLiteral("17/09/2005"));
    // 12 h × 3,600 s × 1,000 ms = 43,200,000 ms from noon to midnight. The bounds allow 5 s early
    // and 2 s late.
    const qint64 toMidnight = 12 * 3600 * 1000;
    // Waits for the next day, not polling.
    QVERIFY(bar.msecsToDateChange() > toMidnight - 5000);
    QVERIFY(bar.msecsToDateChange() <= toMidnight + 2000); // a second late, to a whole second

    // Half a second before midnight, then the new day.
    clock.time = QDateTime(QDate(2005, 9, 17), QTime(23, 59, 59, 500));
    bar.showTodayAndWaitForMidnight();
    // Still the 17th: the panel changes only on the call made after midnight.
    QCOMPARE(bar.panel(5)->text(), QStringLiteral("17/09/2005"));
    QVERIFY(bar.msecsToDateChange() > 1000);
    QVERIFY(bar.msecsToDateChange() <= 2500); // to a whole second
    clock.time = QDateTime(QDate(2005, 9, 18), QTime(0, 0, 1));
    // At 00:00:01 on the 18th the call shows the new date.
    bar.showTodayAndWaitForMidnight();
    QCOMPARE(bar.panel(5)->text(), QStringLiteral("18/09/2005"));
    // The other panels hold fixed text, and panel 3 is empty.
    QCOMPARE(bar.panel(1)->text(), QStringLiteral("LRC"));
    QCOMPARE(bar.panel(2)->text(), QStringLiteral("MP3-WMA"));
    QCOMPARE(bar.panel(3)->text(), QString());
}

QTEST_MAIN(TestDocumentsView)
#include "test_documents_view.moc"
