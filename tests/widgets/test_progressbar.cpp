/*
 * Tests ProgressBar by drawing it and reading its surface back. blockRuns turns the middle row
 * into runs of coloured pixels, and the Bar fixture builds a shown bar of a given fill style, look
 * and size and keeps its freshly cleared surface for later comparison. Each _data function feeds
 * the slot of the same name, one row per case. Style 1 is checked as a moving marquee through
 * marqueeX, and style 0 as a segmented fill through nextSegmentX and segmentCount. Range rules,
 * value clamping, look pictures and very small sizes are checked on their own.
 */
#include "widgets/progressbar.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Each run of block pixels on the middle row of the bar's inner area, as
// (left edge, width). The frame's outer two rings are left out; the third
// ring is the background colour, so blocks touching it still count.
QList<QPoint> blockRuns(const QImage& surface)
{
    // White is the inner background; OR-ing in a full alpha byte makes the comparison ignore each
    // pixel's alpha.
    const QRgb background = qRgb(255, 255, 255);
    const int y = surface.height() / 2;
    QList<QPoint> runs;
    for (int x = 2; x <= surface.width() - 3; ++x) {
        if ((surface.pixel(x, y) | 0xff000000) == background)
            continue;
        // A coloured pixel right at the last run's end (left edge plus width) lengthens that run;
        // any other starts a new run of width 1. Pixels 4 to 7 coloured, then 8 white, give (4,
        // 4).
        if (!runs.isEmpty() && runs.last().x() + runs.last().y() == x)
            runs.last().ry() += 1;
        else
            runs.append({x, 1});
    }
    return runs;
}

struct Bar {
    ProgressBar bar;
    QImage empty; // the freshly cleared surface

    // The bar is shown before its surface is read, so empty holds what showing it drew; height
    // defaults to 17.
    Bar(int width, int style, int look = 1, int height = 17)
    {
        bar.setFillStyle(style);
        bar.setProgressLook(look);
        bar.resize(width, height);
        bar.show();
        empty = bar.surface();
    }
    void writeUpTo(int first, int last)
    {
        for (int v = first; v <= last; ++v)
            bar.setValue(v);
    }
};

using Write = std::function<void(ProgressBar&)>;

} // namespace

// Registers the std::function alias with Qt's meta-type system so it can serve as a QTest data
// column.
Q_DECLARE_METATYPE(Write)

class TestXpProgressBar : public QObject {
    Q_OBJECT
private slots:
    void rangeWrites_data();
    void rangeWrites();
    void propertyNames_data();
    void propertyNames();
    void clearsToEmptyFrame();
    void marqueeMoves_data();
    void marqueeMoves();
    void marqueeClears_data();
    void marqueeClears();
    void segmentedFill_data();
    void segmentedFill();
    void segmentedMaxAndMin();
    void looks_data();
    void looks();
    void unknownLookKeepsPictures();
    void valueBeforeFirstResize();
    void tinyBars_data();
    void tinyBars();
};

void TestXpProgressBar::rangeWrites_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");

    // A write that would put minimum above maximum is refused and leaves both bounds as they were;
    // a write equal to the other bound is accepted.
    QTest::newRow("minimum above maximum refused") << 0 << 20 << "minimum" << 50 << 0 << 20;
    QTest::newRow("maximum below minimum refused") << 0 << 100 << "maximum" << -1 << 0 << 100;
    QTest::newRow("minimum equal to maximum") << 0 << 20 << "minimum" << 20 << 20 << 20;
    QTest::newRow("maximum equal to minimum") << 5 << 100 << "maximum" << 5 << 5 << 5;
    QTest::newRow("negative minimum") << 0 << 100 << "minimum" << -40 << -40 << 100;
    QTest::newRow("maximum 0 over minimum 0") << 0 << 100 << "maximum" << 0 << 0 << 0;
}

void TestXpProgressBar::rangeWrites()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, property);
    QFETCH(int, written);

    ProgressBar bar;
    // The maximum goes in first, so the row's starting minimum is checked against the row's
    // maximum rather than against a new bar's.
    bar.setMaximum(max);
    bar.setMinimum(min);
    if (property == "minimum")
        bar.setMinimum(written);
    else
        bar.setMaximum(written);

    QTEST(bar.minimum(), "expectedMin");
    QTEST(bar.maximum(), "expectedMax");
}

