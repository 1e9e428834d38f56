// How a lyric file's bytes become the editor's text, and the name Save gives
// a file typed without an extension.

#include "core/lyricfile.h"

#include <QTest>

class TestLyricFile : public QObject {
    Q_OBJECT
private slots:
    void readFile_data();
    void readFile();
    void extension_data();
    void extension();
};

// Bare LF breaks become CR LF only when the bytes hold no CR LF at all. One CR LF is enough to
// keep every lone LF, and a lone CR is left as it is in every row.
void TestLyricFile::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bare LF lines") << QByteArray("a\nb\n") << "a\r\nb\r\n";
    QTest::newRow("bare LF, no final break") << QByteArray("a\nb") << "a\r\nb";
    QTest::newRow("CR LF lines unchanged") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    QTest::newRow("one CR LF keeps every lone LF") << QByteArray("a\r\nb\nc") << "a\r\nb\nc";
    QTest::newRow("bare LF with a lone CR") << QByteArray("a\rb\n") << "a\rb\r\n";
    QTest::newRow("lone CR only") << QByteArray("a\rb") << "a\rb";
    // Without a byte order mark, byte E9 is read as Windows-1252 and gives é.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9\n") << "caf\u00e9\r\n";
    // The UTF-8 byte order mark is dropped from the text, and C3 A9 decodes to é.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "caf\xC3\xA9\n")
                                     << "caf\u00e9\r\n";
}

void TestLyricFile::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(lrc::readLyricFile(bytes).text, text);
}

// .lrc is added only when the file name after the last slash has no dot at all. Any extension, a
// trailing dot or a leading dot keeps the name as typed, and a dot in a folder name does not
// count.
void TestLyricFile::extension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "/home/u/mysong"
                                  << "/home/u/mysong.lrc";
    QTest::newRow("bare name") << "mysong"
                               << "mysong.lrc";
    QTest::newRow("name with spaces") << "/m/New KaraOKe file"
                                      << "/m/New KaraOKe file.lrc";
    QTest::newRow("lrc") << "/m/song.lrc"
                         << "/m/song.lrc";
    QTest::newRow("upper-case LRC") << "/m/SONG.LRC"
                                    << "/m/SONG.LRC";
    QTest::newRow("another extension") << "/m/song.txt"
                                       << "/m/song.txt";
    QTest::newRow("a dot inside") << "/m/my.song"
                                  << "/m/my.song";
    QTest::newRow("ends in a dot") << "/m/mysong."
                                   << "/m/mysong.";
    QTest::newRow("hidden name") << "/m/.mysong"
                                 << "/m/.mysong";
    QTest::newRow("dot only in a folder") << "/m/v1.0/mysong"
                                          << "/m/v1.0/mysong.lrc";
    // A path ending in a slash has no file name, so nothing is added.
    QTest::newRow("a folder") << "/m/songs/"
                              << "/m/songs/";
    // Empty input stays empty rather than becoming ".lrc".
    QTest::newRow("nothing") << ""
                             << "";
}

void TestLyricFile::extension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(lrc::withLyricExtension(typed), saved);
}

QTEST_APPLESS_MAIN(TestLyricFile)
#include "test_lyricfile.moc"
