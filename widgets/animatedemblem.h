#pragma once

#include "platform/timer.h"
#include "widgets/emblemdata.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

// The animated emblem: a 50 x 50 cloud pattern whose colours cycle through
// a blue, cyan and white palette. Disabled, it shows one still grey frame.
// It ticks at the display's rate and stops while the window is hidden or
// minimised. Its ticks come from the timers it is given, which must outlive
// it.
class AnimatedEmblem : public QWidget {
    Q_OBJECT
public:
    // The emblem is never larger than this; a larger size is set back.
    static constexpr int MaxSide = 49;

    explicit AnimatedEmblem(platform::Timers& timers, QWidget* parent = nullptr);

    // The emblem's own Enabled switch (setEnabled on the emblem itself);
    // a disabled parent window does not turn it off.
    [[nodiscard]] bool ownEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    [[nodiscard]] const emblem::Map& map() const { return emblem::map(); }
    [[nodiscard]] const emblem::Palette& colourPalette() const { return emblem::palette(); }
    [[nodiscard]] const emblem::Palette& greyPalette() const { return emblem::greyPalette(); }

    // The current offset into the palette: 0 at creation, then 2, 4, ..., 254, 0.
    [[nodiscard]] int phase() const { return phase_; }

    // One tick of the animation: advance the phase and show its frame.
    void tick();

    // The 50 x 50 picture shown now (the widget shows its top-left part).
    [[nodiscard]] const QImage& frame() const { return frame_; }

    // Whether the colour cycle is ticking at the moment.
    [[nodiscard]] bool isAnimating() const;

    // The time between ticks, from the screen's refresh rate.
    [[nodiscard]] int tickInterval() const;

    // The full-colour and grey pictures of a phase.
    [[nodiscard]] static QImage colourFrame(int phase);
    [[nodiscard]] static QImage greyFrame(int phase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the timer exactly while the emblem is enabled, shown and its
    // window not minimised.
    void updateTimer();
    void watchWindow();

    std::unique_ptr<platform::Timer> frameTimer_; // the colour-cycle tick
    int tickMs_ = 0;                              // the tick's interval while it runs
    int phase_ = 0;
    QImage frame_;
    QPointer<QWidget> watchedWindow_;
};
