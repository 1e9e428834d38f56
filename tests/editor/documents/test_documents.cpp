// New, Open, Save, Clear, Info, Exit and the closing sequence of the editor:
// the window's state after each command, the messages in both languages,
// and the bytes every kind of save writes.

#include "../../support/hostilefiles.h"
#include "core/lyricrules.h"
#include "core/tagtime.h"
#include "tests/editor/test_documents_fixture.h"

#include "editor/documents/textjobs.h"
#include "editor/traycontrol.h"
#include "widgets/progressbar.h"

#include <QDirIterator>
#include <QHash>
#include <QSignalSpy>
#include <QTimer>

using platform::Message;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Two tagged lines, each already ending in CR LF; tests write it to song.lrc as Latin-1 bytes and
// compare what is read back against it.
const QString Song = QStringLiteral("[00:01]Hello\r\n[00:05]World\r\n");
// Template text handed to DocumentsEditor; rows that pass true as the second argument expect New
// to load exactly this.
const QString Template = QStringLiteral("[00:00]Template line\r\n");

// Turns each shown message into "title|text" and joins them with newlines, so a whole sequence is
// checked in one comparison. A question followed by a farewell gives "File not
// saved|...\nQuit|...", and no messages give an empty string.
QString messagesOf(const QList<Message>& shown)
{
    QStringList out;
    for (const Message& m : shown)
        out << m.title + u'|' + m.text;
    return out.join(u'\n');
}

} // namespace

// Each *_data slot supplies the rows for the slot of the same name. Every row builds a fresh
// DocumentsEditor, so no window state carries over from one row to the next.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void openRefused_data();
    void openRefused();
    void openSamePathAsTitle();
    void longRead_data();
    void longRead();
    void closingDuringLongRead();
    void saveBytes_data();
    void saveBytes();
    void saveDialogAndTitle();
    void saveCannotWrite_data();
    void saveCannotWrite();
    void saveTypedName_data();
    void saveTypedName();
    void dialogsStartFolder();
    void newKeepsTheProcessFolder();
    void offeredSave_data();
    void offeredSave();
    void backupRacedByAnotherEditor();
    void backupNeverInTheProgramFolder();
    void clearOnEmptyAsksNothing();
    void closing_data();
    void closing();
    void about();
    void changeRule();
    void shippedTemplate();
};

// Each step: "new", "open NAME", "type TEXT", "erase", "clear" (the
// not-saved question is answered No).
void TestDocuments::states_data()
{
    // withTemplate decides whether the editor gets Template, and whether the last check compares
    // the editor text with it.
    QTest::addColumn<bool>("withTemplate");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("panels"); // 1 to 3; "<date>" is song.lrc's date
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("enabled");

    // The form enabledStates() returns: each control's name followed by + when it is enabled and -
    // when it is not, buttons first and menu actions after. Here every control is off.
    const QString none =
        QStringLiteral("Save- Check- Attach- Recognize- Transfer- Test- "
                       "saveAction- attachAction- recognizeAction- transferAction- testAction-");
    // At start the three panels read "LRC", "MP3-WMA" and nothing. The status code "0" means
    // Loaded in the map used by states().
    QTest::newRow("plain start") << false << QStringList{} << "Songlade v1.7"
                                 << QStringList{"LRC", "MP3-WMA", ""} << "0" << none;
    // With a template, Check and the save, attach and recognise actions come on but the Attach
    // button stays off. Without a template (next row), Attach is on and Check is off.
    QTest::newRow("new with template")
        << true << QStringList{"new"} << "Songlade v1.7 - New KaraOKe file.lrc"
        << QStringList{"New KaraOKe file.lrc", "", ""} << "0"
        << "Save+ Check+ Attach- Recognize- Transfer- Test- saveAction+ attachAction+ "
           "recognizeAction+ transferAction- "
           "testAction-";
    QTest::newRow("new without template")
        << false << QStringList{"new"} << "Songlade v1.7 - New KaraOKe file.lrc"
        << QStringList{"New KaraOKe file.lrc", "", ""} << "0"
        << "Save+ Check- Attach+ Recognize- Transfer- Test- saveAction- attachAction- "
           "recognizeAction- transferAction- "
           "testAction-";
    // After Open, panel 3 shows song.lrc's modification date, and every control except Transfer
    // and Test is on.
    QTest::newRow("open")
        << false << QStringList{"open song.lrc"} << "Songlade v1.7 - song.lrc"
        << QStringList{"song.lrc", "", "<date>"} << "0"
        << "Save+ Check+ Attach+ Recognize+ Transfer- Test- saveAction+ attachAction+ "
           "recognizeAction+ transferAction- testAction-";
    // Typing into an opened document turns the status to Changed ("3") and switches off the Attach
    // and Recognize buttons, while their menu actions stay on.
    QTest::newRow("edit after open")
        << false << QStringList{"open song.lrc", "type x"} << "Songlade v1.7 - song.lrc"
        << QStringList{"song.lrc", "", "<date>"} << "3"
        << "Save+ Check+ Attach- Recognize- Transfer- Test- saveAction+ attachAction+ "
           "recognizeAction+ transferAction- "
           "testAction-";
    QTest::newRow("typing into a new document")
        << false << QStringList{"new", "type [00:01]a"} << "Songlade v1.7 - New KaraOKe file.lrc"
        << QStringList{"New KaraOKe file.lrc", "", ""} << "3"
        << "Save+ Check+ Attach- Recognize- Transfer- Test- saveAction+ attachAction+ "
           "recognizeAction+ transferAction- "
           "testAction-";
    // Once the text is erased every control goes off again, although the title and panels keep the
    // document name and the status stays Changed.
    QTest::newRow("erasing everything")
        << false << QStringList{"open song.lrc", "erase"} << "Songlade v1.7 - song.lrc"
        << QStringList{"song.lrc", "", "<date>"} << "3" << none;
    // Clear drops the document name from the title and panels; the loop answers No to the
    // not-saved question only because the text is not empty.
    QTest::newRow("clear after open") << false << QStringList{"open song.lrc", "clear"}
                                      << "Songlade v1.7" << QStringList{"", "", ""} << "0" << none;
    QTest::newRow("clear at start") << false << QStringList{"clear"} << "Songlade v1.7"
                                    << QStringList{"", "", ""} << "0" << none;
}