void TestXpProgressBar::propertyNames_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readBack");

    // Each row carries a lambda that writes one property, plus the name to read back; 150 written
    // as value is expected back as 100, held at the maximum.
    QTest::newRow("minimum") << Write([](auto& b) { b.setMinimum(7); }) << "minimum" << 7;
    QTest::newRow("maximum") << Write([](auto& b) { b.setMaximum(10); }) << "maximum" << 10;
    QTest::newRow("value") << Write([](auto& b) { b.setValue(42); }) << "value" << 42;
    QTest::newRow("value above maximum")
        << Write([](auto& b) { b.setValue(150); }) << "value" << 100;
    QTest::newRow("fillStyle") << Write([](auto& b) { b.setFillStyle(1); }) << "fillStyle" << 1;
    QTest::newRow("progressLook") << Write([](auto& b) { b.setProgressLook(9); }) << "progressLook"
                                  << 9;
}

void TestXpProgressBar::propertyNames()
{
    QFETCH(Write, write);
    QFETCH(QString, name);

    ProgressBar bar;
    bar.resize(100, 17);
    write(bar);

    // Every getter is read into a table keyed by property name, so a row picks out the one it
    // wrote; a name missing from the table would read as 0.
    const QHash<QString, int> read{{"minimum", bar.minimum()},
                                   {"maximum", bar.maximum()},
                                   {"value", bar.value()},
                                   {"fillStyle", bar.fillStyle()},
                                   {"progressLook", bar.progressLook()}};
    QTEST(read.value(name), "readBack");
}

void TestXpProgressBar::clearsToEmptyFrame()
{
    Bar b(60, 1);
    const QImage& s = b.empty;
    QCOMPARE(s.size(), QSize(60, 17));
    QVERIFY(blockRuns(s).isEmpty());
    // Every pixel inside the outline belongs to the frame: nothing left clear.
    for (int y = 1; y < s.height() - 1; ++y)
        for (int x = 1; x < s.width() - 1; ++x)
            QCOMPARE(qAlpha(s.pixel(x, y)), 255);
    // The border: outline, light shadow, then the background.
    const int mid = s.height() / 2;
    // Edges match the frame picture: its row 6 for the bar's middle row 8, its column 58 for the
    // bar's last column 59, and its row 12 for the bar's bottom row 16.
    QCOMPARE(s.pixel(0, mid), progresspictures::framePicture().pixel(0, 6));
    QCOMPARE(s.pixel(59, mid), progresspictures::framePicture().pixel(58, 6));
    QCOMPARE(s.pixel(30, 0), progresspictures::framePicture().pixel(30, 0));
    QCOMPARE(s.pixel(30, 16), progresspictures::framePicture().pixel(30, 12));
    QCOMPARE(s.pixel(30, mid), qRgb(255, 255, 255));
    // Before any write, the marquee's next position is 4, the left edge of the first block that
    // the first write draws.
    QCOMPARE(b.bar.marqueeX(), 4);
}

void TestXpProgressBar::marqueeMoves_data()
{
    QTest::addColumn<int>("lastWrite");
    QTest::addColumn<QList<QPoint>>("runs");
    QTest::addColumn<int>("marqueeX");

    // A 60-pixel bar; writes 0, 1, ..., lastWrite.
    QTest::newRow("first write") << 0 << QList<QPoint>{{4, 4}, {9, 4}, {14, 4}} << 9;
    // Each write moves the three blocks 5 pixels right, and marqueeX with them: at write n, up to
    // 7, the first block starts at 4 + 5n and marqueeX is 9 + 5n, so write 7 gives 39 and 44.
    QTest::newRow("second write erases behind")
        << 1 << QList<QPoint>{{9, 4}, {14, 4}, {19, 4}} << 14;
    QTest::newRow("last with three blocks") << 7 << QList<QPoint>{{39, 4}, {44, 4}, {49, 4}} << 44;
    // From write 8, blocks drop off the right end one at a time; write 11 draws nothing and sets
    // marqueeX to 2, so the next cycle starts at 2, not 4.
    QTest::newRow("leading block leaves") << 8 << QList<QPoint>{{44, 4}, {49, 4}} << 49;
    QTest::newRow("two blocks at the edge") << 9 << QList<QPoint>{{49, 4}, {54, 4}} << 54;
    QTest::newRow("one block at the edge") << 10 << QList<QPoint>{{54, 4}} << 59;
    QTest::newRow("wraps") << 11 << QList<QPoint>{} << 2;
    QTest::newRow("starts again at 2") << 12 << QList<QPoint>{{2, 4}, {7, 4}, {12, 4}} << 7;
    QTest::newRow("and moves on") << 13 << QList<QPoint>{{7, 4}, {12, 4}, {17, 4}} << 12;
}

