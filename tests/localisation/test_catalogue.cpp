/*
 * Tests the English and Italian caption catalogue: each File menu caption has one distinct access
 * key, some texts keep their padding spaces, unknown ids give empty text, and lookup returns
 * Italian only for an Italian locale. The environment test runs this same executable again as a
 * child with PrintLookup. In the child, main prints the lookup result for the environment it was
 * given and exits before any test runs. The parent compares that output with the expected text.
 */
#include "localisation/catalogue.h"
#include "platform/desktop/desktop.h"
#include "platform/testing/fakedesktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using localisation::Caption;
using localisation::CatalogueLanguage;

// Registering these enums lets them be QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(CatalogueLanguage)
Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// Run as a child with this argument, the test prints what the catalogue
// picks in the environment it was given.
constexpr char PrintLookup[] = "--print-lookup";

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void menuAccessKeys_data();
    void menuAccessKeys();
    void spaces();
    void lookupFollowsTheLocale_data();
    void lookupFollowsTheLocale();
    void unknownIds_data();
    void unknownIds();
    void environment_data();
    void environment();
};

// The File menu's items (ids 15 to 26 but the Restore menu's 20) each
// carry one access key, and no two share one, in either language.
void TestCatalogue::menuAccessKeys_data()
{
    QTest::addColumn<CatalogueLanguage>("language");
    QTest::addColumn<QString>("keys");
    // The keys string lists one upper-case key per caption, for ids 15 to 26 without 20, so it
    // holds eleven characters; the '?' is a literal key character taken from a caption.
    QTest::newRow("English") << CatalogueLanguage::English << "NSRP?TMECOI";
    QTest::newRow("Italian") << CatalogueLanguage::Italian << "NSRP?VMETAI";
}

void TestCatalogue::menuAccessKeys()
{
    QFETCH(CatalogueLanguage, language);
    QFETCH(QString, keys);
    // Keys are collected upper-cased, so "n" and "N" in two captions count as the same key.
    QString found;
    for (int id = 15; id <= 26; ++id) {
        if (id == 20)
            continue;
        const QString caption = localisation::catalogueText(Caption(id), language);
        QCOMPARE(caption.count(u'&'), 1);
        const qsizetype mark = caption.indexOf(u'&');
        // A caption ending in '&' fails here, before caption[mark + 1] would read past its end;
        // the caption is printed with the failure.
        QVERIFY2(mark + 1 < caption.size(), qPrintable(caption));
        // A repeated key fails before it is appended, and the message names the caption that
        // repeats it.
        QVERIFY2(!found.contains(caption[mark + 1].toUpper()), qPrintable(caption));
        found += caption[mark + 1].toUpper();
    }
    QCOMPARE(found, keys);
}

// The spaces that are part of the texts.
void TestCatalogue::spaces()
{
    for (const CatalogueLanguage language :
         {CatalogueLanguage::English, CatalogueLanguage::Italian}) {
        // Both languages must keep this padding, since each check runs once per language.
        QVERIFY(localisation::catalogueText(Caption::ColumnHeading, language)
                    .contains(QStringLiteral("]    ")));
        QVERIFY(localisation::catalogueText(Caption::TemplateLine, language)
                    .contains(QStringLiteral("]        ")));
        QVERIFY(localisation::catalogueText(Caption::FileCounter, language)
                    .contains(QStringLiteral("File      ")));
        QVERIFY(localisation::catalogueText(Caption::TestTitle, language)
                    .endsWith(QStringLiteral("-> ")));
    }
}

void TestCatalogue::lookupFollowsTheLocale_data()
{
    QTest::addColumn<QLocale::Language>("environment");
    QTest::addColumn<QString>("expected"); // lookup(Caption::Language)
    // Only an Italian locale gives the Italian word; German and C fall back to English like
    // English itself.
    QTest::newRow("Italian") << QLocale::Italian << "Lingua";
    QTest::newRow("English") << QLocale::English << "Language";
    QTest::newRow("German") << QLocale::German << "Language";
    QTest::newRow("C") << QLocale::C << "Language";
}

void TestCatalogue::lookupFollowsTheLocale()
{
    QFETCH(QLocale::Language, environment);
    QFETCH(QString, expected);
    // The fake locale sets the language directly, without touching the process environment.
    platform::testing::FakeSystemLocale locale;
    locale.lang = environment;
    QCOMPARE(localisation::lookup(Caption::Language, locale), expected);
}

void TestCatalogue::unknownIds_data()
{
    QTest::addColumn<int>("id");
    // 0, 36 and -1 are ids with no text in either language.
    QTest::newRow("0") << 0;
    QTest::newRow("36") << 36;
    QTest::newRow("-1") << -1;
}

void TestCatalogue::unknownIds()
{
    QFETCH(int, id);
    QCOMPARE(localisation::catalogueText(Caption(id), CatalogueLanguage::English), QString());
    QCOMPARE(localisation::catalogueText(Caption(id), CatalogueLanguage::Italian), QString());
}

// The desktop's own locale reads the environment once per process, so
// each environment gets a child process of its own.
void TestCatalogue::environment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected"); // what lookup(Caption::Language) returns

    QTest::newRow("nothing set") << QStringList{} << "Language";
    QTest::newRow("C") << QStringList{"LC_ALL=C"} << "Language";
    QTest::newRow("LANG Italian") << QStringList{"LANG=it_IT.UTF-8"} << "Lingua";
    QTest::newRow("LANG Swiss Italian") << QStringList{"LANG=it_CH.UTF-8"} << "Lingua";
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "Language";
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "Language";
    QTest::newRow("LC_ALL Italian over LANG English")
        << QStringList{"LC_ALL=it_IT.UTF-8", "LANG=en_US.UTF-8"} << "Lingua";
    QTest::newRow("LC_ALL English over LANG Italian")
        << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=it_IT.UTF-8"} << "Language";
    QTest::newRow("LC_MESSAGES Italian over LANG English")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=en_US.UTF-8"} << "Lingua";
}

void TestCatalogue::environment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);

    // Every locale variable is cleared from the inherited environment first, so a value set in the
    // shell that runs the tests cannot decide the row.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC"})
        env.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this test binary; with the flag, main prints the lookup and returns instead of
    // running the tests.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PrintLookup)});
    // waitForFinished uses its default timeout, so a child that hangs fails here rather than
    // blocking the run.
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    // The output is compared exactly, so the child writes the caption with no newline.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
}

int main(int argc, char** argv)
{
    // Checked before QCoreApplication and qExec, and only for exactly this one argument, so the
    // child prints one caption and nothing else.
    if (argc == 2 && qstrcmp(argv[1], PrintLookup) == 0) {
        // QtSystemLocale reads the real locale, which here comes from the environment the parent
        // set.
        const QByteArray text =
            localisation::lookup(Caption::Language, platform::QtSystemLocale{}).toUtf8();
        // The exit code is 1 if fewer bytes were written than the text holds; the parent requires
        // 0.
        return std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout)
                       == std::size_t(text.size())
                   ? 0
                   : 1;
    }
    QCoreApplication app(argc, argv);
    TestCatalogue test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_catalogue.moc"
