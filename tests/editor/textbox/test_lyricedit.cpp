// The lyric text box with any text: every text comes back exactly after
// loading, copy, paste, undo and redo; long lines are shown in rows that
// edit like one line; a large text goes in slices while the window stays
// usable, and Open shows how far it has got on the progress bar.

#include "editor/documents/documentcommands.h"
#include "editor/editorservices.h"
#include "editor/mainwindow.h"
#include "editor/textbox/lyricdocument.h"
#include "editor/textbox/lyricedit.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakes.h"
#include "platform/testing/faketrayicon.h"
#include "tests/editor/editordoubles.h"
#include "widgets/progressbar.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

using lyricdocument::RowLength;

namespace {

// The standalone text boxes' loading ticks, on the event loop.
platform::QtTimers qtTimers;

const QString CrLf = QStringLiteral("\r\n");

// Lines of lyrics with a lone CR, a lone LF and an empty line here and
// there, until the text has at least the given length.
QString lyrics(qsizetype length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QStringLiteral("[%1:%2]Sing along with line %3")
                    .arg(i / 60 % 100, 2, 10, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i);
        if (i % 97 == 0)
            text += u'\r';
        if (i % 89 == 0)
            text += u'\n';
        text += CrLf;
        if (i % 20 == 19)
            text += CrLf;
    }
    return text;
}

// Loads text and gives back the text box's whole document as lyric text,
// read through a copy of everything.
QString copiedBack(LyricEdit& edit)
{
    QGuiApplication::clipboard()->clear();
    edit.selectAll();
    edit.copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

void placeCursor(LyricEdit& edit, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
}

// Loads text, copies all of it, pastes it into the middle of another text,
// and takes the paste back and forth.
void checkExact(const QString& text)
{
    LyricEdit from(qtTimers);
    from.setLyricText(text);
    QCOMPARE(from.lyricText(), text);
    from.finishLoading();
    QCOMPARE(copiedBack(from), text);

    LyricEdit to(qtTimers);
    to.setLyricText(QStringLiteral("ab\r\ncd"));
    placeCursor(to, 2);
    to.paste();
    const QString pasted = QStringLiteral("ab") + text + QStringLiteral("\r\ncd");
    QCOMPARE(to.lyricText(), pasted);
    QCOMPARE(copiedBack(to), pasted);
    to.undo();
    QCOMPARE(to.lyricText(), QStringLiteral("ab\r\ncd"));
    to.redo();
    QCOMPARE(to.lyricText(), pasted);
}

} // namespace

class TestLyricEdit : public QObject {
    Q_OBJECT
private slots:
    void exactText_data();
    void exactText();
    void randomTexts();
    void rows_data();
    void rows();
    void editingRows_data();
    void editingRows();
    void largeTextGroupsLines();
    void lineRangesFindEveryLine_data();
    void lineRangesFindEveryLine();
    void tripleClickSelectsLine_data();
    void tripleClickSelectsLine();
    void loadsInSlices();
    void newTextDuringLoad();
    void openShowsProgress();
};

void TestLyricEdit::exactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("leading byte-order mark") << QStringLiteral("\uFEFF[00:01]a\r\n");
    QTest::newRow("byte-order mark alone") << QStringLiteral("\uFEFF");
    QTest::newRow("byte-order marks inside") << QStringLiteral("a\uFEFF\r\n\uFEFF\uFEFFb");
    QTest::newRow("NUL and object mark")
        << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b\uFFFCc"));
    QTest::newRow("lone surrogates")
        << QString(QChar(0xD800) + QStringLiteral("x") + QChar(0xDC00) + QChar(0xDBFF));
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F3A4 la\r\n");
    QTest::newRow("breaks and marks")
        << QStringLiteral("\r\n\r\r\n\n\u2028\u2029\uFDD0\uFDD1\u2190\u2193\u00B6\uFFFD\n\r");
    QTest::newRow("lone CR line ends") << QStringLiteral("[00:01]a\r[00:02]b\r[00:03]c\r");
    QTest::newRow("a line in rows") << QString(3 * RowLength + 5, u'x');
    QTest::newRow("rows of words") << QStringLiteral("la ").repeated(2000) + CrLf;
    QTest::newRow("large text") << lyrics(3 * lyricdocument::GroupFrom);
    QTest::newRow("large text, long lines") << lyrics(lyricdocument::GroupFrom)
                                                   + QString(5 * RowLength, u'y') + CrLf
                                                   + lyrics(lyricdocument::GroupFrom);
    QTest::newRow("large text without a line break")
        << QStringLiteral("[00:00]one long line ").repeated(20000);
}