void TestDocuments::states()
{
    QFETCH(bool, withTemplate);
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    QFETCH(QStringList, panels);
    QFETCH(QString, ok);
    QFETCH(QString, enabled);

    DocumentsEditor e(Template.toLatin1(), withTemplate);
    e.write(QStringLiteral("song.lrc"), Song.toLatin1());
    EditorWindow& w = *e.w;
    // section(u' ', 1) keeps everything after the first space: "type [00:01]a" gives "[00:01]a",
    // and a one-word step gives an empty argument.
    for (const QString& step : steps) {
        const QString arg = step.section(u' ', 1);
        if (step == u"new")
            w.newButton->click();
        else if (step.startsWith(u"open "))
            e.open(arg);
        else if (step.startsWith(u"type "))
            QTest::keyClicks(w.textBox, arg);
        else if (step == u"erase")
            w.textBox->selectAll(), QTest::keyClick(w.textBox, Qt::Key_Delete);
        else if (step == u"clear") {
            // An answer is queued only when there is text, because Clear on empty text asks no
            // question.
            if (!w.textBox->isEmpty())
                e.messages.answer(MessageAnswer::No);
            w.clearButton->click();
        } else
            QFAIL(qPrintable(step));
    }

    QCOMPARE(w.windowTitle(), title);
    // Expected panels carry "<date>", which is replaced by song.lrc's modification time from the
    // fixture's file system, written as dd/MM/yyyy HH:mm:ss.
    const QString date = e.files.lastModified(e.path(QStringLiteral("song.lrc")))
                             .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    for (int panel = 1; panel <= 3; ++panel)
        QCOMPARE(w.panelText(panel),
                 QString(panels[panel - 1]).replace(QStringLiteral("<date>"), date));
    // Maps the status to the row's code. A status missing from the map gives an empty string
    // through value() and so fails the comparison.
    const QMap<editor::TextStatus, QString> codes{{editor::TextStatus::Loaded, "0"},
                                                  {editor::TextStatus::Recognised, "1"},
                                                  {editor::TextStatus::Changed, "3"}};
    QCOMPARE(codes.value(w.state().textStatus), ok);
    QCOMPARE(e.enabledStates(), enabled);
    // Every control shows the state, menu items and the File menu included.
    for (int i = 0; i < editor::ControlCount; ++i) {
        // Walks every Control by index and finds its object by controlName. The "enabled" property
        // reads the same way for widgets and actions, so each one must match the state's
        // enablement.
        const auto control = editor::Control(i);
        const QObject* shown = w.findChild<QObject*>(editor::controlName(control));
        QVERIFY(shown);
        const bool on = shown->property("enabled").toBool();
        QVERIFY2(on == w.state().enabled[control], qPrintable(shown->objectName()));
    }
    // Template rows also check that New put Template into the editor unchanged.
    if (withTemplate)
        QCOMPARE(w.textBox->lyricText(), Template);
}

void TestDocuments::openRefused_data()
{
    // An empty lang gives the English texts in these rows. Language names are matched as written,
    // so "italian" and "English" fall outside both known texts.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file"); // exists unless named missing*
    QTest::addColumn<QString>("text"); // %P is the chosen path
    QTest::addColumn<QString>("title");

    // The extension is shown in upper case, and an upper-case ".LRC" is refused like any other
    // extension.
    const QString format = QStringLiteral(
        "Format LRC is invalid. Open only an LRC KaraOKe file format.\r\nTry again.");
    QTest::newRow("upper-case LRC") << ""
                                    << "SONG.LRC" << format << "Format unsupported";
    QTest::newRow("doc")
        << ""
        << "song.doc"
        << "Format DOC is invalid. Open only an LRC KaraOKe file format.\r\nTry again."
        << "Format unsupported";
    QTest::newRow("upper-case TXT")
        << ""
        << "SONG.TXT"
        << "Format TXT is invalid. Open only an LRC KaraOKe file format.\r\nTry again."
        << "Format unsupported";
    QTest::newRow("upper-case LRC, Italian")
        << "Italian"
        << "SONG.LRC"
        << "Il formato LRC non è valido. Aprire solo i file con formato LRC KaraOKe.\r\nRiprova."
        << "Formato non supportato";
    // In an unknown language the refusal is shown from whatever normalisedText held, with an empty
    // title; openRefused seeds that text before opening.
    QTest::newRow("upper-case LRC, other language: the buffer") << "italian"
                                                                << "SONG.LRC"
                                                                << "what the normalised text held"
                                                                << "";
    QTest::newRow("missing") << ""
                             << "missing.lrc"
                             << "File %P doesn't exist.\r\nTry again!"
                             << "File not found";
    QTest::newRow("missing, Italian") << "Italian"
                                      << "missing.lrc"
                                      << "Il file %P non esiste.\r\nRiprova!"
                                      << "File non trovato";
    // A missing file in an unknown language gives a message with empty text and an empty title.
    QTest::newRow("missing, other language") << "English"
                                             << "missing.lrc"
                                             << ""
                                             << "";
    // A missing file is reported as missing even when its ending would be refused, so the
    // existence check comes before the extension check.
    QTest::newRow("missing with another ending") << ""
                                                 << "missing.LRC"
                                                 << "File %P doesn't exist.\r\nTry again!"
                                                 << "File not found";
    // Folder, pipe and device rows are paths that exist but are not regular files. Their reason
    // line stays in English even in the Italian row.
    QTest::newRow("a folder") << ""
                              << "folder.lrc"
                              << "File %P cannot be read.\r\nIt is a folder\r\nTry again!"
                              << "Open error";
    QTest::newRow("a pipe") << ""
                            << "fifo.lrc"
                            << "File %P cannot be read.\r\nIt is a pipe (FIFO), not a file\r\n"
                               "Try again!"
                            << "Open error";
    QTest::newRow("a link to /dev/zero, Italian")
        << "Italian"
        << "zero.lrc"
        << "Il file %P non può essere letto.\r\nIt is a device, not a file\r\nRiprova!"
        << "Errore di apertura";
}

