#pragma once

#include "platform/timer.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
namespace platform {
class CapsLock;
class Clock;
} // namespace platform

// The editor's status bar: five sunken panels. 1: the document's name,
// 2: the audio format, 3: the document's date, 4: caps lock, 5: today.
// The keyboard, the date and the timers come from the desktop's seams,
// which must outlive the bar.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    StatusBar(const platform::Clock& clock, const platform::CapsLock& capsLock,
              platform::Timers& timers, QWidget* parent = nullptr);
    ~StatusBar() override;

    // panel: 1 to 5.
    [[nodiscard]] QLabel* panel(int panel) const { return panels_.at(panel - 1); }

    // Panel 4 shows "BLOC MAIUSC" in black while caps lock is on, greyed
    // while it is off.
    [[nodiscard]] bool capsLockShown() const;
    void showCapsLock(bool on);
    // Panel 5 shows this date as dd/MM/yyyy.
    void showDate(const QDate& date);
    // The wait for the next day, as the last look at the date armed it.
    [[nodiscard]] int msecsToDateChange() const { return dateWait_; }
    // Shows today's date by the clock and waits for the next day.
    void showTodayAndWaitForMidnight();

    // A short word to the user over panels 1 to 3, for NoteMs or until the
    // next note; the panels beneath keep what they show.
    void showNote(const QString& text);
    [[nodiscard]] QLabel* notePanel() const { return note_; }
    static constexpr int NoteMs = 4000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks the desktop for the caps-lock state where it can tell it.
    void queryCapsLock();

    const platform::Clock& clock_;
    const platform::CapsLock& capsLock_;
    // Lays the note over panels 1 to 3.
    void placeNote();

    std::array<QLabel*, 5> panels_{};
    QLabel* note_ = nullptr;
    std::unique_ptr<platform::Timer> dateTimer_;
    int dateWait_ = 0;
    std::unique_ptr<platform::Timer> noteTimer_;
};
