/*
 * Checks the case-insensitive lookup of a file in a temporary folder. Each row lays out files,
 * where a trailing slash makes a folder, and asks for one path. It expects the name as it exists
 * on disk, or an empty string when nothing matches, when two names match only ignoring case, or
 * when the match is a folder. findFileAsListed is held to the same answers as
 * findFileIgnoringCase.
 */
#include "platform/files/filecase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileCase : public QObject {
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("exact name") << QStringList{"song.mp3"} << "song.mp3"
                                    << "song.mp3";
        QTest::newRow("extension in capitals") << QStringList{"song.mp3"} << "song.MP3"
                                               << "song.mp3";
        QTest::newRow("whole name in capitals") << QStringList{"Song.Mp3"} << "SONG.MP3"
                                                << "Song.Mp3";
        // Both spellings exist, so the asked spelling is taken as it stands, although the other
        // one also matches when case is ignored.
        QTest::newRow("exact name wins") << QStringList{"song.mp3", "song.MP3"} << "song.MP3"
                                         << "song.MP3";
        // Neither name matches exactly and both match ignoring case, so the answer is ambiguous
        // and nothing is found.
        QTest::newRow("two that differ in case")
            << QStringList{"song.mp3", "Song.mp3"} << "SONG.MP3"
            << "";
        QTest::newRow("missing") << QStringList{"other.mp3"} << "song.MP3"
                                 << "";
        // The trailing slash makes this entry a folder, so a case-insensitive match on a folder
        // name still gives no file.
        QTest::newRow("a folder of that name") << QStringList{"song.mp3/"} << "SONG.MP3"
                                               << "";
        QTest::newRow("no name") << QStringList{} << ""
                                 << "";
    }
    void find()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& f : files) {
            if (f.endsWith(u'/'))
                QVERIFY(QDir(dir.path()).mkdir(f.chopped(1)));
            else
                QVERIFY(QFile(dir.filePath(f)).open(QIODevice::WriteOnly));
        }
        // An empty asked name stays an empty path rather than becoming the folder itself, so the
        // lookup gets no name at all.
        const QString path = asked.isEmpty() ? QString() : dir.filePath(asked);
        QCOMPARE(platform::findFileIgnoringCase(path),
                 found.isEmpty() ? QString() : dir.filePath(found));
        // On a disk that tells case apart the listed name is the one found.
        QCOMPARE(platform::findFileAsListed(path),
                 found.isEmpty() ? QString() : dir.filePath(found));
    }
};

QTEST_APPLESS_MAIN(TestFileCase)
#include "test_filecase.moc"
