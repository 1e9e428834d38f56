#include "localisation/catalogue.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using localisation::CatalogueLanguage;

namespace {

// Run as a child with this argument, the test prints what the catalogue
// picks in the environment it was given.
constexpr char PrintLookup[] = "--print-lookup";

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void unknownIds_data();
    void unknownIds();
    void environment_data();
    void environment();
};

void TestCatalogue::texts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("italian");

    const auto row = [](int id, const char* english, const char* italian) {
        QTest::addRow("%d", id) << id << QString::fromUtf8(english) << QString::fromUtf8(italian);
    };
    row(1, "Save", "Salva");
    row(2, "Open", "Apri");
    row(3, "Exit", "Esci");
    row(4, "New", "Nuovo");
    row(5, "Attach to MP3-WMA", "Associa a MP3-WMA");
    row(6, "Transfer to Pen Drive", "Trasfer. su Pen Drive");
    row(7, "Info", "Info");
    row(8, "Clear", "Resetta");
    row(9, "Test", "Prova");
    row(10, "Recognize Text", "Rileva Testo");
    row(11, "Minimize", "Riduci");
    row(12, "Language", "Lingua");
    row(13, "[MIN:SEC]    KARAOKE TEXT", "[MIN:SEC]    TESTO KARAOKE");
    row(14, "[00:00]        INSERT TEXT HERE", "[00:00]        INSERISCI IL TESTO QUI");
    row(15, "&New", "&Nuovo");
    row(16, "&Save", "&Salva");
    row(17, "&Recognize Text", "&Rileva Testo");
    row(18, "Transfer to &Pen Drive", "Trasfer. su &Pen Drive");
    row(19, "&?", "&?");
    row(20, "&Restore window", "&Ripristina finestra");
    row(21, "&Test", "Pro&va");
    row(22, "Attach to &MP3-WMA", "Associa a &MP3-WMA");
    row(23, "&Exit", "&Esci");
    row(24, "&Clear", "Rese&tta");
    row(25, "&Open", "&Apri");
    row(26, "M&inimize", "R&iduci");
    row(27, "Current file:", "File corrente:");
    row(28, "File      of", "File      di");
    row(29, "Start", "Trasferisci");
    row(30, "Close", "Chiudi");
    row(31, "(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)",
        "(^.^) Trasferisci file MP3-WMA e LRC su Pen Drive (^.^)");
    row(32, "Please wait...", "Attendere prego...");
    row(33, "Copiyng files...", "Copia in corso...");
    row(34, "Dravik\u00a9 Songlade -> Test LRC file -> ",
        "Dravik\u00a9 Songlade -> Prova file LRC -> ");
    row(35, "We are the one that you looking for", "Siamo ci\u00f2 di cui hai bisogno");
}

void TestCatalogue::texts()
{
    QFETCH(int, id);
    QFETCH(QString, english);
    QFETCH(QString, italian);
    QCOMPARE(localisation::catalogueText(id, CatalogueLanguage::English), english);
    QCOMPARE(localisation::catalogueText(id, CatalogueLanguage::Italian), italian);
}

void TestCatalogue::unknownIds_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("0") << 0;
    QTest::newRow("36") << 36;
    QTest::newRow("-1") << -1;
}

void TestCatalogue::unknownIds()
{
    QFETCH(int, id);
    QCOMPARE(localisation::catalogueText(id, CatalogueLanguage::English), QString());
    QCOMPARE(localisation::catalogueText(id, CatalogueLanguage::Italian), QString());
}

// The system locale is read once per process, so each environment gets a
// child process of its own.
void TestCatalogue::environment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected"); // what lookup(12) returns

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

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC"})
        env.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PrintLookup)});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
}

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], PrintLookup) == 0) {
        const QByteArray text = localisation::lookup(12).toUtf8();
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
