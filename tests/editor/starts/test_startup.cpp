// The editor's start: settings, the maker's roster, the shown window with
// its icon, the emptied fields, and the captions of the chosen language.

#include "tests/editor/test_documents_fixture.h"

#include "editor/starts/startup.h"
#include "localisation/catalogue.h"
#include "localisation/songcaptions.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

// Registers QLocale::Language as a meta-type, so captions_data can hold it in a column and QFETCH
// in captions can read it back; without it that column does not compile.
Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// App is both the application key for "Ver" and "Lang" and the value startUp writes into the
// roster, so one string ties the two checks together.
const QString App = QStringLiteral("Songlade");
const QString Section = QStringLiteral("Settings");
// Roster is the application key of the roster's "AppID" group, whose "Prog1", "Prog2", … entries
// each name one program; rosterKeepsItsEntries relies on that numbering.
const QString Roster = QStringLiteral("Dravik\u00a9 Software Development");

// The texts the catalogue sets: saveButton..12, the menu items of ids 15..26,
// and makerLabel's tooltip.
QStringList captionsOf(const EditorWindow& w)
{
    // The order is fixed: the buttons as commandButtons() gives them, then twelve actions in the
    // order listed (not the menu's order), then one tooltip, so the caption lists below hold 12 +
    // 12 + 1 = 25 entries.
    QStringList out;
    // One button more or fewer shifts every later entry, so the whole comparison fails, not only
    // one caption.
    for (const QPushButton* button : w.commandButtons())
        out << button->text();
    for (const QAction* item : {w.newAction, w.saveAction, w.recognizeAction, w.transferAction,
                                w.infoAction, w.restoreAction, w.testAction, w.attachAction,
                                w.exitAction, w.clearAction, w.openAction, w.minimizeAction})
        out << item->text();
    out << w.makerLabel->toolTip();
    return out;
}

// What the window shows there, in the order of captionsOf, as the user
// reads it in each language.
const QStringList EnglishCaptions{"Save",
                                  "Open",
                                  "Exit",
                                  "New",
                                  "Attach to MP3-WMA",
                                  "Transfer to Pen Drive",
                                  "Info",
                                  "Clear",
                                  "Test",
                                  "Recognize Text",
                                  "Minimize",
                                  "Language",
                                  "&New",
                                  "&Save",
                                  "&Recognize Text",
                                  "Transfer to &Pen Drive",
                                  "&?",
                                  "&Restore window",
                                  "&Test",
                                  "Attach to &MP3-WMA",
                                  "&Exit",
                                  "&Clear",
                                  "&Open",
                                  "M&inimize",
                                  "We are the one that you looking for"};
// Runs parallel to EnglishCaptions, index by index; an access key may sit on another letter, e.g.
// "&Test" against "Pro&va".
const QStringList ItalianCaptions{"Salva",
                                  "Apri",
                                  "Esci",
                                  "Nuovo",
                                  "Associa a MP3-WMA",
                                  "Trasfer. su Pen Drive",
                                  "Info",
                                  "Resetta",
                                  "Prova",
                                  "Rileva Testo",
                                  "Riduci",
                                  "Lingua",
                                  "&Nuovo",
                                  "&Salva",
                                  "&Rileva Testo",
                                  "Trasfer. su &Pen Drive",
                                  "&?",
                                  "&Ripristina finestra",
                                  "Pro&va",
                                  "Associa a &MP3-WMA",
                                  "&Esci",
                                  "Rese&tta",
                                  "&Apri",
                                  "R&iduci",
                                  "Siamo ci\u00f2 di cui hai bisogno"};

} // namespace

// Qt Test runs each private slot as one test; captions runs once per row of captions_data.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void sequence();
    void rosterKeepsItsEntries();
    void captions_data();
    void captions();
};

