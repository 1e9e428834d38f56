// The line step against the plain model of its rules, on many random
// columns: the sheet and its stepper tick by tick, and the whole test
// window in scripted time against the model ticking every millisecond.
#include "karaokemodel.h"
#include "platform/filesystem.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scriptedclock.h"
#include "player/karaokestep.h"
#include "player/testwindow.h"
#include "sheetmaker.h"
#include "testhostdouble.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Shows CR and LF as visible marks in the failure report, so the logged text codes stay on one
// line.
QString visible(const QString& text)
{
    QString out = text;
    out.replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>"));
    return out;
}

// The seed alone rebuilds these columns, since make is the first call on a SheetMaker built from
// it.
void report(std::uint32_t seed, const SheetMaker::Columns& c)
{
    qInfo().noquote() << "seed" << seed << "time codes" << c.timeCodes << "text codes"
                      << visible(c.textCodes) << "car" << c.car;
}

} // namespace

class TestKaraoke : public QObject {
    Q_OBJECT
private slots:
    void stepAgainstTheModel()
    {
        // Each seed gets its own SheetMaker, so a failing case can be replayed from its seed.
        for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
            SheetMaker maker(seed);
            const SheetMaker::Columns c = maker.make(20);
            literal::KaraokeModel model;
            model.start(c.timeCodes, c.textCodes, c.car);
            player::KaraokeStep fast;
            fast.start(lrc::lyricSheet(c.timeCodes, c.textCodes, c.car));
            QString display;
            for (const QString& label : maker.displays(60, 20)) {
                model.tick(label);
                // display changes only when step yields a line, so between steps it keeps the last
                // line, as the model's lineLabel does.
                if (const auto line = fast.step(label))
                    display = *line;
                // QCOMPARE returns from the enclosing function on failure; the lambda confines
                // that return so the loop can still log the seed and stop.
                [&] {
                    QCOMPARE(display, literal::shown(model.lineLabel));
                    QCOMPARE(fast.timeCodePosition(), model.timeCodePosition);
                }();
                if (QTest::currentTestFailed()) {
                    report(seed, c);
                    return;
                }
            }
        }
    }

    // The window wakes only when its display is due to change; the model
    // ticks every millisecond. Clicks pause and resume at random times.
    void windowAgainstTheModel()
    {
        platform::LocalFileSystem files;
        platform::testing::MemorySettingsStore settings;
        platform::testing::FakeSystemLocale locale;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SheetMaker maker(seed);
            const SheetMaker::Columns c = maker.make(25);
            platform::testing::ScriptedClock clock;
            platform::testing::FakeAudioPlayers players(clock);
            players.addFile(QStringLiteral("/music/song.mp3"), 600'000);
            TestHostDouble host;
            host.timeCodesColumn = c.timeCodes;
            host.textCodesColumn = c.textCodes;
            host.carColumn = c.car;
            QPointer window =
                new player::TestPlayerWindow({players, clock, files, settings, locale, host});
            window->setUpForTestCommand();

            literal::TestWindowModel model(QStringLiteral("song"), 600'000);
            model.load(c.timeCodes, c.textCodes, c.car);
            qint64 nextClick = 0;
            for (qint64 t = 0; t < 30'000; ++t) {
                if (t == nextClick) {
                    window->clickPlayer();
                    model.click(t);
                    // Mostly long plays, short pauses.
                    nextClick =
                        t + 1
                        + (model.playingFlag == u"1" ? maker.below(12'000) : maker.below(900));
                }
                // The clock moves first so the window's due timers fire, then the model ticks at
                // the same new time t + 1, and only then are both compared.
                clock.advance(1);
                model.tick(t + 1);
                [&] {
                    QCOMPARE(window->lineLabel->text(), literal::shown(model.lines.lineLabel));
                    QCOMPARE(window->positionLabel->text(), model.positionLabel);
                    QCOMPARE(window->statusLabel->text(), model.statusLabel);
                }();
                if (QTest::currentTestFailed()) {
                    qInfo() << "at" << t + 1 << "ms";
                    report(seed, c);
                    delete window;
                    return;
                }
            }
            delete window;
        }
    }
};

QTEST_MAIN(TestKaraoke)
#include "test_karaoke.moc"