void TestLyricEdit::exactText()
{
    QFETCH(QString, text);
    checkExact(text);
}

// Texts made of the pieces that the box treats in a special way, in every
// order.
void TestLyricEdit::randomTexts()
{
    const QStringList pieces = {
        QStringLiteral("a"),      QStringLiteral(" "),      QStringLiteral("\r\n"),
        QStringLiteral("\r"),     QStringLiteral("\n"),     QStringLiteral("\u2028"),
        QStringLiteral("\u2029"), QStringLiteral("\uFDD0"), QStringLiteral("\uFDD1"),
        QStringLiteral("\uFEFF"), QStringLiteral("\u2190"), QStringLiteral("\u00B6"),
        QStringLiteral("\uFFFC"), QString(QChar(0)),        QStringLiteral("\t"),
        QStringLiteral("\u00E9"), QString(QChar(0xD83C)),   QStringLiteral("\U0001F3A4"),
    };
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += pieces.at(random.bounded(pieces.size()));
        checkExact(text);
        if (QTest::currentTestFailed()) {
            qWarning() << "text:" << text;
            return;
        }
    }
}

// A line too long to lay out at every key is shown in rows, ending after a
// space where there is one near the row's end.
void TestLyricEdit::rows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("endsAtSpace");
    QTest::newRow("a short line") << QStringLiteral("[00:01]la la la\r\n") << 2 << false;
    QTest::newRow("a line of exactly a row") << QString(RowLength, u'x') + CrLf << 2 << false;
    QTest::newRow("one word of a megabyte") << QString(1 << 20, u'x') << 1024 << false;
    QTest::newRow("words") << QStringLiteral("la ").repeated(3000) << 10 << true;
}

void TestLyricEdit::rows()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(bool, endsAtSpace);
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    edit.finishLoading();
    QCOMPARE(edit.document()->blockCount(), rows);
    for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= RowLength);
        if (endsAtSpace && block.next().isValid())
            QVERIFY(block.text().endsWith(u' '));
    }
}

// A row break is no character: Backspace and Delete next to it take the
// character beyond it, Enter there makes a real line break, typing there
// types into the line, and undo brings back the text.
void TestLyricEdit::editingRows_data()
{
    const QString a = QString(RowLength, u'a');
    const QString b = QString(RowLength, u'b');
    const int secondRow = int(RowLength) + 1; // after the first row and its break
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("Backspace at a row's start")
        << secondRow << int(Qt::Key_Backspace) << QString() << a.chopped(1) + b;
    QTest::newRow("Delete at a row's end")
        << secondRow - 1 << int(Qt::Key_Delete) << QString() << a + b.sliced(1);
    QTest::newRow("Enter at a row's start")
        << secondRow << int(Qt::Key_Return) << QString() << a + CrLf + b;
    QTest::newRow("Enter inside a continued row")
        << secondRow + 10 << int(Qt::Key_Return) << QString()
        << a + b.first(10) + CrLf + b.sliced(10);
    QTest::newRow("typing at a row's start")
        << secondRow << 0 << QStringLiteral("x") << a + u'x' + b;
    QTest::newRow("typing at a row's end")
        << secondRow - 1 << 0 << QStringLiteral("x") << a + u'x' + b;
}