void TestDocuments::openRefused()
{
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, title);

    DocumentsEditor e;
    EditorWindow& w = *e.w;
    // Builds what the row's name asks for: a folder, a FIFO, a link to /dev/zero or a real LRC
    // file. Names starting with "missing" get nothing.
    if (file == u"folder.lrc")
        QDir(e.root.path()).mkdir(file);
    else if (file == u"fifo.lrc")
        QVERIFY(hostile::makeFifo(e.path(file)));
    else if (file == u"zero.lrc")
        QVERIFY(hostile::makeLink(e.path(file), QStringLiteral("/dev/zero")));
    else if (!file.startsWith(u"missing"))
        e.write(file, Song.toLatin1());
    // Both values are seeded so the test can show that a refused Open keeps the text and, for
    // format errors, composes its message in normalisedText.
    w.textBox->setLyricText(QStringLiteral("before\r\n"));
    w.state().normalisedText = QStringLiteral("what the normalised text held");
    e.setLang(lang);

    e.open(file);

    QCOMPARE(e.messages.shown.size(), 1);
    const Message& m = e.messages.last();
    QCOMPARE(m.text, QString(text).replace(QStringLiteral("%P"), e.path(file)));
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, MessageIcon::Error);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    // A refused Open leaves the editor text and the plain title as they were, and clears the
    // dialog's selected file.
    QCOMPARE(w.textBox->lyricText(), QStringLiteral("before\r\n"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
    QCOMPARE(e.dialogs.shown.last().request.title, QStringLiteral("Open LRC file..."));
    // The filter uses "description|patterns" pairs: LRC or text, LRC only, and text only.
    QCOMPARE(e.dialogs.shown.last().request.filter,
             QStringLiteral("Songlade or text file (*.lrc;*.txt)|*.lrc;*.txt|"
                            "Songlade file (*.lrc)|*.lrc|Text file (*.txt)|*.txt"));
    // "ormat" matches both "Format unsupported" and "Formato non supportato". The unknown-language
    // row has an empty title, so it skips this check.
    if (m.title.contains(u"ormat"))
        QCOMPARE(w.state().normalisedText, m.text); // composed in, and shown from, normalisedText
}

// A file that takes a while to read: the window is locked and the busy sign
// moves until the file is in; then the states are those of any Open, or
// the message is the same.
void TestDocuments::longRead_data()
{
    QTest::addColumn<QString>("file");
    // One row reads a real file and the other waits on a folder that cannot be read, so both
    // success and failure go through the slow path.
    QTest::newRow("read") << "song.lrc";
    QTest::newRow("not readable") << "folder.lrc";
}

void TestDocuments::longRead()
{
    QFETCH(QString, file);
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.write(QStringLiteral("song.lrc"), Song.toLatin1());
    QDir(e.root.path()).mkdir(QStringLiteral("folder.lrc"));
    const QString before = QStringLiteral("[00:01]before\r\n");
    w.textBox->setLyricText(before);
    // A format caption and showState() make the starting enablement differ from a fresh window, so
    // the later comparisons show it is restored rather than reset.
    w.state().formatCaption = QStringLiteral("MP3");
    w.showState();
    const editor::Enablement enabledBefore = w.state().enabled;
    QList<int> values;
    // Records every value the load bar takes, to check that the busy sign moves in steps.
    connect(w.loadBar, &ProgressBar::valueChanged, this, [&](int value) { values << value; });

    // The fixture's file system holds reads back until openGate(), so the open stays in progress
    // for the checks that follow.
    e.files.shutGate();
    e.dialogs.answer(e.path(file));
    w.openButton->click();

    QVERIFY(w.documents().isOpening());
    QCOMPARE(w.state().job, editor::Job::Open);
    // While the file is being read, enablement equals lockedForJob() applied to the state before
    // the click.
    QCOMPARE(w.state().enabled.toString(),
             editor::lockedForJob(enabledBefore, editor::LockedJob::Open).toString());
    QVERIFY(!w.newButton->isEnabled() && !w.autoCheckButton->isEnabled()
            && !w.textBox->isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE(w.panelText(2), QString());
    QCOMPARE(w.textBox->lyricText(), before);
    QVERIFY(w.documents().openWaitTimer.isActive());
    // A maximum of 10 turns the bar into a stepping busy sign; after the read it returns to 0.
    QCOMPARE(w.loadBar->maximum(), 10);
    // Earlier values are dropped so only the hand-driven ticks count. Three readingTick() calls
    // give 0, 1 and 2, so the first tick shows 0.
    values.clear();
    for (int i = 0; i < 3; ++i)
        w.documents().readingTick();
    QCOMPARE(values, (QList<int>{0, 1, 2}));

    // Commands that reach the window all the same, through a menu item left
    // open, wait their turn: no dialog, no question, no job.
    for (QAction* item : {w.newAction, w.openAction, w.clearAction, w.recognizeAction})
        item->trigger();
    QVERIFY(w.documents().isOpening());
    QCOMPARE(e.dialogs.shown.size(), 1);
    QVERIFY(e.messages.shown.isEmpty());
    // The recogniser timer did not start, so the triggered Recognize ran no job.
    QVERIFY(!w.jobs().recogniserTimer->isActive());
    QCOMPARE(w.textBox->lyricText(), before);

    // Opening the gate lets the read finish; the test then waits, with the clock moving, until the
    // open has ended.
    e.files.openGate();
    QVERIFY(e.waitMovingClock([&] { return !w.documents().isOpening(); }));
    QVERIFY(!w.documents().openWaitTimer.isActive());
    QCOMPARE(w.state().job, editor::Job::None);
    // The bar's maximum and value return to 0, the dialog selection is cleared and panel 2 is
    // empty, whatever the outcome.
    QCOMPARE(w.loadBar->maximum(), 0);
    QCOMPARE(w.loadBar->value(), 0);
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
    QCOMPARE(w.panelText(2), QString());
    if (file == u"song.lrc") {
        QVERIFY(e.messages.shown.isEmpty());
        QCOMPARE(w.textBox->lyricText(), Song);
        QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
        // A successful slow open ends with the enablement afterOpen() gives from the state before
        // it, the same as any Open.
        QCOMPARE(w.state().enabled.toString(), editor::afterOpen(enabledBefore, true).toString());
        QCOMPARE(w.state().textStatus, editor::TextStatus::Loaded);
    } else {
        // A failed slow read shows the same folder message as a direct Open of a folder. The
        // window returns to its earlier text, title and enablement.
        QCOMPARE(messagesOf(e.messages.shown),
                 QStringLiteral("Open error|File %1 cannot be read.\r\nIt is a folder\r\nTry "
                                "again!")
                     .arg(e.path(file)));
        QCOMPARE(w.textBox->lyricText(), before);
        QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
        QCOMPARE(w.state().enabled.toString(), enabledBefore.toString());
    }
}

// Closing while a file is read: the question comes at once, without
// waiting for the read; it is about the text on screen, and nothing comes
// in behind it.
void TestDocuments::closingDuringLongRead()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.write(QStringLiteral("song.lrc"), Song.toLatin1());
    const QString before = QStringLiteral("[00:01]before\r\n");
    w.textBox->setLyricText(before);
    e.files.shutGate();
    e.dialogs.answer(e.path(QStringLiteral("song.lrc")));
    w.openButton->click();
    QVERIFY(w.documents().isOpening());

    // No is queued for the not-saved question that close() asks.
    e.messages.answer(MessageAnswer::No);
    bool readingWhenAsked = true;
    // A shown message sets the flag to whether the read is still going, so false means the read
    // had stopped before any message appeared.
    e.messages.onShow([&](const Message&) { readingWhenAsked = w.documents().isOpening(); });
    w.close(); // the read still waits at the gate

    QVERIFY(!readingWhenAsked);
    QVERIFY(!w.documents().isOpening());
    QCOMPARE(w.state().job, editor::Job::None);
    // Exactly two messages come, the question and the farewell. The text that was on screen is
    // kept, and the read never lands in the window.
    QCOMPARE(e.messages.shown.size(), 2);
    QCOMPARE(e.messages.shown.first().title, QStringLiteral("File not saved"));
    QCOMPARE(e.messages.shown.last().title, QStringLiteral("Quit"));
    QCOMPARE(w.textBox->lyricText(), before);
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
}

void TestDocuments::openSamePathAsTitle()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.write(QStringLiteral("song.lrc"), Song.toLatin1());
    // documentTitle is set to the full path of song.lrc, so the next Open picks the document
    // already shown.
    w.state().documentTitle = e.path(QStringLiteral("song.lrc"));
    w.showState();
    w.textBox->setLyricText(QStringLiteral("kept"));
    w.loadBar->setMaximum(10);
    w.loadBar->setValue(3);

    // Opening that same path keeps the edited text "kept", leaves the status Changed and shows no
    // message, yet still resets the load bar and the dialog selection.
    e.open(QStringLiteral("song.lrc"));

    QCOMPARE(w.textBox->lyricText(), QStringLiteral("kept"));
    QCOMPARE(w.state().textStatus, editor::TextStatus::Changed);
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(w.loadBar->maximum(), 0);
    QCOMPARE(w.loadBar->value(), 0);
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
}

