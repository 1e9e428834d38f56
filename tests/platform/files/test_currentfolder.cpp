// The file seam's current folder: relative paths are taken in it, and
// moving it leaves the process's own current folder alone.

#include "platform/files/filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests LocalFileSystem's own current folder, which relative paths in its calls resolve against,
// kept apart from the process's working folder.
class TestCurrentFolder : public QObject {
    Q_OBJECT
private slots:
    void relativePaths();
    void setCurrentFolder_data();
    void setCurrentFolder();
};

void TestCurrentFolder::relativePaths()
{
    // Taken before anything moves, so the checks after each change can prove the process folder
    // stayed where it was.
    const QString processFolder = QDir::currentPath();
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("a")));
    platform::LocalFileSystem files;
    // A new LocalFileSystem starts in the process's folder.
    QCOMPARE(files.currentFolder(), processFolder);

    QVERIFY(files.setCurrentFolder(root.filePath(QStringLiteral("a"))));
    QCOMPARE(files.currentFolder(), root.filePath(QStringLiteral("a")));
    QCOMPARE(QDir::currentPath(), processFolder);

    // The bare name lands in root/a, the folder set just above, and not in the process folder.
    QVERIFY(files.writeAll(QStringLiteral("x.lrc"), "x\r\n").ok);
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("a/x.lrc"))));
    QVERIFY(files.lastModified(QStringLiteral("x.lrc")).isValid());
    QCOMPARE(files.readAll(QStringLiteral("x.lrc")).bytes, QByteArray("x\r\n"));
    // Relative folders move on from the current one.
    QVERIFY(files.setCurrentFolder(QStringLiteral("..")));
    // ".." is taken from root/a, and the folder reads back as root.path() itself, with no "a/.."
    // left in it.
    QCOMPARE(files.currentFolder(), root.path());
    QCOMPARE(files.readAll(QStringLiteral("a/x.lrc")).bytes, QByteArray("x\r\n"));
    // remove takes relative paths the same way as the reads and writes above.
    QVERIFY(files.remove(QStringLiteral("a/x.lrc")));
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("a/x.lrc"))));
    // Absolute paths are what they say.
    QVERIFY(files.writeAll(root.filePath(QStringLiteral("y.lrc")), "y").ok);
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("y.lrc"))));
}

void TestCurrentFolder::setCurrentFolder_data()
{
    QTest::addColumn<QString>("target");
    // Each row names something that is not a folder (a missing name, a plain file, an empty
    // string), and each must be refused.
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file.lrc";
    QTest::newRow("empty") << "";
}

void TestCurrentFolder::setCurrentFolder()
{
    QFETCH(QString, target);
    QTemporaryDir root;
    QFile file(root.filePath(QStringLiteral("file.lrc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    platform::LocalFileSystem files;
    // Set first, so that the refused change below can be seen to leave the folder where it was.
    QVERIFY(files.setCurrentFolder(root.path()));
    QVERIFY(!files.setCurrentFolder(target));
    QCOMPARE(files.currentFolder(), root.path());
}

QTEST_GUILESS_MAIN(TestCurrentFolder)
#include "test_currentfolder.moc"
