/*
 * Tests the settings store, which keeps one settings file per application under a given folder.
 * Values given to save come back from get, also through a fresh store on the same folder; remove
 * reports whether the key was there; and a store that has already read a file sees what another
 * store wrote since. A file that is not a regular file of at most MaxFileSize bytes is refused: it
 * reads empty, takes no value, stays unchanged, and is reported once through onRefused and
 * refusedFiles. init gives each test a new temporary folder, so no test sees another's files.
 */
#include "../support/hostilefiles.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::QtSettingsStore;
using platform::RefusedSettingsFile;

namespace {

const QString Songlade = QStringLiteral("Songlade");
// The non-ASCII character puts a name that is not plain ASCII through fileFor, which roundTrip
// checks still contains it.
const QString Maker = QStringLiteral("Dravik\u00a9 Software Development");

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void absentReadsEmpty();
    void roundTrip_data();
    void roundTrip();
    void remove();
    void applicationsAreSeparate();
    void seesChangesFromAnotherStore();
    void refusedFiles_data();
    void refusedFiles();

private:
    // Held by pointer so init can replace it before each test; the previous QTemporaryDir removes
    // its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSettingsStore::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// A fresh folder holds no settings file, so get gives an empty QString for either application
// rather than failing.
void TestSettingsStore::absentReadsEmpty()
{
    const QtSettingsStore store(dir->path());
    QCOMPARE(store.get(Songlade, QStringLiteral("Settings"), QStringLiteral("Lang")), QString());
    QCOMPARE(store.get(Maker, QStringLiteral("AppID"), QStringLiteral("Prog1")), QString());
}

// Values come back exactly as stored, also through a fresh store (a new
// start of the program).
void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("value");
    // Each row carries text a settings file could alter on the way back: surrounding spaces,
    // comma, semicolon and equals, a leading at sign, quotes and backslashes, and non-ASCII
    // letters. The empty row also needs the file to exist afterwards, so an empty value is really
    // written, not skipped.
    QTest::newRow("plain") << Songlade << "Italian";
    QTest::newRow("version") << Songlade << "1.7.0.5";
    QTest::newRow("empty") << Songlade << "";
    QTest::newRow("spaces kept") << Songlade << "  two  spaces  ";
    QTest::newRow("comma") << Songlade << "a, b";
    QTest::newRow("semicolon and equals") << Songlade << "a;b=c";
    QTest::newRow("at sign") << Songlade << "@Invalid()";
    QTest::newRow("quotes and backslash") << Songlade << "\"C:\\Music\\\"";
    QTest::newRow("accents") << Maker << "Dravik\u00a9 ci\u00f2";
    QTest::newRow("maker's roster") << Maker << "Songlade";
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, application);
    QFETCH(QString, value);
    const QString section = QStringLiteral("AppID");
    const QString key = QStringLiteral("Prog1");
    {
        QtSettingsStore store(dir->path());
        store.save(application, section, key, value);
        QCOMPARE(store.get(application, section, key), value);
        QVERIFY(QFile::exists(store.fileFor(application)));
        // The path must contain the application name, non-ASCII letters included.
        QVERIFY(store.fileFor(application).contains(application));
    }
    const QtSettingsStore again(dir->path());
    QCOMPARE(again.get(application, section, key), value);
}

void TestSettingsStore::remove()
{
    QtSettingsStore store(dir->path());
    const QString section = QStringLiteral("Settings");
    const QString lang = QStringLiteral("Lang");
    QVERIFY(!store.remove(Songlade, section, lang)); // absent: fails

    store.save(Songlade, section, lang, QString()); // present though empty
    // The second remove of the same key fails: the result tells whether the key was present, not
    // whether the file exists.
    QVERIFY(store.remove(Songlade, section, lang));
    QVERIFY(!store.remove(Songlade, section, lang));

    store.save(Songlade, section, lang, QStringLiteral("Italian"));
    store.save(Songlade, section, QStringLiteral("Ver"), QStringLiteral("1.7.0.5"));
    QVERIFY(store.remove(Songlade, section, lang));
    // Read through a fresh store, so the removal must have reached the file; the sibling key Ver
    // in the same section must survive it.
    QCOMPARE(QtSettingsStore(dir->path()).get(Songlade, section, lang), QString());
    QCOMPARE(store.get(Songlade, section, QStringLiteral("Ver")), "1.7.0.5");
}

// Values are keyed by application, section and key together: the same section and key under the
// other application, or the same key under another section, read empty, and the two applications
// get different files.
void TestSettingsStore::applicationsAreSeparate()
{
    QtSettingsStore store(dir->path());
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("Lang");
    store.save(Songlade, section, key, QStringLiteral("Italian"));
    QCOMPARE(store.get(Maker, section, key), QString());
    QCOMPARE(store.get(Songlade, QStringLiteral("AppID"), key), QString());
    QVERIFY(!store.remove(Maker, section, key));
    QVERIFY(store.fileFor(Songlade) != store.fileFor(Maker));
}

