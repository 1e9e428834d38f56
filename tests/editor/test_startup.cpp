// The editor's start: settings, the maker's roster, the shown window with
// its icon, the emptied fields, and the captions of the chosen language.

#include "test_documents_fixture.h"

#include "editor/startup.h"
#include "localisation/catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <cstdio>

namespace {

// Passing this flag makes main print the captions after a start instead of running the tests.
constexpr const char* PrintCaptions = "--print-captions";
const QString App = QStringLiteral("Songlade");
const QString Section = QStringLiteral("Settings");
const QString Roster = QStringLiteral("Dravik\u00a9 Software Development");

// The texts the catalogue sets: Command1..12, the menu items of ids 15..26,
// and Label2's tooltip.
QStringList captionsOf(const MAIN& w)
{
    QStringList out;
    for (const QPushButton* button : w.commandButtons())
        out << button->text();
    for (const QAction* item : {w.newLRC, w.saveLRC, w.recLRC, w.transferLRC, w.infoLRC, w.restwin,
                                w.testLRC, w.attLRC, w.exitLRC, w.clearLRC, w.openLRC, w.min_win})
        out << item->text();
    out << w.Label2->toolTip();
    return out;
}

// Ids 1 to 12, 15 to 26 and 35: twenty-five texts, skipping 13, 14 and 27 to 34.
QStringList catalogue(localisation::CatalogueLanguage language)
{
    QStringList out;
    for (int id = 1; id <= 12; ++id)
        out << localisation::catalogueText(id, language);
    for (int id = 15; id <= 26; ++id)
        out << localisation::catalogueText(id, language);
    out << localisation::catalogueText(35, language);
    return out;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void sequence();
    void rosterKeepsItsEntries();
    void captions_data();
    void captions();
};

void TestStartup::sequence()
{
    DocumentsEditor e;
    MAIN& w = *e.w;
    // Every field is first set to a value that is not its start value, so each check below shows
    // that startUp set it rather than leaving a default.
    e.settings.save(App, Section, QStringLiteral("Ver"), QStringLiteral("0.9"));
    w.testo4 = w.testo5 = w.stringa1 = w.stringa3 = w.temp = w.tempo = w.testo =
        QStringLiteral("x");
    w.scan_pos = 9;
    w.line_pos = 9;
    w.roster_slot = QStringLiteral("9");
    w.setWindowTitle(QStringLiteral("anything"));

    startUp(w);

    QCOMPARE(e.settings.get(App, Section, QStringLiteral("Ver")), QStringLiteral("1.7.0.5"));
    QCOMPARE(e.settings.get(Roster, QStringLiteral("AppID"), QStringLiteral("Prog1")), App);
    QVERIFY(w.isVisible());
    QCOMPARE(e.tray.added, 1);
    QCOMPARE(e.tray.tip, QStringLiteral("Dravik© Songlade v1.7"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE(w.roster_slot, QStringLiteral("1"));
    QCOMPARE(w.scan_pos, 1);
    QCOMPARE(w.line_pos, 0);
    for (const QString* field :
         {&w.testo4, &w.testo5, &w.stringa1, &w.stringa3, &w.temp, &w.tempo, &w.testo})
        QVERIFY(field->isEmpty());
    QCOMPARE(w.ok, QStringLiteral("0"));
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(captionsOf(w), catalogue(localisation::CatalogueLanguage::English));
    // After the start, all six watched buttons and all five watched actions are disabled.
    QCOMPARE(e.enabledStates(), QStringLiteral("Save- Check- Attach- Recognize- Transfer- Test- "
                                               "saveLRC- attLRC- recLRC- transferLRC- testLRC-"));
}

// With Prog1 held by another program, the first start takes Prog2, the second finds itself there,
// and Prog3 is never written.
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
    QVERIFY(!e.settings.contains(Roster, QStringLiteral("AppID"), QStringLiteral("Prog3")));
}

// The environment's language is read once per process, so each row starts
// this program again in the environment it needs.
void TestStartup::captions_data()
{
    QTest::addColumn<QString>("environment"); // LC_ALL
    // "-" saves no Lang at all, while "" saves an empty value; neither gives Italian.
    QTest::addColumn<QString>("lang");        // "-" for no "Lang" at all
    QTest::addColumn<bool>("italian");
    QTest::newRow("Italian everywhere") << "it_IT.UTF-8"
                                        << "Italian" << true;
    QTest::newRow("Italian setting, English environment") << "en_GB.UTF-8"
                                                          << "Italian" << false;
    QTest::newRow("lower-case setting") << "it_IT.UTF-8"
                                        << "italian" << false;
    QTest::newRow("no setting") << "it_IT.UTF-8"
                                << "-" << false;
    // Italian captions appear only when the environment is Italian and the setting is exactly
    // "Italian", case included.
    QTest::newRow("empty setting") << "it_IT.UTF-8"
                                   << "" << false;
}

void TestStartup::captions()
{
    QFETCH(QString, environment);
    QFETCH(QString, lang);
    QFETCH(bool, italian);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four locale variables are removed so that LC_ALL alone decides the child's environment
    // language.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), environment);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(PrintCaptions), lang});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    // The child joins the captions without a trailing newline, so the split gives no empty last
    // element.
    const QStringList shown = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QCOMPARE(shown, catalogue(italian ? localisation::CatalogueLanguage::Italian
                                      : localisation::CatalogueLanguage::English));
}

int main(int argc, char** argv)
{
    // Exactly two arguments after the program's path, the flag and a Lang value, select the child
    // mode that captions() starts.
    if (argc == 3 && qstrcmp(argv[1], PrintCaptions) == 0) {
        QApplication app(argc, argv);
        DocumentsEditor e;
        if (qstrcmp(argv[2], "-") != 0)
            e.settings.save(App, Section, QStringLiteral("Lang"), QString::fromUtf8(argv[2]));
        startUp(*e.w);
        const QByteArray text = captionsOf(*e.w).join(u'\n').toUtf8();
        // The child exits with 0 only if every byte of the captions reached standard output.
        return std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout)
                       == std::size_t(text.size())
                   ? 0
                   : 1;
    }
    // Outside the child mode the tests run under a QApplication, since startUp shows a window with
    // widgets.
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