void TestXpProgressBar::marqueeMoves()
{
    QFETCH(int, lastWrite);
    QFETCH(QList<QPoint>, runs);

    Bar b(60, 1);
    b.writeUpTo(0, lastWrite);

    QCOMPARE(blockRuns(b.bar.surface()), runs);
    QTEST(b.bar.marqueeX(), "marqueeX");
    // The leading block is the look's full-colour picture, the others paler.
    if (runs.size() == 3) {
        const int mid = b.bar.surface().height() / 2;
        const QColor lead = b.bar.surface().pixel(runs[2].x() + 1, mid);
        const QColor tail = b.bar.surface().pixel(runs[0].x() + 1, mid);
        QVERIFY(lead.saturation() > tail.saturation());
    }
}

void TestXpProgressBar::marqueeClears_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");

    // A value at or above the maximum resets the marquee; the third row shows that maximum 0 with
    // value 0 counts the same.
    QTest::newRow("Value equals Max") << 10 << 10;
    QTest::newRow("Value above Max") << 10 << 25;
    QTest::newRow("callers stop with Max 0, Value 0") << 0 << 0;
}

void TestXpProgressBar::marqueeClears()
{
    QFETCH(int, max);
    QFETCH(int, value);

    Bar b(60, 1);
    // Writes 0 to 4 under maximum 10 first, so the surface has blocks to clear.
    b.bar.setMaximum(10);
    b.writeUpTo(0, 4);
    QVERIFY(b.bar.surface() != b.empty);

    b.bar.setMaximum(max);
    b.bar.setValue(value);
    QCOMPARE(b.bar.value(), max);
    QCOMPARE(b.bar.surface(), b.empty);
    QCOMPARE(b.bar.marqueeX(), 4);

    // The next write starts from the left again.
    b.bar.setMaximum(10);
    b.bar.setValue(0);
    // After the reset, the next write draws the same three blocks as a first write on a fresh bar.
    QCOMPARE(blockRuns(b.bar.surface()), (QList<QPoint>{{4, 4}, {9, 4}, {14, 4}}));
}

void TestXpProgressBar::segmentedFill_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lastWrite");
    QTest::addColumn<QList<QPoint>>("runs");
    QTest::addColumn<int>("nextX");

    // Min 0, Max 100; writes 1, 2, ..., lastWrite.
    QTest::newRow("nothing before 4") << 200 << 3 << QList<QPoint>{} << 4;
    // Segments are 8 pixels wide, 10 pixels apart, from x = 4; writes 4, 9 and 14 each add one,
    // and nextSegmentX is the left edge of the next.
    QTest::newRow("first at the write of 4") << 200 << 4 << QList<QPoint>{{4, 8}} << 14;
    QTest::newRow("still one at 8") << 200 << 8 << QList<QPoint>{{4, 8}} << 14;
    QTest::newRow("second at 9") << 200 << 9 << QList<QPoint>{{4, 8}, {14, 8}} << 24;
    QTest::newRow("third at 14") << 200 << 14 << QList<QPoint>{{4, 8}, {14, 8}, {24, 8}} << 34;
    // In the 40-pixel bar, the fourth segment at 34 is cut to 3 pixels (34 to 36), and
    // nextSegmentX goes back to 4.
    QTest::newRow("narrow last segment")
        << 40 << 63 << QList<QPoint>{{4, 8}, {14, 8}, {24, 8}, {34, 3}} << 4;
}

void TestXpProgressBar::segmentedFill()
{
    QFETCH(int, width);
    QFETCH(int, lastWrite);

    Bar b(width, 0, 0);
    b.writeUpTo(1, lastWrite);

    QTEST(blockRuns(b.bar.surface()), "runs");
    QTEST(b.bar.nextSegmentX(), "nextX");
}

