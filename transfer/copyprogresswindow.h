#pragma once

#include "platform/timer.h"

#include <QWidget>

class QLabel;
class ProgressBar;

namespace platform {
class SettingsStore;
class SystemLocale;
} // namespace platform

namespace pendrive {

// The progress window: a looping marquee while the transfer copies,
// and below it how far the file under way has gone. It is opened and
// closed by the transfer window that owns it; the user cannot close it.
class CopyProgressWindow : public QWidget {
    Q_OBJECT
public:
    CopyProgressWindow(const platform::SettingsStore& settings,
                       const platform::SystemLocale& locale, platform::Timers& timers,
                       QWidget* owner);

    // The marquee moves at a pace the eye can follow.
    static constexpr int MarqueeIntervalMs = 40;
    static constexpr int Steps = 20;

    QLabel* pleaseWaitLabel = nullptr;     // "Please wait..."
    QLabel* zeroPercentLabel = nullptr;    // "0%", left of the bar
    ProgressBar* marquee = nullptr;        // the looping marquee
    QLabel* fullPercentLabel = nullptr;    // " 100%", right of the bar
    platform::RepeatingTimer marqueeTimer; // one step of the marquee per tick
    QLabel* fileProgressLabel = nullptr;   // how far the file under way has gone: "12.5 of 50.0 MB"

    int marqueeStep = 0; // the marquee's step, 0 to 19

    void marqueeTick();
    void showFileProgress(const QString& text);
    // Closes the window; only its owner does.
    void finish();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool closing_ = false;
};

} // namespace pendrive
