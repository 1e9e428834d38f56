// The audio file that lyrics go with: its kind, folder, name and lyric file.
#include "core/song.h"

#include <QTest>

using lrc::AudioKind;

class TestSong : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a path and, for a song, its kind, folder, name and lyric file name. Rows that
    // are not songs leave the other columns at 0 or empty, and song() never reads them.
    void song_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isSong");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lyricFile");
        // Kinds go through the table as plain ints and are compared as ints.
        const int mp3 = int(AudioKind::Mp3);
        const int wma = int(AudioKind::Wma);
        QTest::newRow("mp3") << "/music/song.mp3" << true << mp3 << "/music/"
                             << "song"
                             << "song.lrc";
        QTest::newRow("wma") << "/music/song.wma" << true << wma << "/music/"
                             << "song"
                             << "song.lrc";
        // The extension matches regardless of case, while the name keeps its capitals and the
        // lyric file still ends in lower-case ".lrc".
        QTest::newRow("capitals") << "/music/SONG.WMA" << true << wma << "/music/"
                                  << "SONG"
                                  << "SONG.lrc";
        // Only the text after the last dot is dropped: "song.lrc.mp3" keeps "song.lrc" as its
        // name, so its lyric file is "song.lrc.lrc".
        QTest::newRow("only the last extension goes") << "/m/song.lrc.mp3" << true << mp3 << "/m/"
                                                      << "song.lrc"
                                                      << "song.lrc.lrc";
        QTest::newRow("a dot in the folder") << "/my.music/song.mp3" << true << mp3 << "/my.music/"
                                             << "song"
                                             << "song.lrc";
        QTest::newRow("spaces kept") << "/m/My Song (live).wma" << true << wma << "/m/"
                                     << "My Song (live)"
                                     << "My Song (live).lrc";
        // With no slash in the path the folder is empty; otherwise the folder keeps its trailing
        // slash.
        QTest::newRow("no folder") << "song.mp3" << true << mp3 << ""
                                   << "song"
                                   << "song.lrc";
        // Only .mp3 and .wma paths are songs in this table. A .ogg file, a bare extension with no
        // name, and a path ending in a slash all give no song.
        QTest::newRow("another kind") << "/music/song.ogg" << false << 0 << ""
                                      << ""
                                      << "";
        QTest::newRow("no name") << "/music/.mp3" << false << 0 << ""
                                 << ""
                                 << "";
        QTest::newRow("a folder named like a song") << "/music.mp3/" << false << 0 << ""
                                                    << ""
                                                    << "";
    }
    void song()
    {
        QFETCH(QString, path);
        QFETCH(bool, isSong);
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, lyricFile);
        const std::optional<lrc::Song> song = lrc::songOf(path);
        QCOMPARE(song.has_value(), isSong);
        // For a path that is not a song, the remaining columns are not checked.
        if (!song)
            return;
        QCOMPARE(int(song->kind), kind);
        QCOMPARE(song->folder(), folder);
        QCOMPARE(song->name(), name);
        QCOMPARE(song->lyricFileName(), lyricFile);
    }

    void kindNames()
    {
        QCOMPARE(lrc::kindName(AudioKind::Mp3), QStringLiteral("MP3"));
        QCOMPARE(lrc::kindName(AudioKind::Wma), QStringLiteral("WMA"));
    }
};

QTEST_APPLESS_MAIN(TestSong)
#include "test_song.moc"