void TestDocuments::saveBytes_data()
{
    // A null file in a row means the document comes from New; a null text means the editor keeps
    // what was opened.
    QTest::addColumn<QByteArray>("file"); // opened first; null: a new document
    QTest::addColumn<QString>("text");    // then set; null: as opened
    QTest::addColumn<QByteArray>("saved");

    const QByteArray none;
    // Rows compare exact bytes. An opened file saved unchanged keeps its encoding, mark and line
    // breaks, apart from the exceptions the later rows name.
    QTest::newRow("Windows-1252 unchanged")
        << QByteArray("caf\xe9 \x80 \x81\r\n") << QString() << QByteArray("caf\xe9 \x80 \x81\r\n");
    QTest::newRow("UTF-8 with mark unchanged") << QByteArray("\xEF\xBB\xBF"
                                                             "caf\xC3\xA9\r\n")
                                               << QString()
                                               << QByteArray("\xEF\xBB\xBF"
                                                             "caf\xC3\xA9\r\n");
    QTest::newRow("UTF-8 unchanged")
        << QByteArray("caf\xC3\xA9\r\n") << QString() << QByteArray("caf\xC3\xA9\r\n");
    // Mixed breaks are written back as read, but a file whose breaks are all bare LF is saved with
    // CR LF throughout.
    QTest::newRow("lone CR and LF kept")
        << QByteArray("a\rb\r\nc\nd\r\n") << QString() << QByteArray("a\rb\r\nc\nd\r\n");
    QTest::newRow("bare LF lines become CR LF")
        << QByteArray("a\nb\n") << QString() << QByteArray("a\r\nb\r\n");
    // A missing final CR LF is added, one already there is not doubled, and empty text is saved as
    // a single CR LF.
    QTest::newRow("final break added")
        << none << QStringLiteral("[00:01]Hello") << QByteArray("[00:01]Hello\r\n");
    QTest::newRow("final break not doubled")
        << none << QStringLiteral("A\r\n\r\n") << QByteArray("A\r\n\r\n");
    QTest::newRow("empty text") << none << QString() << QByteArray("\r\n");
    // New text is written in Windows-1252 when every character fits and in UTF-8 otherwise. The
    // expected UTF-8 bytes carry no leading mark.
    QTest::newRow("new text in Windows-1252")
        << none << QStringLiteral("5 €") << QByteArray("5 \x80\r\n");
    QTest::newRow("new text needing UTF-8")
        << none << QStringLiteral("a → b") << QByteArray("a \xE2\x86\x92 b\r\n");
    // An opened Windows-1252 file whose edited text no longer fits is saved wholly in UTF-8.
    QTest::newRow("Windows-1252 file gains an arrow")
        << QByteArray("caf\xe9\r\n") << QStringLiteral("café →\r\n")
        << QByteArray("caf\xC3\xA9 \xE2\x86\x92\r\n");
    // Its Windows-1252 bytes DF 85 would read back as another character.
    QTest::newRow("new text whose Windows-1252 bytes read as UTF-8")
        << none << QStringLiteral("da\u00df\u2026") << QByteArray("da\xC3\x9F\xE2\x80\xA6\r\n");
}

void TestDocuments::saveBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);

    DocumentsEditor e;
    EditorWindow& w = *e.w;
    // The row's file decides between New and opening src.lrc; either way the save goes through the
    // dialog to out.lrc.
    if (file.isNull()) {
        w.newButton->click();
    } else {
        e.write(QStringLiteral("src.lrc"), file);
        e.open(QStringLiteral("src.lrc"));
    }
    if (!text.isNull())
        w.textBox->setLyricText(text);

    e.dialogs.answer(e.path(QStringLiteral("out.lrc")));
    w.saveButton->click();

    QCOMPARE(e.read(QStringLiteral("out.lrc")), saved);
    QVERIFY(e.messages.shown.isEmpty());

    // What was saved opens as the same text.
    const QString written = w.textBox->lyricText();
    e.open(QStringLiteral("out.lrc"));
    QCOMPARE(w.textBox->lyricText(), lrc::withFinalLineBreak(written));
}

