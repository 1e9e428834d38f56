#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class ProgressBar;

namespace platform {
class SettingsStore;
class SystemLocale;
} // namespace platform

namespace pendrive {

// The progress window `stat`: a looping marquee while the transfer copies.
// It tells nothing about how far the copy has gone. It is opened and
// closed by the transfer window that owns it; the user cannot close it.
class stat : public QWidget {
    Q_OBJECT
public:
    stat(const platform::SettingsStore& settings, const platform::SystemLocale& locale,
         QWidget* owner);

    // The marquee moves at a pace the eye can follow.
    static constexpr int StatusIntervalMs = 40;
    static constexpr int Steps = 20;

    QLabel* Label3 = nullptr;         // "Please wait..."
    QLabel* Label1 = nullptr;         // "0%", left of the bar
    ProgressBar* StatusBar = nullptr; // the looping marquee
    QLabel* Label2 = nullptr;         // " 100%", right of the bar
    QTimer Status;                    // one step of the marquee per tick

    int busy_step = 0; // the marquee's step, 0 to 19

    void Status_Timer();
    // Closes the window; only its owner does.
    void finish();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool closing_ = false;
};

} // namespace pendrive