void TestLyricEdit::editingRows()
{
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    const QString text = QString(RowLength, u'a') + QString(RowLength, u'b');
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    QCOMPARE(edit.document()->blockCount(), 2);
    placeCursor(edit, position);
    if (key)
        QTest::keyClick(&edit, Qt::Key(key));
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.lyricText(), result);
    QCOMPARE(copiedBack(edit), result);
    edit.undo();
    QCOMPARE(edit.lyricText(), text);
    QCOMPARE(copiedBack(edit), text);
}

// A large text keeps several lines in a paragraph (a paragraph costs the
// document far more than a line), and the scroll bar still covers every
// line when the box is shown and resized.
void TestLyricEdit::largeTextGroupsLines()
{
    const int lines = 20000;
    const QString text = QStringLiteral("[00:00]la\r\n").repeated(lines);
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    edit.finishLoading();
    QVERIFY2(edit.document()->blockCount() <= lines / lyricdocument::GroupLines + 2,
             qPrintable(QString::number(edit.document()->blockCount())));
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.resize(400, 200);
    QCoreApplication::processEvents();
    QCOMPARE(edit.document()->lineCount(), lines + 1);
    QVERIFY(edit.verticalScrollBar()->maximum() > lines - 20);

    // Up and Down move by lines inside a paragraph.
    placeCursor(edit, 0);
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("!"));
    QCOMPARE(edit.lyricText().first(24), QStringLiteral("[00:00]la\r\n[00:00]la!\r\n["));
}

// However the text lies in paragraphs (rows of a long line, groups of lines
// in a long text, both), each line's range reads back exactly that line.
void TestLyricEdit::lineRangesFindEveryLine_data()
{
    QTest::addColumn<QString>("text");
    const QString longLine = QString(RowLength * 2 + 300, u'x');
    QTest::newRow("short lines") << "[00:01]a\r\n\r\n[00:02]b\r\nc";
    QTest::newRow("marks") << "[00:01]a\rb\r\n\n\r\n[00:02]\u2028c\r\n";
    QTest::newRow("a long line between short ones") << "a\r\n" + longLine + "\r\nb\r\nc\r\n";
    QTest::newRow("a grouped text") << lyrics(lyricdocument::GroupFrom + 5000);
    // Past a long line's rows, the next lines share its last row's paragraph.
    QTest::newRow("a grouped text with a long line")
        << lyrics(3000) + longLine + CrLf + lyrics(lyricdocument::GroupFrom);
}

void TestLyricEdit::lineRangesFindEveryLine()
{
    QFETCH(QString, text);
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    edit.finishLoading();
    const QList<lyricdocument::Range> ranges = lyricdocument::lineRanges(*edit.document());
    const QStringList lines = text.split(CrLf);
    QCOMPARE(ranges.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const lyricdocument::Range r = ranges[i];
        QCOMPARE(lyricdocument::read(*edit.document(), r.from, r.to), lines[i]);
        if (i + 1 < lines.size()) // and the line around it is the same line
            QCOMPARE(lyricdocument::lineAround(*edit.document(), r.from).from, r.from);
    }
}

// However the text lies in paragraphs, a triple click selects one line of
// it with its line break.
void TestLyricEdit::tripleClickSelectsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line"); // the line clicked, counted from 0 on screen
    QTest::addColumn<QString>("selected");
    QTest::newRow("a short text") << "[00:01]a\r\n[00:02]b\r\n[00:03]c" << 1 << "[00:02]b\r\n";
    QTest::newRow("a grouped text")
        << QStringLiteral("[00:00]la\r\n").repeated(20000) << 2 << "[00:00]la\r\n";
    const QString rows = QString(RowLength, u'a') + QString(RowLength, u'b');
    QTest::newRow("the second row of a line")
        << rows + CrLf + QStringLiteral("next") << 1 << rows + CrLf;
}

void TestLyricEdit::tripleClickSelectsLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, selected);
    LyricEdit edit(qtTimers);
    edit.setLyricText(text);
    edit.finishLoading();
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QPoint at(20,
                    edit.fontMetrics().lineSpacing() * line + edit.fontMetrics().height() / 2 + 4);
    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(lyricdocument::read(*edit.document(), edit.textCursor().selectionStart(),
                                 edit.textCursor().selectionEnd()),
             selected);
}

