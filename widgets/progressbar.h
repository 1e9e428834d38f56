#pragma once

#include "widgets/progresspictures.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

class QPainter;

// A progress bar drawn from small pictures, in two fill styles: a segmented
// fill that grows with the value (fill style 0), or a looping marquee of
// three blocks that moves one place at every write of the value (any other
// fill style). Callers that only want to show activity feed it a wrapping
// counter.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] int minimum() const { return min_; }
    [[nodiscard]] int maximum() const { return max_; }
    [[nodiscard]] int value() const { return value_; }
    [[nodiscard]] int fillStyle() const { return style_; }
    [[nodiscard]] int progressLook() const { return look_; }

    // A minimum above the maximum, or a maximum below the minimum, is
    // refused. A value above the maximum is taken as the maximum, and draws
    // one step.
    void setMinimum(int v);
    void setMaximum(int v);
    void setValue(int v);
    void setFillStyle(int v);
    // 0 to 7 choose a look; any other number keeps the current pictures.
    void setProgressLook(int v);

    // What has been drawn so far (the bar draws only on resize and on
    // writes of Value, into this surface).
    [[nodiscard]] const QImage& surface() const { return surface_; }

    // Drawing state, for tests and for anyone who wants to follow the bar.
    [[nodiscard]] int marqueeX() const { return marquee_x; }
    [[nodiscard]] int nextSegmentX() const { return next_x; }
    [[nodiscard]] int segmentCount() const { return seg_count; }
    // The three pictures in use: 2 the segment and leading marquee block.
    [[nodiscard]] const progresspictures::Look& pictures() const { return pictures_; }

    [[nodiscard]] QSize sizeHint() const override { return {150, 17}; }

signals:
    // Every write of the value, the same value again included: in the
    // marquee each write is a step.
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Clears the surface to the empty frame and puts both styles back at
    // their start.
    void clearBar();
    // Writes of Value before the first resize event still need a surface.
    void ensureSurface();
    void resetSegments();
    void segmentedStep();
    void marqueeStep();
    // Draws a whole picture stretched into the block row (y 3, height H-6).
    void beginBlocks(QPainter& painter);
    void drawBlock(QPainter& painter, const QImage& picture, int x, int width);

    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    int style_ = 0;
    int look_ = 0;
    QImage surface_;

    progresspictures::Look pictures_; // the working pictures, filled from a look
    int next_x = 4;                   // left edge of the next segment
    double threshold = 0;             // part of the range already stepped through
    int seg_count = 0;                // segment steps taken
    int marquee_x = 4;                // left edge of the marquee's first block
};
