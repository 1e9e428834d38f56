/*
 * Tests the plasma emblem: its colour and grey palettes, the value map, the phase that each tick
 * moves on, how a map value and a phase choose a palette entry, the frames drawn from these, the
 * size cap, and when the tick timer runs. Ticks are driven either directly through tick() or by
 * advancing the shared ScriptedClock, which the emblem uses for its timer. Emblems are built fresh
 * in each test, so only the clock carries over between tests.
 */
#include "widgets/animatedemblem.h"

#include "platform/testing/scriptedclock.h"

#include <QTest>

namespace {

// Expected map values for row 0, one per column from x = 0 to 49; firstRow compares them entry by
// entry.
const std::array<int, 50> Row0{97,  97,  97,  97,  105, 97,  105, 121, 129, 145, 145, 145, 145,
                               137, 129, 129, 105, 89,  81,  89,  73,  73,  65,  73,  81,  89,
                               81,  81,  97,  105, 105, 129, 129, 145, 145, 145, 153, 153, 161,
                               161, 153, 153, 153, 161, 161, 177, 193, 209, 225, 225};

// The phase only takes even values from 0 to 254 and then wraps, as phaseSequence checks, so an
// odd or out-of-range target would loop forever.
void tickTo(AnimatedEmblem& p, int phase)
{
    while (p.phase() != phase)
        p.tick();
}

} // namespace

class TestPlasma : public QObject {
    Q_OBJECT
private slots:
    void paletteEntries_data();
    void paletteEntries();
    void paletteSteps();
    void greyEntries_data();
    void greyEntries();
    void firstRow();
    void mapShape();
    void phaseSequence();
    void paletteIndex_data();
    void paletteIndex();
    void frameColours();
    void sizeLimit_data();
    void sizeLimit();
    void disableShowsGreyStill();
    void disabledWindowKeepsColour();
    void timerFollowsVisibility();

private:
    // The emblems' ticks, moved on by hand.
    platform::testing::ScriptedClock timers;
};

// Rows marked "key" are the anchor entries that paletteSteps walks between; entries 0 to 2 are all
// black, and entry 255 returns to black.
void TestPlasma::paletteEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("0 black") << 0 << QColor(0, 0, 0);
    QTest::newRow("1 black") << 1 << QColor(0, 0, 0);
    QTest::newRow("2 key") << 2 << QColor(0, 0, 0);
    QTest::newRow("3") << 3 << QColor(0, 0, 4);
    QTest::newRow("33 key") << 33 << QColor(0, 0, 200);
    QTest::newRow("34") << 34 << QColor(0, 4, 200);
    QTest::newRow("65 key") << 65 << QColor(0, 200, 252);
    QTest::newRow("97 key") << 97 << QColor(252, 252, 252);
    QTest::newRow("98") << 98 << QColor(248, 252, 252);
    QTest::newRow("145 key") << 145 << QColor(0, 252, 252);
    QTest::newRow("193 key") << 193 << QColor(0, 0, 252);
    QTest::newRow("254") << 254 << QColor(0, 0, 8);
    QTest::newRow("255 key") << 255 << QColor(0, 0, 0);
}

void TestPlasma::paletteEntries()
{
    QFETCH(int, entry);
    QFETCH(QColor, colour);
    QCOMPARE(QColor(emblem::palette()[entry]), colour);
}

void TestPlasma::paletteSteps()
{
    // Every channel a multiple of 4; between keys each channel moves one way.
    const auto& pal = emblem::palette();
    for (int i = 0; i < emblem::PaletteSize; ++i) {
        QCOMPARE(qRed(pal[i]) % 4, 0);
        QCOMPARE(qGreen(pal[i]) % 4, 0);
        QCOMPARE(qBlue(pal[i]) % 4, 0);
    }
    // The seven keys give six spans. Each step i to i+1 must not move any channel away from the
    // span's end key. For example, from 97 (252,252,252) to 98 (248,252,252), red gets closer to
    // key 145, whose red is 0.
    const int keys[] = {2, 33, 65, 97, 145, 193, 255};
    for (int k = 0; k + 1 < 7; ++k) {
        for (int i = keys[k]; i < keys[k + 1]; ++i) {
            const QRgb a = pal[i];
            const QRgb b = pal[i + 1];
            const QRgb end = pal[keys[k + 1]];
            using Channel = int (*)(QRgb);
            for (Channel channel : {Channel(qRed), Channel(qGreen), Channel(qBlue)}) {
                // never moving away from the next key
                QVERIFY2(qAbs(channel(end) - channel(b)) <= qAbs(channel(end) - channel(a)),
                         qPrintable(QString::number(i)));
            }
        }
    }
}