// A text larger than a slice: the box has the whole text at once, takes no
// typing while the rest goes in, and the event loop runs between slices.
void TestLyricEdit::loadsInSlices()
{
    const QString text = lyrics(2 * LyricEdit::LoadSlice + 1000);
    LyricEdit edit(qtTimers);
    edit.show();
    QSignalSpy progress(&edit, &LyricEdit::loadProgress);
    bool loopRan = false;
    bool loadingWhenLoopRan = false;
    QTimer::singleShot(0, &edit, [&] {
        loopRan = true;
        loadingWhenLoopRan = edit.isLoading();
    });
    edit.setLyricText(text);
    QVERIFY(edit.isLoading());
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.lyricText(), text);
    QVERIFY(!edit.isEmpty());
    QTest::keyClicks(&edit, QStringLiteral("typed too early"));
    QCOMPARE(edit.lyricText(), text);

    QTRY_VERIFY(!edit.isLoading());
    QVERIFY(loopRan && loadingWhenLoopRan);
    QVERIFY(progress.size() >= 3);
    int last = -1;
    for (const QList<QVariant>& report : progress) {
        QVERIFY(report.at(0).toInt() > last);
        last = report.at(0).toInt();
    }
    QCOMPARE(last, 100);
    QVERIFY(!edit.isReadOnly());
    QCOMPARE(copiedBack(edit), text);

    // Typing and its undo work once the text is in.
    placeCursor(edit, 0);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QCOMPARE(edit.lyricText(), u'x' + text);
    edit.undo();
    QCOMPARE(edit.lyricText(), text);
}

void TestLyricEdit::newTextDuringLoad()
{
    LyricEdit edit(qtTimers);
    edit.setLyricText(lyrics(2 * LyricEdit::LoadSlice + 1000));
    QVERIFY(edit.isLoading());
    edit.setLyricText(QStringLiteral("[00:01]short\r\n"));
    QVERIFY(!edit.isLoading());
    QVERIFY(!edit.isReadOnly());
    QCoreApplication::processEvents();
    QCOMPARE(copiedBack(edit), QStringLiteral("[00:01]short\r\n"));
}

// Open of a large file: the progress bar fills while the text goes in and
// is empty again, in its own style, when all of it is in.
void TestLyricEdit::openShowsProgress()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.lrc"));
    const QString text = lyrics(2 * LyricEdit::LoadSlice + 1000);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }
    EditorDoubles doubles;
    platform::LocalFileSystem files;
    EditorWindow w(doubles.services(files, folder.path()));
    w.show();
    const int style = w.loadBar->fillStyle();
    QList<int> shown; // the values of the filling bar
    connect(w.loadBar, &ProgressBar::valueChanged, this, [&](int value) {
        if (w.loadBar->fillStyle() == 0)
            shown.append(value);
    });
    bool loadingWhenOpened = false;
    connect(w.textBox, &LyricEdit::lyricTextChanged, this,
            [&] { loadingWhenOpened = w.textBox->isLoading(); });

    doubles.dialogs.answer(path);
    w.openButton->click();
    // A long read ends on a later tick.
    QVERIFY(doubles.waitMovingClock([&] { return !w.documents().isOpening(); }));
    QVERIFY(loadingWhenOpened);
    QCOMPARE(w.textBox->lyricText(), text);
    QVERIFY(doubles.waitMovingClock([&] { return !w.textBox->isLoading(); }));

    QVERIFY(doubles.messages.shown.isEmpty());
    QVERIFY(std::any_of(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 100; }));
    QCOMPARE(w.loadBar->maximum(), 0);
    QCOMPARE(w.loadBar->value(), 0);
    QCOMPARE(w.loadBar->fillStyle(), style);
    QCOMPARE(copiedBack(*w.textBox), text);
}

QTEST_MAIN(TestLyricEdit)
#include "test_lyricedit.moc"
