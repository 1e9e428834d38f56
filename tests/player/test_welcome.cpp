// The files of the welcome demonstration, as they ship: a lyric text the
// recogniser takes whole, and a tune that its lines fit into.
#include "core/lyricsheet.h"
#include "core/recogniser.h"
#include "platform/audio/qtaudioplayers.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

namespace {
// The directory is resolved from SONGLADE_TEST_DATA, a path fixed at build time.
const QDir Welcome(QStringLiteral(SONGLADE_TEST_DATA "/../../assets/welcome"));
}

class TestWelcome : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the tests and turns off the qt.multimedia logging categories.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }

    void markersAreEmpty()
    {
        // Each marker file must exist and have size zero; the file name is the failure message.
        for (const char* name : {"frst000.tmp", "frst001.tmp", "frst002.tmp", "frst003.tmp"}) {
            const QFileInfo marker(Welcome.filePath(QLatin1String(name)));
            QVERIFY2(marker.isFile(), name);
            QCOMPARE(marker.size(), 0);
        }
    }

    void linesFitTheTune()
    {
        QFile lrc(Welcome.filePath(QStringLiteral("Welcome.lrc")));
        QVERIFY(lrc.open(QIODevice::ReadOnly));
        // The lyric file is decoded as Latin-1.
        const QString text = QString::fromLatin1(lrc.readAll());
        lrc::Recogniser recogniser;
        recogniser.start(text);
        // The recogniser must finish the whole text within the bound passed to run(), reporting
        // Completed.
        QCOMPARE(recogniser.run(1'000'000), lrc::Recogniser::Outcome::Completed);
        const lrc::LyricSheet sheet = recogniser.sheet();
        // One sheet line per CRLF, so each lyric line must end with CRLF, the last one included.
        QCOMPARE(sheet.size(), text.count(QStringLiteral("\r\n")));
        QCOMPARE(sheet.first().time, lrc::TagTime{0});

        platform::QtAudioPlayers players(QCoreApplication::applicationDirPath());
        const auto player = players.create();
        player->setFileName(Welcome.filePath(QStringLiteral("Welcome.MP3")));
        player->open();
        const qint32 length = player->length();
        QVERIFY2(length >= 20'000 && length <= 40'000, qPrintable(QString::number(length)));
        // Every line a few seconds after the one before, the last well
        // before the end.
        for (qsizetype i = 1; i < sheet.size(); ++i) {
            // Both times must be present before they are subtracted.
            QVERIFY(sheet[i].time && sheet[i - 1].time);
            const qint64 gap = sheet[i].time->milliseconds - sheet[i - 1].time->milliseconds;
            QVERIFY2(gap >= 2'000 && gap <= 5'000, qPrintable(sheet[i].text));
            QVERIFY(!sheet[i].text.isEmpty());
        }
        // The last line must start more than 2000 ms before the tune ends.
        QVERIFY(sheet.last().time->milliseconds < length - 2000);
    }
};

QTEST_MAIN(TestWelcome)
#include "test_welcome.moc"