// The row names give the unrounded grey, which fits weights 0.30, 0.59 and 0.11 on red, green and
// blue. For entry 65, (0,200,252) gives 0.59·200 + 0.11·252 = 145.72, which rounds to 146.
void TestPlasma::greyEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("grey");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3: 0.44 rounds down") << 3 << 0;
    QTest::newRow("33: 22") << 33 << 22;
    QTest::newRow("65: 145.72 rounds up") << 65 << 146;
    QTest::newRow("97: white") << 97 << 252;
    QTest::newRow("98: 250.8") << 98 << 251;
    QTest::newRow("145: 176.4") << 145 << 176;
    QTest::newRow("193: 27.72") << 193 << 28;
}

void TestPlasma::greyEntries()
{
    QFETCH(int, entry);
    QFETCH(int, grey);
    QCOMPARE(QColor(emblem::greyPalette()[entry]), QColor(grey, grey, grey));
}

void TestPlasma::firstRow()
{
    const emblem::Map& map = emblem::map();
    for (int x = 0; x < emblem::MapSize; ++x)
        QCOMPARE(int(map[0][x]), Row0[x]);
}

// Indexed as map[y][x]. Every value has the form 8n+1 in 1..233, except 9. Horizontal and vertical
// neighbours differ by at most 48. The extremes sit only at the edges: 1 only in column 0, rows 15
// to 34, and 233 only at (49,11) and (49,12). The mean must lie between 96 and 108.
void TestPlasma::mapShape()
{
    const emblem::Map& map = emblem::map();
    long sum = 0;
    for (int y = 0; y < emblem::MapSize; ++y) {
        for (int x = 0; x < emblem::MapSize; ++x) {
            const int v = map[y][x];
            sum += v;
            QVERIFY2((v - 1) % 8 == 0 && v >= 1 && v <= 233 && v != 9,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(v).arg(x).arg(y)));
            if (x + 1 < emblem::MapSize)
                QVERIFY(qAbs(v - map[y][x + 1]) <= 48);
            if (y + 1 < emblem::MapSize)
                QVERIFY(qAbs(v - map[y + 1][x]) <= 48);
            if (v == 1)
                QVERIFY2(x == 0 && y >= 15 && y <= 34, qPrintable(QString("%1,%2").arg(x).arg(y)));
            if (v == 233)
                QVERIFY(x == 49 && (y == 11 || y == 12));
        }
    }
    QCOMPARE(int(map[11][49]), 233);
    QCOMPARE(int(map[12][49]), 233);
    QCOMPARE(int(map[25][0]), 1);
    const double mean = double(sum) / (emblem::MapSize * emblem::MapSize);
    QVERIFY2(mean > 96 && mean < 108, qPrintable(QString::number(mean)));
}

// A first tick brings the phase to 2, and 126 more reach 254, so the cycle has 128 phases before
// it wraps to 0.
void TestPlasma::phaseSequence()
{
    AnimatedEmblem p(timers);
    QCOMPARE(p.phase(), 0);
    p.tick();
    QCOMPARE(p.phase(), 2);
    for (int i = 2; i < 128; ++i)
        p.tick();
    QCOMPARE(p.phase(), 254);
    p.tick();
    QCOMPARE(p.phase(), 0);
    p.tick();
    QCOMPARE(p.phase(), 2);
}

// A sum above 255 has 255 taken off, so the entry stays in 1..255. For example, 233 + 254 = 487
// gives 232 and 225 + 31 = 256 gives 1, while a sum of exactly 255 stays 255.
void TestPlasma::paletteIndex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("entry");

    QTest::newRow("233 + 254") << 233 << 254 << 232;
    QTest::newRow("1 + 254") << 1 << 254 << 255;
    QTest::newRow("sum 255 stays") << 201 << 54 << 255;
    QTest::newRow("sum 256 shows 1") << 225 << 31 << 1;
    QTest::newRow("1 + 0") << 1 << 0 << 1;
    QTest::newRow("97 + 100") << 97 << 100 << 197;
}

void TestPlasma::paletteIndex()
{
    QFETCH(int, value);
    QFETCH(int, phase);
    QTEST(emblem::paletteIndex(value, phase), "entry");
}

// Frames are drawn with pixel(x, y) taken from map[y][x]. At phase 254, the value 233 at (49,11)
// maps to entry 232 and the value 1 at (0,25) maps to entry 255.
void TestPlasma::frameColours()
{
    AnimatedEmblem p(timers);
    tickTo(p, 254);
    const QImage& f = p.frame();
    QCOMPARE(f.size(), QSize(50, 50));
    QCOMPARE(f.pixel(49, 11), emblem::palette()[232]);
    QCOMPARE(f.pixel(0, 25), emblem::palette()[255]);
    // Entry 0 is never shown, at any phase.
    for (int phase = 0; phase < 256; phase += 2)
        for (const auto& row : emblem::map())
            for (auto v : row)
                QVERIFY(emblem::paletteIndex(v, phase) >= 1);
    // This tick wraps the phase to 0, so each pixel shows its own map value as the entry; Row0
    // gives 97 at (0,0).
    p.tick();
    QCOMPARE(p.frame().pixel(0, 0), emblem::palette()[97]);
    QCOMPARE(p.frame().pixel(49, 11), emblem::palette()[233]);
}