// Starts from stale settings and a filled, shown editor, so that a single startUp call has to
// rewrite, register, show and clear everything at once.
void TestStartup::sequence()
{
    DocumentsEditor e;
    EditorWindow& w = *e.w;
    // An older "Ver" marks an earlier start: it rules out the first-start path, and the version
    // check that follows shows startUp overwrites it.
    e.settings.save(App, Section, QStringLiteral("Ver"), QStringLiteral("0.9"));
    editor::EditorState& state = w.state();
    // Every field that startUp must empty gets a value first; otherwise the emptiness checks below
    // would pass without startUp doing anything.
    state.workCopy = state.normalisedText = QStringLiteral("x");
    state.sheet = {{lrc::TagTime{1000}, QStringLiteral("x")}};
    state.documentTitle = QStringLiteral("anything");
    // Pushes that state into the widgets, so startUp has shown contents to clear as well.
    w.showState();

    startUp(w);

    QCOMPARE(e.settings.get(App, Section, QStringLiteral("Ver")), QStringLiteral("1.7.0.5"));
    // With an empty roster, App takes the first slot, "Prog1".
    QCOMPARE(e.settings.get(Roster, QStringLiteral("AppID"), QStringLiteral("Prog1")), App);
    QVERIFY(w.isVisible());
    // Exactly one tray icon: a count above one would mean startUp added it twice.
    QCOMPARE(e.tray.added, 1);
    QCOMPARE(e.tray.tip, QStringLiteral("Dravik© Songlade v1.7"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
    for (const QString* field : {&state.workCopy, &state.normalisedText})
        QVERIFY(field->isEmpty());
    QVERIFY(state.sheet.isEmpty());
    // The status is Loaded even though the text is now empty.
    QCOMPARE(state.textStatus, editor::TextStatus::Loaded);
    // An earlier "Ver" brings no message box up.
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(captionsOf(w), EnglishCaptions);
    // The string must match enabledStates character for character, covering the Save, Check,
    // Attach, Recognize, Transfer and Test buttons and the five menu actions, each marked "-".
    QCOMPARE(
        e.enabledStates(),
        QStringLiteral("Save- Check- Attach- Recognize- Transfer- Test- "
                       "saveAction- attachAction- recognizeAction- transferAction- testAction-"));
}

// "Prog1" already names another program, so startUp must take "Prog2" without overwriting it.
void TestStartup::rosterKeepsItsEntries()
{
    DocumentsEditor e;
    e.settings.save(Roster, QStringLiteral("AppID"), QStringLiteral("Prog1"),
                    QStringLiteral("Other"));
    startUp(*e.w);
    startUp(*e.w); // a second start finds itself
    QCOMPARE(e.settings.get(Roster, QStringLiteral("AppID"), QStringLiteral("Prog1")),
             QStringLiteral("Other"));
    QCOMPARE(e.settings.get(Roster, QStringLiteral("AppID"), QStringLiteral("Prog2")), App);
    // Had the second start not found its own "Prog2", it would have added "Prog3".
    QVERIFY(!e.settings.contains(Roster, QStringLiteral("AppID"), QStringLiteral("Prog3")));
}

// The captions follow the catalogue in the environment's language, and
// only when "Lang" is exactly "Italian". The first start (no "Ver" yet)
// on an Italian desktop chooses Italian; later starts leave "Lang" alone.
void TestStartup::captions_data()
{
    QTest::addColumn<QLocale::Language>("environment");
    QTest::addColumn<QString>("lang");      // "-" for no "Lang" at all
    QTest::addColumn<bool>("earlierStart"); // a start before recorded "Ver"
    // Whether both the catalogue captions and the song captions must be the Italian ones.
    QTest::addColumn<bool>("italian");
    QTest::addColumn<QString>("langAfter"); // "-": still none
    QTest::newRow("Italian everywhere")
        << QLocale::Italian << "Italian" << true << true << "Italian";
    QTest::newRow("Italian setting, English environment")
        << QLocale::English << "Italian" << true << false << "Italian";
    // "italian" is not exactly "Italian", so it gives English even on an Italian desktop, and
    // startUp keeps the value as it is.
    QTest::newRow("lower-case setting")
        << QLocale::Italian << "italian" << true << false << "italian";
    QTest::newRow("no setting") << QLocale::Italian << "-" << true << false << "-";
    // An empty value counts as set: it stays and gives English, unlike a missing key.
    QTest::newRow("empty setting") << QLocale::Italian << "" << true << false << "";
    QTest::newRow("first start, Italian desktop")
        << QLocale::Italian << "-" << false << true << "Italian";
    QTest::newRow("first start, English desktop")
        << QLocale::English << "-" << false << false << "-";
    QTest::newRow("first start, German desktop") << QLocale::German << "-" << false << false << "-";
    // A stored "Lang" wins over the desktop even on a first start, so the desktop language is used
    // only when the key is missing.
    QTest::newRow("first start, a language already stored")
        << QLocale::Italian << "italian" << false << false << "italian";
}

void TestStartup::captions()
{
    QFETCH(QLocale::Language, environment);
    QFETCH(QString, lang);
    QFETCH(bool, earlierStart);
    QFETCH(bool, italian);
    QFETCH(QString, langAfter);

    DocumentsEditor e;
    // Set before startUp, which is the call that reads the environment's language.
    e.desktop.locale.lang = environment;
    // "-" leaves the key out entirely; the "" row still saves an empty value, so the key then
    // exists.
    if (lang != u"-")
        e.settings.save(App, Section, QStringLiteral("Lang"), lang);
    // Recording "Ver" makes startUp treat this as a later start, which leaves "Lang" alone.
    if (earlierStart)
        e.settings.save(App, Section, QStringLiteral("Ver"), QStringLiteral("1.7.0.5"));
    startUp(*e.w);
    // Presence is checked apart from the value, because the "-" rows require no key at all, not an
    // empty one.
    QCOMPARE(e.settings.contains(App, Section, QStringLiteral("Lang")), langAfter != u"-");
    if (langAfter != u"-")
        QCOMPARE(e.settings.get(App, Section, QStringLiteral("Lang")), langAfter);
    QCOMPARE(captionsOf(*e.w), italian ? ItalianCaptions : EnglishCaptions);
    // The song captions are compared against the catalogue in the same language that the button
    // captions were expected in.
    const auto language = italian ? localisation::CatalogueLanguage::Italian
                                  : localisation::CatalogueLanguage::English;
    // The song commands' texts, with their keys, in the same language.
    using localisation::SongCaption;
    const auto song = [&](SongCaption caption) {
        return localisation::songCaption(caption, language);
    };
    const auto item = [&](editor::SongCommand command) {
        // songActions is indexed by the SongCommand value cast to std::size_t, so the enum values
        // double as positions.
        return e.w->songActions[std::size_t(command)]->text();
    };
    // A menu item's text is its caption, a tab, then its keys; here the key part "F8" reads the
    // same in both languages.
    QCOMPARE(item(editor::SongCommand::SyncMode),
             song(SongCaption::SyncModeItem) + QStringLiteral("\tF8"));
    // The key names themselves are translated, so the Stamp item's key part differs by language.
    QCOMPARE(item(editor::SongCommand::Stamp), song(SongCaption::StampItem)
                                                   + (italian ? QStringLiteral("\tSpazio, Invio")
                                                              : QStringLiteral("\tSpace, Enter")));
    // AnotherSong has no shortcut, so its item text is the bare caption.
    QCOMPARE(item(editor::SongCommand::AnotherSong), song(SongCaption::AnotherSongItem));
    QCOMPARE(e.w->syncKeysMenu->title(), song(SongCaption::SyncKeysMenu));
    QCOMPARE(e.w->playButton->toolTip(), song(SongCaption::PlayTip));
    QCOMPARE(e.w->syncSign(), song(SongCaption::SyncSign));
    // Pins the catalogue's own texts, so a catalogue returning the wrong language for both sides
    // cannot pass the comparison before it.
    QCOMPARE(item(editor::SongCommand::SyncMode), italian
                                                      ? QStringLiteral("Modalit\u00e0 sincr&o\tF8")
                                                      : QStringLiteral("S&ync mode\tF8"));
    // The language changes the captions; the keys stay.
    QCOMPARE(e.w->songActions[std::size_t(editor::SongCommand::SyncMode)]->shortcuts(),
             QList<QKeySequence>{QKeySequence(Qt::Key_F8)});

    // Each item of the File menu has an access key of its own: with two
    // alike, the key only moves between them (M&inimize, Finis&h).
    QStringList keys;
    // Collects the letter after the first '&' of each File menu item; two items sharing one letter
    // fail the test.
    for (const QAction* menuItem : e.w->fileMenu->actions()) {
        const QString text = menuItem->text();
        const qsizetype at = text.indexOf(u'&');
        // An item with no '&', or with '&' as its last character, has no access key and is
        // skipped.
        if (at < 0 || at + 1 >= text.size())
            continue;
        // Lower-cased, so "&N" and "&n" count as the same key.
        const QString key = text.mid(at + 1, 1).toLower();
        // The message names the item whose key repeats an earlier one.
        QVERIFY2(!keys.contains(key), qPrintable(text));
        keys << key;
    }
}

// Creates the application and runs every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