void TestDocuments::saveDialogAndTitle()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    w.newButton->click();
    QTest::keyClicks(w.textBox, QStringLiteral("x"));

    // Two saves of the same new document: the menu action writes mine.lrc, and the button's dialog
    // is answered with an empty path.
    e.dialogs.answer(e.path(QStringLiteral("mine.lrc")));
    w.saveAction->trigger(); // the menu twin does the same
    e.dialogs.answer({});
    w.saveButton->click();

    QCOMPARE(e.dialogs.shown.size(), 2);
    for (const auto& shown : e.dialogs.shown) {
        QCOMPARE(shown.kind, platform::testing::ScriptedFileDialogs::Kind::Save);
        QCOMPARE(shown.request.title, QStringLiteral("Save LRC file..."));
        QCOMPARE(shown.request.filter, QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc"));
        // The title still names the new document, so the name is offered again.
        QCOMPARE(shown.request.fileName, QStringLiteral("New KaraOKe file.lrc"));
    }
    // After a save the title and panel still name the new document and the status stays Changed,
    // so a save neither renames the document nor marks it loaded.
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7 - New KaraOKe file.lrc"));
    QCOMPARE(w.panelText(1), QStringLiteral("New KaraOKe file.lrc"));
    QCOMPARE(w.state().textStatus, editor::TextStatus::Changed);
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
    // The one typed character, followed by the final CR LF the save adds.
    QCOMPARE(e.read(QStringLiteral("mine.lrc")), QByteArray("x\r\n"));

    // An opened document offers no name.
    e.write(QStringLiteral("song.lrc"), Song.toLatin1());
    e.open(QStringLiteral("song.lrc"));
    e.dialogs.answer({});
    w.saveButton->click();
    // The save dialog of an opened document proposes no file name.
    QCOMPARE(e.dialogs.shown.last().request.fileName, QString());
}

void TestDocuments::saveCannotWrite_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The reason line comes from the system and stays in English inside the Italian text. An
    // unknown language gives empty text and an empty title.
    QTest::newRow("English")
        << ""
        << "File %P cannot be written.\r\nNo such file or directory\r\nTry again!"
        << "Save error";
    QTest::newRow("Italian")
        << "Italian"
        << "Il file %P non può essere scritto.\r\nNo such file or directory\r\nRiprova!"
        << "Errore di salvataggio";
    QTest::newRow("other") << "Deutsch"
                           << ""
                           << "";
}

void TestDocuments::saveCannotWrite()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, title);

    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.setLang(lang);
    w.newButton->click();
    // The folder does not exist, so the write fails and the error message comes up.
    const QString path = e.path(QStringLiteral("no-such-folder/out.lrc"));
    e.dialogs.answer(path);
    w.saveButton->click();

    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.last().text, QString(text).replace(QStringLiteral("%P"), path));
    QCOMPARE(e.messages.last().title, title);
    QCOMPARE(e.messages.last().icon, MessageIcon::Error);
    // Nothing is created at the path, and the dialog selection is cleared even though the save
    // failed.
    QVERIFY(!e.exists(QStringLiteral("no-such-folder/out.lrc")));
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
}

void TestDocuments::saveTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The rows expect ".lrc" to be added only when the typed name has no extension; "my.song"
    // counts as having one and is kept.
    QTest::newRow("no extension") << "mysong"
                                  << "mysong.lrc";
    QTest::newRow("lrc") << "mysong.lrc"
                         << "mysong.lrc";
    QTest::newRow("another extension") << "mysong.txt"
                                       << "mysong.txt";
    QTest::newRow("a dot inside") << "my.song"
                                  << "my.song";
}

void TestDocuments::saveTypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    w.textBox->setLyricText(Song);
    // There is no New first: the text is set directly and saved into the work folder under the
    // typed name.
    e.dialogs.answer(e.path(QStringLiteral("work/") + typed));
    w.saveButton->click();

    QCOMPARE(e.dialogs.shown.last().request.defaultSuffix, QStringLiteral("lrc"));
    // Exactly one file lands in work, with the expected name and Song's bytes.
    QCOMPARE(QDir(e.folder(QStringLiteral("work"))).entryList(QDir::Files), QStringList{written});
    QCOMPARE(e.read(QStringLiteral("work/") + written), Song.toLatin1());
    if (written.endsWith(u".lrc")) { // what was saved opens again
        e.open(QStringLiteral("work/") + written);
        QCOMPARE(w.documentTitle(), written);
    }
}

// Every file dialog starts where the last one left off, else in the home
// folder; never in the program folder, which New makes the current folder
// of the files and which an installed program cannot write to.
void TestDocuments::dialogsStartFolder()
{
    DocumentsEditor e(Template.toLatin1(), true);
    EditorWindow& w = *e.w;
    QDir(e.root.path()).mkpath(QStringLiteral("music/album"));
    e.write(QStringLiteral("music/album/song.lrc"), Song.toLatin1());

    w.newButton->click();
    // New sets the fixture's current folder to the program folder, yet none of the dialogs below
    // starts there.
    QCOMPARE(e.files.currentFolder(), e.folder(QStringLiteral("program")));
    e.dialogs.cancel();
    w.saveButton->click(); // Save
    e.dialogs.cancel();
    w.openButton->click(); // Open
    e.open(QStringLiteral("music/album/song.lrc"));
    e.dialogs.cancel();
    w.saveButton->click();
    // Clear asks the not-saved question; Yes brings up the offered save, which is answered with
    // work/kept.lrc.
    e.messages.answer(MessageAnswer::Yes);
    e.dialogs.answer(e.path(QStringLiteral("work/kept.lrc")));
    w.clearButton->click(); // Clear, the offered save
    e.dialogs.cancel();
    w.openButton->click();

    // Each dialog's start folder, relative to the root. The first three (Save, Open, and the Open
    // inside e.open) start in home. After song.lrc is opened, the next two start in music/album,
    // and the last Open starts in work, where the last save went. Cancelled dialogs change
    // nothing.
    QStringList folders;
    for (const auto& shown : e.dialogs.shown)
        folders << QDir(e.root.path()).relativeFilePath(shown.request.folder);
    QCOMPARE(folders, (QStringList{"home", "home", "home", "music/album", "music/album", "work"}));
    QVERIFY(e.exists(QStringLiteral("work/kept.lrc")));
}