// Width and height are each capped at 49 on their own; a size within the cap, such as 41 by 41,
// passes unchanged.
void TestPlasma::sizeLimit_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    QTest::newRow("60 x 60") << QSize(60, 60) << QSize(49, 49);
    QTest::newRow("wide") << QSize(60, 30) << QSize(49, 30);
    QTest::newRow("editor's 41 x 41") << QSize(41, 41) << QSize(41, 41);
}

void TestPlasma::sizeLimit()
{
    QFETCH(QSize, asked);
    AnimatedEmblem p(timers);
    p.resize(asked);
    QTEST(p.size(), "got");

    // Even with the maximum lifted, a resize is set back.
    AnimatedEmblem lifted(timers);
    lifted.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    lifted.show();
    lifted.resize(asked);
    QTEST(lifted.size(), "got");
}

// Disabling stops the timer but keeps the phase, and switches the frame to the grey rendering of
// that same phase.
void TestPlasma::disableShowsGreyStill()
{
    AnimatedEmblem p(timers);
    p.show();
    tickTo(p, 40);
    QVERIFY(p.isAnimating());

    p.setEnabled(false);
    QVERIFY(!p.isEnabled());
    QVERIFY(!p.isAnimating());
    QCOMPARE(p.phase(), 40);
    QCOMPARE(p.frame(), AnimatedEmblem::greyFrame(40));
    // Pixel (0,0) has map value 97, so it shows the grey palette entry that paletteIndex picks for
    // 97 at phase 40.
    QCOMPARE(p.frame().pixel(0, 0), emblem::greyPalette()[emblem::paletteIndex(97, 40)]);
    // The clock moving on while disabled must not move the phase.
    timers.advance(60);
    QCOMPARE(p.phase(), 40);

    // Re-enabling restarts the timer at once; the colour frame only comes back with the next
    // phase.
    p.setEnabled(true);
    QVERIFY(p.isAnimating());
    QCOMPARE(p.frame(), AnimatedEmblem::greyFrame(40)); // until the next tick
    p.tick();
    QCOMPARE(p.phase(), 42);
    QCOMPARE(p.frame(), AnimatedEmblem::colourFrame(42));
}

// A window disabled while another window of the program is open keeps its
// emblem running in colour; only the emblem's own switch stops it.
void TestPlasma::disabledWindowKeepsColour()
{
    QWidget window;
    auto* p = new AnimatedEmblem(timers, &window);
    window.show();
    tickTo(*p, 20);
    // The parent's disabling makes the emblem's isEnabled() false, as Qt does for children.
    // ownEnabled() and the animation follow only the emblem's own flag.
    window.setEnabled(false);
    QVERIFY(p->ownEnabled());
    QVERIFY(p->isAnimating());
    QCOMPARE(p->frame(), AnimatedEmblem::colourFrame(20));
    p->tick();
    QCOMPARE(p->frame(), AnimatedEmblem::colourFrame(22));
    window.setEnabled(true);
    QVERIFY(p->isAnimating());
}

// The timer runs only while the emblem is actually visible: it stops when the window is minimised
// or hidden, or when the emblem itself is hidden.
void TestPlasma::timerFollowsVisibility()
{
    QWidget window;
    auto* p = new AnimatedEmblem(timers, &window);
    p->resize(41, 41);
    QVERIFY(!p->isAnimating()); // not shown yet

    window.show();
    QVERIFY(p->isAnimating());
    QVERIFY(p->tickInterval() >= 8 && p->tickInterval() <= 34);
    // One full interval on the scripted clock must fire at least one tick.
    timers.advance(p->tickInterval());
    QVERIFY(p->phase() != 0);

    window.showMinimized();
    QVERIFY(!p->isAnimating());
    window.showNormal();
    QVERIFY(p->isAnimating());

    window.hide();
    QVERIFY(!p->isAnimating());
    // Recorded so the check below shows that clock time passing while hidden moves nothing.
    const int stopped = p->phase();
    timers.advance(60);
    QCOMPARE(p->phase(), stopped);
    window.show();
    QVERIFY(p->isAnimating());

    p->hide();
    QVERIFY(!p->isAnimating());
    p->show();
    QVERIFY(p->isAnimating());

    // A disabled emblem stays still when shown again.
    window.hide();
    // Disabled while hidden, so when the window is shown again the timer must not restart.
    p->setEnabled(false);
    window.show();
    QVERIFY(!p->isAnimating());
}

// Builds the application object that the widgets need and runs the private slots of TestPlasma as
// tests.
QTEST_MAIN(TestPlasma)
#include "test_animatedemblem.moc"
