// The first start of a system installation, whose markers no user can
// delete: each user sees the welcome demonstration once, noted in the
// user's own list, while a program folder the user can write still loses
// its markers as they are used.

#include "editor/lyricedit.h"
#include "editor/welcomestate.h"
#include "starteditor.h"

#include <QFile>
#include <QLabel>

namespace {

// Every marker the installation leaves, as the list names them.
QStringList markerPaths(const StartEditor& e)
{
    QStringList paths;
    for (const char* marker : Markers)
        paths << e.path(QStringLiteral("program/") + QLatin1String(marker));
    return paths;
}

QStringList listed(const QString& noteFile)
{
    QFile file(noteFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestWelcomeState : public QObject {
    Q_OBJECT
private slots:
    void firstRunMarkers_data();
    void firstRunMarkers();
    void eachUserOnce();
    void writableFolderLosesItsMarkers();
    void listThatCannotBeWritten();
};

void TestWelcomeState::firstRunMarkers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("marker");
    QTest::newRow("the first") << "frst000.tmp" << true;
    QTest::newRow("in a folder") << "/usr/lib/songlade/frst003.tmp" << true;
    QTest::newRow("four digits") << "frst0000.tmp" << false;
    QTest::newRow("a letter") << "frst00a.tmp" << false;
    QTest::newRow("more in front") << "xfrst000.tmp" << false;
    QTest::newRow("capitals") << "FRST000.TMP" << false;
    QTest::newRow("the backup") << "tmp000.lrc" << false;
    QTest::newRow("the demonstration") << "Welcome.lrc" << false;
}

void TestWelcomeState::firstRunMarkers()
{
    QFETCH(QString, path);
    QFETCH(bool, marker);
    QCOMPARE(editor::isFirstRunMarker(path), marker);
}

// A read-only installation: the whole demonstration for the first user,
// its markers left in place and noted for that user; a plain start for
// the same user next time, and the demonstration again for another user.
void TestWelcomeState::eachUserOnce()
{
    StartEditor e;
    e.install(4'500);
    for (const char* marker : Markers)
        e.files.undeletable << QLatin1String(marker);
    const QString anna = editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("anna")));
    QCOMPARE(anna, e.path(QStringLiteral("anna/songlade/first-run-markers")));
    editor::PerUserMarkers annasFiles(e.files, anna);
    e.startFiles = &annasFiles;

    e.start();
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.last().title, QStringLiteral("Welcome to Songlade"));
    QVERIFY(e.waitForTestPlayer());
    // frst002.tmp counted: the test player plays by itself.
    QCOMPARE(e.testPlayer()->statusLabel->text(), QStringLiteral("Play"));
    e.play(5'000);
    QVERIFY(!e.testPlayer());
    // frst003.tmp counted: the demonstration's end gave an empty, ready editor.
    QVERIFY(e.w->isVisible() && e.w->isEnabled() && e.w->textBox->isEmpty());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE(e.markersLeft().size(), 4);
    QCOMPARE(listed(anna), markerPaths(e));

    // Anna again: a plain start.
    e.w.reset();
    e.start();
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.w->state().demonstrationText(), QStringLiteral("0"));
    QVERIFY(!e.w->specialStarts().handOverPending());
    QCOMPARE(listed(anna), markerPaths(e));

    // Another user is welcomed in turn.
    e.w.reset();
    const QString bruno = editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("bruno")));
    editor::PerUserMarkers brunosFiles(e.files, bruno);
    e.startFiles = &brunosFiles;
    e.start();
    QCOMPARE(e.messages.shown.size(), 2);
    QCOMPARE(e.w->state().demonstrationText(), QStringLiteral("1"));
    QVERIFY(e.waitForTestPlayer());
    e.play(5'000);
    QVERIFY(!e.testPlayer());
    QCOMPARE(listed(bruno), markerPaths(e));
    QCOMPARE(e.markersLeft().size(), 4);
}

// A program folder of the user's own, as after a build: the markers go as
// they are used, and no list is made.
void TestWelcomeState::writableFolderLosesItsMarkers()
{
    StartEditor e;
    e.install(4'500);
    const QString note = editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("anna")));
    editor::PerUserMarkers files(e.files, note);
    e.startFiles = &files;

    e.start();
    QVERIFY(e.waitForTestPlayer());
    e.play(5'000);
    QVERIFY(!e.testPlayer());
    QVERIFY(e.markersLeft().isEmpty());
    QVERIFY(!QFile::exists(note));

    // Other files are deleted, or not, as ever.
    e.write(QStringLiteral("music/frst000.tmp.lrc"), "x");
    QVERIFY(files.remove(e.path(QStringLiteral("music/frst000.tmp.lrc"))));
    QVERIFY(!files.remove(e.path(QStringLiteral("music/gone.lrc"))));
    QVERIFY(!files.remove(e.path(QStringLiteral("program/frst000.tmp"))));
    QVERIFY(!QFile::exists(note));
}

// Where the list cannot be written the user is not welcomed at all, rather
// than at every start.
void TestWelcomeState::listThatCannotBeWritten()
{
    StartEditor e;
    e.install();
    for (const char* marker : Markers)
        e.files.undeletable << QLatin1String(marker);
    e.write(QStringLiteral("anna"), "a file where the folder should be");
    editor::PerUserMarkers files(
        e.files, editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("anna"))));
    e.startFiles = &files;

    e.start();
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->state().demonstrationText(), QStringLiteral("0"));
    QVERIFY(e.w->textBox->isEnabled() && e.w->newButton->isEnabled());
    QCOMPARE(e.markersLeft().size(), 4);
}

QTEST_MAIN(TestWelcomeState)
#include "test_welcomestate.moc"