void TestDocuments::newKeepsTheProcessFolder()
{
    // The process's working folder is read before and after: New moves the fixture's current
    // folder to program but leaves the process's own folder as it was.
    const QString before = QDir::currentPath();
    DocumentsEditor e(Template.toLatin1(), true);
    e.w->newButton->click();
    QCOMPARE(e.w->textBox->lyricText(), Template);
    QCOMPARE(e.files.currentFolder(), e.folder(QStringLiteral("program")));
    QCOMPARE(QDir::currentPath(), before);
}

void TestDocuments::offeredSave_data()
{
    QTest::addColumn<bool>("atClosing");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("choice");       // "chosen", "typed", "cancel", "locked"
    QTest::addColumn<QStringList>("locked");   // folders that refuse writes
    QTest::addColumn<QStringList>("existing"); // earlier files, which must stay as they are
    QTest::addColumn<QString>("writtenTo");    // file holding the work, "" none
    QTest::addColumn<QString>("notice");       // title|text after the question, "" none; %F is
                                               // writtenTo's full path

    const QString backup = QStringLiteral("Backup LRC file|Your work is saved in this file: %F");
    const QStringList none;
    // Each row in the loop is made twice, once reached through Clear and once through closing,
    // with its name prefixed by "clear: " or "closing: ".
    for (const bool closing : {false, true}) {
        const char* where = closing ? "closing: " : "clear: ";
        // Returns the QTestData& of the new row so the columns can be streamed onto it.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(
                qPrintable(QString::fromLatin1(where) + QString::fromLatin1(name)));
        };
        row("no") << closing << "" << false << "chosen" << none << none << ""
                  << "";
        row("yes, file chosen") << closing << "" << true << "chosen" << none << none << "out.lrc"
                                << "";
        // Cancelling the offered save still saves: the work goes to tmp000.lrc in the work folder,
        // and a notice names the file.
        row("yes, cancelled") << closing << "" << true << "cancel" << none << none
                              << "work/tmp000.lrc" << backup;
        row("yes, chosen file unwritable")
            << closing << "" << true << "locked" << QStringList{"locked"} << none
            << "work/tmp000.lrc" << backup;
        // With work unwritable the backup falls back to home. With both unwritable (next row)
        // nothing is written and the notice reports the failure.
        row("yes, cancelled, current folder unwritable")
            << closing << "" << true << "cancel" << QStringList{"work"} << none << "home/tmp000.lrc"
            << backup;
        row("yes, cancelled, nowhere to write")
            << closing << "" << true << "cancel" << QStringList{"work", "home"} << none << ""
            << "Work not saved|Your work could not be saved in any file.\r\n"
               "Neither the chosen file nor a backup file could be written.";
        // Backup names take the first free three-digit number: with tmp000 present the next is
        // tmp001, and with tmp000 and tmp002 present it is also tmp001.
        row("yes, cancelled, an earlier backup stays")
            << closing << "" << true << "cancel" << none << QStringList{"work/tmp000.lrc"}
            << "work/tmp001.lrc" << backup;
    }
    QTest::newRow("two earlier backups")
        << false << "" << true << "cancel" << QStringList{}
        << QStringList{"work/tmp000.lrc", "work/tmp001.lrc"} << "work/tmp002.lrc" << backup;
    QTest::newRow("the first free name")
        << false << "" << true << "cancel" << QStringList{}
        << QStringList{"work/tmp000.lrc", "work/tmp002.lrc"} << "work/tmp001.lrc" << backup;
    // Numbering is counted in the folder that gets the backup, so an earlier backup in home pushes
    // this one to home/tmp001.lrc.
    QTest::newRow("an earlier backup at home")
        << false << "" << true << "cancel" << QStringList{"work"} << QStringList{"home/tmp000.lrc"}
        << "home/tmp001.lrc" << backup;
    QTest::newRow("a name typed without extension")
        << false << "" << true << "typed" << QStringList{} << QStringList{} << "out.lrc"
        << "";
    QTest::newRow("Italian, cancelled")
        << false << "Italian" << true << "cancel" << QStringList{} << QStringList{}
        << "work/tmp000.lrc"
        << "Salvataggio file LRC|Il tuo lavoro è stato salvato in questo file: %F";
    QTest::newRow("Italian, nowhere to write")
        << false << "Italian" << true << "cancel" << QStringList{"work", "home"} << QStringList{}
        << ""
        << "Lavoro non salvato|Non è stato possibile salvare il tuo lavoro in nessun file.\r\n"
           "Né il file scelto né un file di salvataggio possono essere scritti.";
    // In an unknown language the notice has an empty title and text ("|"), but the Yes still leads
    // to a backup.
    QTest::newRow("other language, cancelled: the answer still counts")
        << false << "x" << true << "cancel" << QStringList{} << QStringList{} << "work/tmp000.lrc"
        << "|";
}