// Each message reads "Lang" when it is shown: a store that has already read
// the file sees what another program (here another store) wrote since.
void TestSettingsStore::seesChangesFromAnotherStore()
{
    const QString app = QStringLiteral("Songlade");
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("Lang");
    // The reader reads once while the file is absent, so a result it kept from that read would
    // make the later checks fail.
    const QtSettingsStore reader(dir->path());
    QCOMPARE(reader.get(app, section, key), QString());
    {
        // Each writer is destroyed before the reader checks, so the change has to be in the file
        // by then.
        QtSettingsStore writer(dir->path());
        writer.save(app, section, key, QStringLiteral("Italian"));
    }
    QCOMPARE(reader.get(app, section, key), QStringLiteral("Italian"));
    {
        QtSettingsStore writer(dir->path());
        QVERIFY(writer.remove(app, section, key));
    }
    QCOMPARE(reader.get(app, section, key), QString());
}

// Only a regular file of at most MaxFileSize bytes is read. Anything else
// reads as empty, takes no saved value and stays exactly as it is, and the
// store names it once with the reason.
void TestSettingsStore::refusedFiles_data()
{
    QTest::addColumn<QString>("kind"); // what the maker's settings file is
    QTest::addColumn<QString>("reason");
    // Sizes are relative to the cap: the at-cap row writes exactly MaxFileSize bytes and must be
    // read normally; the over-cap row writes one byte more. With a cap of N its reason reads "It
    // holds N+1 bytes; a settings file may hold N".
    const qint64 cap = QtSettingsStore::MaxFileSize;
    QTest::newRow("at the largest size: read") << "at cap"
                                               << "";
    QTest::newRow("a byte larger")
        << "over cap"
        << QStringLiteral("It holds %1 bytes; a settings file may hold %2").arg(cap + 1).arg(cap);
    QTest::newRow("folder") << "folder"
                            << "It is a folder";
    QTest::newRow("FIFO") << "fifo"
                          << "It is a pipe (FIFO), not a file";
    // Reading a link to /dev/zero would never reach an end; its reason names a device, so the
    // store judges the link by what it points to.
    QTest::newRow("link to an endless device") << "zero"
                                               << "It is a device, not a file";
}

void TestSettingsStore::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString section = QStringLiteral("AppID");
    QtSettingsStore store(dir->path());
    const QString file = store.fileFor(Maker);
    // Both cap rows share this branch: a valid [AppID] section with Prog1, then a Pad value of x
    // characters to reach the target size.
    if (kind.endsWith(u"cap")) {
        QByteArray ini("[AppID]\nProg1=Songlade\nPad=");
        const qint64 size = QtSettingsStore::MaxFileSize + (kind == u"over cap" ? 1 : 0);
        // Worked: the header is 27 bytes, so size − 28 x characters plus the final newline make
        // exactly size bytes, which the write result is checked against.
        ini += QByteArray(size - ini.size() - 1, 'x') + '\n';
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(ini), size);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == u"fifo") {
        QVERIFY(hostile::makeFifo(file));
    } else {
        QVERIFY(hostile::makeLink(file, QStringLiteral("/dev/zero")));
    }
    // Taken before any store call, so the final comparison shows the refused file was neither
    // changed nor replaced.
    const QStringList before = hostile::snapshot(dir->path());
    QList<RefusedSettingsFile> told;
    // Set after the file is made and before the first access, so every report reaches told.
    store.onRefused = [&told](const RefusedSettingsFile& refused) { told << refused; };

    // Get, remove and save each touch the maker's file, yet told must end with a single report:
    // the refusal is named once, not once per call.
    const QString prog1 = store.get(Maker, section, QStringLiteral("Prog1"));
    const bool removed = store.remove(Maker, section, QStringLiteral("Prog1"));
    const bool saved = store.save(Maker, section, QStringLiteral("Prog2"), Songlade);
    QCOMPARE(saved, reason.isEmpty());
    // The program's own file is another file, and is read and written.
    store.save(Songlade, QStringLiteral("Settings"), QStringLiteral("Ver"), QStringLiteral("1"));
    QCOMPARE(store.get(Songlade, QStringLiteral("Settings"), QStringLiteral("Ver")), "1");

    // At the cap the file is an ordinary settings file: the padded Prog1 value reads back and is
    // removed, Prog2 is stored, and nothing is refused.
    if (reason.isEmpty()) {
        QCOMPARE(prog1, Songlade);
        QVERIFY(removed);
        QCOMPARE(store.get(Maker, section, QStringLiteral("Prog2")), Songlade);
        QVERIFY(store.refusedFiles().isEmpty());
        return;
    }
    QCOMPARE(prog1, QString());
    QVERIFY(!removed);
    const QList<RefusedSettingsFile> expected{{file, reason}};
    QCOMPARE(store.refusedFiles(), expected);
    QCOMPARE(told, expected);
    QStringList after = hostile::snapshot(dir->path());
    // Drops lines beginning with the program's own application name: its file was written after
    // the snapshot was taken.
    after.removeIf([](const QString& line) { return line.startsWith(Songlade); });
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
