/*
 * Draws a progress bar into an offscreen surface that paintEvent only copies onto the widget.
 * clearBar rebuilds the surface from the frame picture in nine slices and resets both fill states.
 * It runs on every resize, and through ensureSurface whenever the surface size no longer matches.
 * Each setValue then adds one step on top: segmentedStep grows a row of segments, and marqueeStep
 * moves three blocks along and wraps. Earlier blocks stay until the next clearBar.
 */
#include "widgets/progressbar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int Border = 3;
constexpr int SegmentWidth = 8;
constexpr int SegmentPitch = 10;
constexpr int MarqueeBlockWidth = 4;
constexpr int MarqueePitch = 5;

} // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent), pictures_(progresspictures::look(0))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::setMinimum(int v)
{
    if (v > max_)
        return;
    min_ = v;
}

void ProgressBar::setMaximum(int v)
{
    if (v < min_)
        return;
    max_ = v;
}

void ProgressBar::setFillStyle(int v)
{
    style_ = v;
}

void ProgressBar::setProgressLook(int v)
{
    look_ = v;
    // An out-of-range look is still stored and reported by progressLook, while the pictures stay
    // as they were.
    if (v >= 0 && v < progresspictures::LookCount)
        pictures_ = progresspictures::look(v);
}

void ProgressBar::setValue(int v)
{
    // Only the top is clamped. A value below the minimum passes through, and in the segmented
    // style it clears the bar.
    value_ = qMin(v, max_);
    ensureSurface();
    // In the marquee style, reaching the maximum clears the bar, which also sends the marquee back
    // to x 4.
    if (style_ == 0)
        segmentedStep();
    else if (value_ == max_)
        clearBar();
    else
        marqueeStep();
    update();
    emit valueChanged(value_);
}

void ProgressBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    clearBar();
}

void ProgressBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The widget is marked opaque, so the window colour goes down first under the surface's
    // transparent parts.
    painter.fillRect(event->rect(), palette().window());
    if (!surface_.isNull())
        painter.drawImage(0, 0, surface_);
}

void ProgressBar::ensureSurface()
{
    if (surface_.size() != size())
        clearBar();
}

void ProgressBar::clearBar()
{
    const int w = width();
    const int h = height();
    surface_ = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);

    const QImage& img = progresspictures::framePicture();
    const int right = progresspictures::FrameWidth - Border;   // 56
    const int bottom = progresspictures::FrameHeight - Border; // 10
    struct Piece {
        QRect target;
        QRect source;
    };
    // The four 3 x 3 corners are copied 1:1, while the edges and centre are stretched from small
    // strips. In a 150 x 17 bar, the top edge is 144 x 3, stretched from a 12 x 3 strip.
    const Piece pieces[] = {
        {{0, 0, Border, Border}, {0, 0, Border, Border}},
        {{w - Border, 0, Border, Border}, {right, 0, Border, Border}},
        {{w - Border, h - Border, Border, Border}, {right, bottom, Border, Border}},
        {{0, h - Border, Border, Border}, {0, bottom, Border, Border}},
        {{Border, 0, w - 2 * Border, Border}, {Border, 0, 12, Border}},
        {{w - Border, Border, Border, h - 2 * Border}, {right, Border, Border, Border}},
        {{Border, h - Border, w - 2 * Border, Border}, {Border, bottom, 1, Border}},
        {{0, Border, Border, h - 2 * Border}, {0, Border, Border, Border}},
        {{Border, Border, w - 2 * Border, h - 2 * Border}, {4, 4, 51, 7}},
    };
    QPainter painter(&surface_);
    for (const Piece& piece : pieces) {
        // A bar narrower or lower than its border has no room for some
        // pieces; skip them rather than draw them mirrored.
        if (piece.target.width() > 0 && piece.target.height() > 0)
            painter.drawImage(piece.target, img, piece.source);
    }
    painter.end();

    resetSegments();
    marquee_x = 4;
    update();
}

void ProgressBar::resetSegments()
{
    next_x = 4;
    threshold = 0;
    seg_count = 0;
}

void ProgressBar::drawBlock(QPainter& painter, const QImage& picture, int x, int width)
{
    const int h = height() - 2 * Border;
    if (width <= 0 || h <= 0)
        return;
    painter.drawImage(QRect(x, Border, width, h), picture);
}

void ProgressBar::beginBlocks(QPainter& painter)
{
    painter.begin(&surface_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void ProgressBar::segmentedStep()
{
    const int w = width();
    if (value_ <= min_ || value_ == max_) {
        if (value_ <= min_)
            clearBar();
        resetSegments();
        return;
    }
    // One hundredth of the range. The range is taken whole (64-bit), so a
    // range wider than 16 bits fills in hundredths like any other.
    const double step = static_cast<double>(static_cast<qint64>(max_) - min_) * 0.01;
    // A write advances at most one hundredth of the range. With range 0 to 100, a jump from 0 to 5
    // moves threshold only to 1, so later writes catch up.
    if (value_ <= min_ + threshold + step)
        return;
    threshold += step;
    ++seg_count;
    const auto drawSegment = [this](int width) {
        QPainter painter;
        beginBlocks(painter);
        drawBlock(painter, pictures_[2], next_x, width);
    };
    if (next_x + SegmentPitch >= w) {
        // No room for a whole segment: a narrower last one, then start over.
        const int rest = w - Border - next_x;
        if (rest > 0)
            drawSegment(rest);
        resetSegments();
        return;
    }
    // A segment only while its left edge lies left of seg_count per cent
    // of the width.
    if (next_x >= w * 0.01 * seg_count)
        return;
    drawSegment(SegmentWidth);
    next_x += SegmentPitch;
}

void ProgressBar::marqueeStep()
{
    const int w = width();
    const int p = marquee_x;
    QPainter painter;
    beginBlocks(painter);
    // The block one pitch behind is blanked, except at the start positions 4 and 2 where nothing
    // lies behind. Then the full-colour block is drawn ahead, and the faintest at p.
    if (p != 4 && p != 2)
        drawBlock(painter, progresspictures::blankBlock(), p - MarqueePitch, MarqueeBlockWidth);
    if (p + 4 * MarqueePitch < w)
        drawBlock(painter, pictures_[2], p + 2 * MarqueePitch, MarqueeBlockWidth);
    if (p + 2 * MarqueePitch < w)
        drawBlock(painter, pictures_[1], p + MarqueePitch, MarqueeBlockWidth);
    if (p + MarqueePitch < w)
        drawBlock(painter, pictures_[0], p, MarqueeBlockWidth);
    if (p + MarqueePitch >= w) {
        const int rest = w - Border - p;
        if (rest > 0)
            drawBlock(painter, progresspictures::blankBlock(), p, rest);
        // After a wrap the marquee restarts at x 2, not 4.
        marquee_x = 2;
        return;
    }
    marquee_x = p + MarqueePitch;
}