void TestXpProgressBar::segmentedMaxAndMin()
{
    Bar b(200, 0, 0);
    b.writeUpTo(1, 14);
    const QImage drawn = b.bar.surface();

    // Max leaves the drawing and resets the fill.
    b.bar.setValue(100);
    // Writing the maximum keeps the drawn segments but resets the fill position to 4 and the count
    // to 0.
    QCOMPARE(b.bar.surface(), drawn);
    QCOMPARE(b.bar.nextSegmentX(), 4);
    QCOMPARE(b.bar.segmentCount(), 0);

    // Min clears the bar.
    b.bar.setValue(0);
    QCOMPARE(b.bar.surface(), b.empty);
    QCOMPARE(b.bar.nextSegmentX(), 4);
}

void TestXpProgressBar::looks_data()
{
    QTest::addColumn<int>("look");
    for (int i = 0; i < progresspictures::LookCount; ++i)
        QTest::addRow("look %d", i) << i;
}

void TestXpProgressBar::looks()
{
    QFETCH(int, look);

    // The bar starts on another look, 1 for row 0 and 0 otherwise, so the setProgressLook below is
    // always a change.
    Bar b(60, 1, look == 0 ? 1 : 0);
    b.writeUpTo(0, 2);
    const QImage before = b.bar.surface();
    b.bar.setProgressLook(look);
    // The look applies to what is drawn next, not to what is there.
    QCOMPARE(b.bar.surface(), before);
    for (int i = 0; i < 3; ++i) {
        // The bar's first three pictures equal the table's for that look, each 8 by 10.
        QCOMPARE(b.bar.pictures()[i], progresspictures::look(look)[i]);
        QCOMPARE(b.bar.pictures()[i].size(), QSize(8, 10));
    }
    // Each look has its own colour.
    for (int other = 0; other < progresspictures::LookCount; ++other)
        if (other != look)
            QVERIFY(progresspictures::look(other)[2] != progresspictures::look(look)[2]);
}

void TestXpProgressBar::unknownLookKeepsPictures()
{
    ProgressBar bar;
    bar.setProgressLook(3);
    // 9 reads back as written, but the pictures stay those of look 3; -1 below does the same.
    bar.setProgressLook(9);
    QCOMPARE(bar.progressLook(), 9);
    QCOMPARE(bar.pictures()[2], progresspictures::look(3)[2]);
    bar.setProgressLook(-1);
    QCOMPARE(bar.pictures()[0], progresspictures::look(3)[0]);
}

void TestXpProgressBar::valueBeforeFirstResize()
{
    // A bar written to before it is ever shown still draws at its size.
    ProgressBar bar;
    bar.setFillStyle(1);
    // The size is set before the first value and the bar is never shown; that first write still
    // draws, at 60 by 17, the blocks a first marquee write draws.
    bar.resize(60, 17);
    bar.setValue(0);
    QCOMPARE(bar.surface().size(), QSize(60, 17));
    QCOMPARE(blockRuns(bar.surface()), (QList<QPoint>{{4, 4}, {9, 4}, {14, 4}}));
}

void TestXpProgressBar::tinyBars_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("style");
    // Sizes too small for a full 8 by 10 block or segment, down to 1 by 1.
    QTest::newRow("marquee 5 x 5") << 5 << 5 << 1;
    QTest::newRow("segments 5 x 5") << 5 << 5 << 0;
    QTest::newRow("marquee 1 x 1") << 1 << 1 << 1;
    QTest::newRow("segments 12 x 6") << 12 << 6 << 0;
}

void TestXpProgressBar::tinyBars()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, style);

    Bar b(width, style, 1, height);
    // After a hundred writes, the surface keeps its set size and marqueeX stays between 2 and the
    // larger of width and 4, plus 5; that upper bound is 9 for the 1 by 1 bar.
    b.writeUpTo(0, 99);
    QCOMPARE(b.bar.surface().size(), QSize(width, height));
    QVERIFY(b.bar.marqueeX() >= 2 && b.bar.marqueeX() <= qMax(width, 4) + 5);
}

QTEST_MAIN(TestXpProgressBar)
#include "test_progressbar.moc"