void TestDocuments::offeredSave()
{
    QFETCH(bool, atClosing);
    QFETCH(QString, lang);
    QFETCH(bool, yes);
    QFETCH(QString, choice);
    QFETCH(QStringList, locked);
    QFETCH(QStringList, existing);
    QFETCH(QString, writtenTo);
    QFETCH(QString, notice);

    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.setLang(lang);
    // The locked folder exists, so writing locked/out.lrc fails only because the folder is listed
    // as unwritable.
    QDir(e.root.path()).mkdir(QStringLiteral("locked"));
    for (const QString& folder : locked)
        e.files.unwritable << e.folder(folder);
    const QByteArray earlier("[00:01]earlier work\r\n");
    for (const QString& file : existing)
        e.write(file, earlier);
    // Ends in CR LF, so the added break shows.
    w.textBox->setLyricText(QStringLiteral("[00:01]caf\u00e9\r\n"));

    // With Yes, the dialog's answer or a cancel is queued; with No nothing is queued, because no
    // dialog should come.
    e.messages.answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
    const QHash<QString, QString> answers = {
        {QStringLiteral("chosen"), QStringLiteral("out.lrc")},
        {QStringLiteral("typed"), QStringLiteral("out")},
        {QStringLiteral("locked"), QStringLiteral("locked/out.lrc")}};
    if (yes && answers.contains(choice))
        e.dialogs.answer(e.path(answers[choice]));
    else if (yes)
        e.dialogs.cancel();
    if (atClosing)
        w.close();
    else
        w.clearButton->click();

    QStringList expected;
    // The first message is always the question, with Yes and No buttons and no icon.
    const Message question = e.messages.shown.first();
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::None);
    if (!notice.isEmpty())
        expected << QString(notice).replace(QStringLiteral("%F"),
                                            QDir::toNativeSeparators(e.path(writtenTo)));
    QStringList shown;
    // mid(1, …) skips the question; when closing, the length size-2 also drops the farewell. With
    // question, notice and farewell shown, mid(1, 1) keeps only the notice; a length of -1 runs to
    // the end.
    for (const Message& m : e.messages.shown.mid(1, atClosing ? e.messages.shown.size() - 2 : -1))
        shown << m.title + u'|' + m.text;
    QCOMPARE(shown, expected);
    // Failure notices, in English or Italian, carry the error icon; every other notice carries the
    // warning icon.
    if (!notice.isEmpty())
        QCOMPARE(e.messages.shown.at(1).icon,
                 notice.startsWith(u"Work") || notice.startsWith(u"Lavoro") ? MessageIcon::Error
                                                                            : MessageIcon::Warning);

    // The work is in writtenTo alone, and every earlier file is untouched.
    const QByteArray work("[00:01]caf\xe9\r\n\r\n");
    // Lists every file under the root, recursively and relative to it, to show that no other file
    // was written.
    QStringList files;
    QDirIterator it(e.root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(e.root.path()).relativeFilePath(it.next());
    QStringList expectedFiles = existing;
    if (!writtenTo.isEmpty())
        expectedFiles << writtenTo;
    files.sort();
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);
    for (const QString& file : existing)
        QCOMPARE(e.read(file), earlier);
    if (!writtenTo.isEmpty())
        QCOMPARE(e.read(writtenTo), work);
    // A Yes shows exactly one save dialog, with the save title and the LRC filter, whether that
    // dialog was answered or cancelled.
    if (yes) {
        QCOMPARE(e.dialogs.shown.size(), 1);
        QCOMPARE(e.dialogs.shown[0].request.title, QStringLiteral("Save LRC file..."));
        QCOMPARE(e.dialogs.shown[0].request.filter,
                 QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc"));
    }
}

// New reads its template from the program folder and leaves the current
// folder there; the backup of New -> Exit -> Yes -> cancel still goes to the
// home folder, even where the program folder could be written (an
// installation started by the administrator).
void TestDocuments::backupNeverInTheProgramFolder()
{
    DocumentsEditor e(Template.toLatin1(), true);
    e.w->newButton->click();
    QCOMPARE(e.files.currentFolder(), e.folder(QStringLiteral("program")));
    e.messages.answer(MessageAnswer::Yes);
    e.dialogs.cancel();
    e.w->close();

    // The second message, after the question, names home/tmp000.lrc even though New had set the
    // current folder to program.
    QCOMPARE(e.messages.shown.at(1).text,
             QStringLiteral("Your work is saved in this file: ")
                 + QDir::toNativeSeparators(e.path(QStringLiteral("home/tmp000.lrc"))));
    // The program folder still holds only the template file.
    QCOMPARE(QDir(e.folder(QStringLiteral("program"))).entryList(QDir::Files),
             QStringList{"Normal.lrcm"});
    // The backup holds the template text New loaded, followed by one CR LF.
    QCOMPARE(e.read(QStringLiteral("home/tmp000.lrc")), Template.toLatin1() + "\r\n");
}

// Another editor backs up at the same moment and writes tmp000.lrc between
// this editor's look for a free name and its write: its backup stays as it
// is, and this one takes the next number.
void TestDocuments::backupRacedByAnotherEditor()
{
    DocumentsEditor e;
    const QByteArray other("[00:01]the other editor's work\r\n");
    // The fixture's file system writes otherBytes at racedIn between this editor's search for a
    // free name and its own write.
    e.files.racedIn = e.path(QStringLiteral("work/tmp000.lrc"));
    e.files.otherBytes = other;
    e.w->textBox->setLyricText(QStringLiteral("[00:01]mine"));
    e.messages.answer(MessageAnswer::Yes);
    e.dialogs.cancel();
    e.w->clearButton->click();

    QCOMPARE(e.messages.last().text,
             QStringLiteral("Your work is saved in this file: ")
                 + QDir::toNativeSeparators(e.path(QStringLiteral("work/tmp001.lrc"))));
    // The other editor's backup is kept and this one goes to tmp001. No other entry, hidden ones
    // included, is left in work.
    QCOMPARE(e.read(QStringLiteral("work/tmp000.lrc")), other);
    QCOMPARE(e.read(QStringLiteral("work/tmp001.lrc")), "[00:01]mine\r\n");
    QCOMPARE(QDir(e.folder(QStringLiteral("work")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"tmp000.lrc", "tmp001.lrc"}));
}

void TestDocuments::clearOnEmptyAsksNothing()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    // The load bar, dialog selection, sheet and song are seeded with values. Clear on empty text
    // asks nothing yet resets all of them.
    w.loadBar->setMaximum(10);
    w.fileDialog.selectFile(QStringLiteral("left over"));
    editor::EditorState& state = w.state();
    state.sheet = {{lrc::TagTime{1000}, QStringLiteral("x")}};
    state.song = lrc::songOf(QStringLiteral("/music/song.mp3"));
    w.clearButton->click();
    QVERIFY(e.messages.shown.isEmpty());
    QVERIFY(e.dialogs.shown.isEmpty());
    QVERIFY(state.sheet.isEmpty());
    QVERIFY(w.fileDialog.selectedFile().isEmpty());
    QCOMPARE(w.loadBar->maximum(), 0);
    QVERIFY(!state.song); // the cleared text goes with no song
}

