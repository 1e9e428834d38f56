#include "widgets/animatedemblem.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

namespace {

constexpr int DefaultTickMs = 16;
// A screen that claims a very high rate still gets no more than this.
constexpr int MinTickMs = 8;

QImage makeFrame(int phase, const emblem::Palette& colours)
{
    const emblem::Map& map = emblem::map();
    QImage image(emblem::MapSize, emblem::MapSize, QImage::Format_RGB32);
    for (int y = 0; y < emblem::MapSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < emblem::MapSize; ++x)
            line[x] = colours[emblem::paletteIndex(map[y][x], phase)];
    }
    return image;
}

// The 128 colour frames are the same for every emblem: each is built the
// first time it is shown and kept, so start-up pays for one frame only.
const QImage& cachedColourFrame(int phase)
{
    static std::array<QImage, emblem::PhaseCount> frames;
    QImage& frame = frames[(phase / 2) % emblem::PhaseCount];
    if (frame.isNull())
        frame = makeFrame(2 * ((phase / 2) % emblem::PhaseCount), emblem::palette());
    return frame;
}

} // namespace

AnimatedEmblem::AnimatedEmblem(platform::Timers& timers, QWidget* parent)
    : QWidget(parent), frameTimer_(timers.create())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMaximumSize(MaxSide, MaxSide);
    frameTimer_->setHandler([this] {
        frameTimer_->start(tickMs_);
        tick();
    });
    frame_ = cachedColourFrame(phase_);
    watchWindow();
}

QImage AnimatedEmblem::colourFrame(int phase)
{
    return cachedColourFrame(phase);
}

QImage AnimatedEmblem::greyFrame(int phase)
{
    return makeFrame(phase, emblem::greyPalette());
}

void AnimatedEmblem::tick()
{
    phase_ = emblem::nextPhase(phase_);
    frame_ = cachedColourFrame(phase_);
    update();
}

bool AnimatedEmblem::isAnimating() const
{
    return frameTimer_->isActive();
}

int AnimatedEmblem::tickInterval() const
{
    const QScreen* s = screen();
    const qreal rate = s ? s->refreshRate() : 0.0;
    if (rate <= 1.0)
        return DefaultTickMs;
    return qMax(MinTickMs, qRound(1000.0 / rate));
}

void AnimatedEmblem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
}

void AnimatedEmblem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Someone may have lifted the maximum size; the emblem still stays small.
    if (width() > MaxSide || height() > MaxSide)
        resize(qMin(width(), MaxSide), qMin(height(), MaxSide));
}

void AnimatedEmblem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void AnimatedEmblem::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    frameTimer_->stop();
}

void AnimatedEmblem::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Disabled: a grey still of the current phase, until the next tick
        // after enabling draws in colour again. Only the emblem's own
        // switch counts: a window disabled while another window is open
        // keeps its emblem running.
        if (!ownEnabled()) {
            frame_ = greyFrame(phase_);
            update();
        }
        updateTimer();
        break;
    case QEvent::ParentChange:
        watchWindow();
        updateTimer();
        break;
    case QEvent::WindowStateChange:
        updateTimer();
        break;
    default:
        break;
    }
}

bool AnimatedEmblem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange)
        updateTimer();
    return QWidget::eventFilter(watched, event);
}

void AnimatedEmblem::watchWindow()
{
    QWidget* top = window();
    if (top == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top == this ? nullptr : top;
    if (watchedWindow_)
        watchedWindow_->installEventFilter(this);
}

void AnimatedEmblem::updateTimer()
{
    const bool run =
        ownEnabled() && isVisible() && !(window()->windowState() & Qt::WindowMinimized);
    if (!run) {
        frameTimer_->stop();
        return;
    }
    if (!frameTimer_->isActive()) {
        tickMs_ = tickInterval();
        frameTimer_->start(tickMs_);
    }
}
