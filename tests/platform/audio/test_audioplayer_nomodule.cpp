// The players where the audio module cannot be loaded: a program folder
// without songlade_audio.so. A process of its own, since a process tries
// to load the module only once.
#include "platform/audio/audioplayer.h"
#include "platform/audio/qtaudioplayers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestAudioPlayerNoModule : public QObject {
    Q_OBJECT
private slots:
    void everyOpenSaysTheModuleIsMissing()
    {
        QTemporaryDir emptyProgramFolder;
        platform::QtAudioPlayers players(emptyProgramFolder.path());
        const auto player = players.create();
        int errors = 0;
        player->setErrorHandler([&] { ++errors; });
        player->setFileName(QDir(QStringLiteral(SONGLADE_TEST_DATA)).filePath("tone.mp3"));
        for (int open = 1; open <= 2; ++open) {
            player->open();
            if (platform::QtAudioPlayers::moduleLoaded())
                QSKIP("The library search path holds the audio module");
            QCOMPARE(player->error().kind, platform::AudioError::Kind::ModuleMissing);
            QVERIFY(player->error().detail.contains(u"songlade_audio.so"));
            player->play();
            QTest::qWait(100);
            QCOMPARE(errors, open);
            QCOMPARE(player->position(), 0);
            QCOMPARE(player->length(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestAudioPlayerNoModule)
#include "test_audioplayer_nomodule.moc"