void TestDocuments::closing_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how"); // "close", "Exit", "Escape", "exitAction"
    QTest::addColumn<QString>("shown");

    const QString question = QStringLiteral(
        "File not saved|The file LRC is not saved. You will save your work in a file?");
    // The farewell ends every row; when there is text, the question comes before it.
    const QString thanks = QStringLiteral("Quit|Thanks for usiyng Dravik© Songlade!");
    // Empty text skips the question; the menu row also uses empty text.
    QTest::newRow("empty editor asks nothing") << ""
                                               << ""
                                               << "close" << thanks;
    QTest::newRow("text, answered No") << ""
                                       << "a"
                                       << "close" << question + u'\n' + thanks;
    QTest::newRow("by Exit") << ""
                             << "a"
                             << "Exit" << question + u'\n' + thanks;
    QTest::newRow("by the Escape key") << ""
                                       << "a"
                                       << "Escape" << question + u'\n' + thanks;
    QTest::newRow("by the menu") << ""
                                 << ""
                                 << "exitAction" << thanks;
    QTest::newRow("Italian")
        << "Italian"
        << "a"
        << "close"
        << "File non salvato|Non è stato salvato nessun file LRC. Vuoi salvare il tuo "
           "lavoro in un file?\nUscita|Grazie per aver scelto Dravik© Songlade!";
    // "ITALIAN" does not match "Italian", so both messages come with an empty title and text.
    QTest::newRow("other language") << "ITALIAN"
                                    << "a"
                                    << "close"
                                    << "|\n|";
}

void TestDocuments::closing()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, shown);

    DocumentsEditor e;
    EditorWindow& w = *e.w;
    e.setLang(lang);
    // The window is shown and exposed so the final isVisible() check means something, and the tray
    // icon is added so its removal can be counted.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.trayControl().addIcon();
    w.textBox->setLyricText(text);
    if (!text.isEmpty())
        e.messages.answer(MessageAnswer::No);
    // The icon goes after the question and before the farewell.
    int removedAtFirstMessage = -1;
    e.messages.onShow([&](const Message&) { removedAtFirstMessage = e.tray.removed; });

    if (how == u"close")
        w.close();
    else if (how == u"Exit")
        w.exitButton->click();
    else if (how == u"Escape")
        QTest::keyClick(w.textBox, Qt::Key_Escape); // from the editor, where the focus is
    else
        w.exitAction->trigger();

    QCOMPARE(messagesOf(e.messages.shown), shown);
    QCOMPARE(e.messages.last().icon, MessageIcon::Information);
    QCOMPARE(e.tray.removed, 1);
    // Expected 0 when the question comes first and 1 when the farewell comes first, because the
    // icon is removed between the two.
    QCOMPARE(removedAtFirstMessage, text.isEmpty() ? 1 : 0);
    QVERIFY(!w.isVisible());
    QVERIFY(QDir(e.folder(QStringLiteral("work"))).isEmpty()); // No writes nothing
    QCOMPARE(e.desktop.quitter.quits, 1);

    // A second close does not run the sequence again.
    w.close();
    QCOMPARE(e.tray.removed, 1);
    QCOMPARE(e.desktop.quitter.quits, 1);
}

void TestDocuments::about()
{
    DocumentsEditor e;
    e.setLang(QStringLiteral("Italian")); // the About box is English whatever the language
    e.w->infoAction->trigger();
    QCOMPARE(e.messages.shown.size(), 1);
    const Message& m = e.messages.last();
    QCOMPARE(m.title, QStringLiteral("About Dravik© Songlade v1.7"));
    QCOMPARE(m.icon, MessageIcon::Information);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    const QStringList lines = m.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);
    QVERIFY(lines[0].startsWith(QStringLiteral("Dravik© Songlade v1.7.0.5 ")));
    QVERIFY(lines[0].contains(QStringLiteral("Dravik© Software Development")));
    for (int empty : {1, 4, 7})
        QCOMPARE(lines[empty], QString());
    QVERIFY(!lines[2].isEmpty() && !lines[3].isEmpty());
    QCOMPARE(lines[5], QStringLiteral("Visit Dravik© Software Development WebSite"));
    QVERIFY(lines[6].startsWith(QStringLiteral("https://")));
    QCOMPARE(lines[8],
             QStringLiteral("For other info please read this file: README.TXT - LEGGIMI.TXT"));
}

void TestDocuments::changeRule()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    w.textBox->setLyricText(QStringLiteral("[00:01]a\r\n"));
    // Attach, Test and the test action are switched on and the auto-check timer is started, so the
    // keystroke below can be seen switching them off.
    w.attachButton->setEnabled(true);
    w.testButton->setEnabled(true);
    w.testAction->setEnabled(true);
    w.jobs().autoCheckTimer->start();
    QSignalSpy changed(&w, &EditorWindow::editorTextChanged);

    // End moves the cursor to the end of the first line, before its break, so typing "b" gives
    // "[00:01]ab\r\n".
    QTest::keyClick(w.textBox, Qt::Key_End);
    QTest::keyClicks(w.textBox, QStringLiteral("b"));

    QVERIFY(!w.jobs().autoCheckTimer->isActive());
    // One keystroke gives one editorTextChanged signal, stops the timer and sets the status to
    // Changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(w.state().textStatus, editor::TextStatus::Changed);
    QVERIFY(!w.attachButton->isEnabled() && !w.testButton->isEnabled()
            && !w.testAction->isEnabled());
    // syncWorkCopy() takes a copy of the current text into workCopy.
    w.documents().syncWorkCopy();
    QCOMPARE(w.state().workCopy, QStringLiteral("[00:01]ab\r\n"));

    // The next change lets go of the copy of the text before it; the new
    // one is taken when asked for.
    QTest::keyClicks(w.textBox, QStringLiteral("c"));
    QVERIFY(w.state().workCopy.isNull());
    w.documents().syncWorkCopy();
    QCOMPARE(w.state().workCopy, QStringLiteral("[00:01]abc\r\n"));
}

// The build puts the template beside every program, this test included.
void TestDocuments::shippedTemplate()
{
    DocumentsEditor e;
    // A second window is built with the test program's folder as its program folder, so New reads
    // the template the build placed there.
    EditorWindow w(e.services(e.files, QCoreApplication::applicationDirPath()));
    w.newButton->click();
    const QString text = w.textBox->lyricText();
    QVERIFY(!text.isEmpty());
    QVERIFY(lrc::passesFinalLineBreakTest(text));
    // chopped(2) drops the final CR LF before splitting on CR LF, so no empty last line is
    // checked.
    const QStringList lines = text.chopped(2).split(lrc::CrLf.toString());
    for (const QString& line : lines)
        QVERIFY2(lrc::isTaggedLine(line), qPrintable(line));
    QCOMPARE(w.documents().storedForm().encoding, lrc::TextEncoding::Windows1252);
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
