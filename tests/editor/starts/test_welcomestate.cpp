// The first start of a system installation, whose markers no user can
// delete, or that no user may delete (the administrator either): each user
// sees the welcome demonstration once, noted in the user's own list, while
// a program folder of the user's own still loses its markers as they are
// used.

#include "editor/desktopservices.h"
#include "editor/editorservices.h"
#include "editor/starts/welcomestate.h"
#include "editor/textbox/lyricedit.h"
#include "tests/editor/starteditor.h"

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
    void installedFolders_data();
    void installedFolders();
    void eachUserOnce_data();
    void eachUserOnce();
    void installationKeepsItsMarkers();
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

void TestWelcomeState::installedFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("installed");
    QTest::newRow("the package's") << "/usr/lib/songlade" << true;
    QTest::newRow("a prefix of one's own") << "/home/anna/.local/lib/songlade/" << true;
    QTest::newRow("a build tree") << "/home/anna/songlade/build/bin" << false;
    QTest::newRow("another program's") << "/usr/lib/songlade2" << false;
    QTest::newRow("only the last part") << "/opt/songlade" << false;
}

void TestWelcomeState::installedFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, installed);
    QCOMPARE(editor::isInstalledProgramFolder(folder), installed);
}

// An installation: the whole demonstration for the first user, its markers
// left in place and noted for that user; a plain start for the same user
// next time, and the demonstration again for another user. Whether the
// user could delete the markers (the administrator can) makes no
// difference.
void TestWelcomeState::eachUserOnce_data()
{
    QTest::addColumn<bool>("deletable");
    QTest::newRow("read-only") << false;
    QTest::newRow("writable by the user, as by the administrator") << true;
}

void TestWelcomeState::eachUserOnce()
{
    QFETCH(bool, deletable);
    using Use = editor::PerUserMarkers::MarkerUse;
    const Use use = deletable ? Use::NoteOnly : Use::DeleteWhereAllowed;
    StartEditor e;
    e.install(4'500);
    if (!deletable) {
        for (const char* marker : Markers)
            e.files.undeletable << QLatin1String(marker);
    }
    const QString anna = editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("anna")));
    QCOMPARE(anna, e.path(QStringLiteral("anna/songlade/first-run-markers")));
    editor::PerUserMarkers annasFiles(e.files, anna, use);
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
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QVERIFY(!e.w->specialStarts().handOverPending());
    QCOMPARE(listed(anna), markerPaths(e));

    // Another user is welcomed in turn.
    e.w.reset();
    const QString bruno = editor::PerUserMarkers::userNoteFile(e.path(QStringLiteral("bruno")));
    editor::PerUserMarkers brunosFiles(e.files, bruno, use);
    e.startFiles = &brunosFiles;
    e.start();
    QCOMPARE(e.messages.shown.size(), 2);
    QCOMPARE(e.w->state().demonstrationRunning, true);
    QVERIFY(e.waitForTestPlayer());
    e.play(5'000);
    QVERIFY(!e.testPlayer());
    QCOMPARE(listed(bruno), markerPaths(e));
    QCOMPARE(e.markersLeft().size(), 4);
}

// The editor's own files on the desktop, in an installed program folder
// that this user may write, as the administrator may /usr/lib/songlade:
// the markers stay for everybody, and count as used for this user.
void TestWelcomeState::installationKeepsItsMarkers()
{
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("usr/lib/songlade"));
    QVERIFY(QDir().mkpath(program));
    for (const char* marker : Markers) {
        QFile file(QDir(program).filePath(QLatin1String(marker)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DesktopEditorServices desktop(root.filePath(QStringLiteral("config")), program);
    platform::FileSystem& files = desktop.services(program, {}).files;
    const QString first = QDir(program).filePath(QStringLiteral("frst000.tmp"));
    QVERIFY(files.remove(first));
    QVERIFY(QFile::exists(first));
    QVERIFY(!files.remove(first));
    QCOMPARE(listed(root.filePath(QStringLiteral("config/songlade/first-run-markers"))),
             QStringList{first});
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
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QVERIFY(e.w->textBox->isEnabled() && e.w->newButton->isEnabled());
    QCOMPARE(e.markersLeft().size(), 4);
}

QTEST_MAIN(TestWelcomeState)
#include "test_welcomestate.moc"
