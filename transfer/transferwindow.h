#pragma once

#include "transfer/copyprogresswindow.h"
#include "transfer/transferjob.h"
#include "transfer/transferphase.h"

#include "platform/timer.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class DriveList;
class FileSystem;
struct Message;
class MessageBoxes;
class SettingsStore;
class SystemLocale;
} // namespace platform

namespace pendrive {

class TransferHost;

// What the transfer window needs from the desktop.
struct TransferServices {
    platform::MessageBoxes& messages;
    platform::SettingsStore& settings;
    platform::FileSystem& files;          // the song's files, found in any letter case
    const platform::SystemLocale& locale; // the desktop's language, for the catalogue
    platform::Drives& drives;
    platform::FileCopier& copier;
    platform::Timers& timers; // the copy steps' and the marquee's
};

// The transfer window: the user picks a drive and starts the
// copy of the song's lyric and audio files to its root folder. While it is
// open the editor is disabled and hidden; closing it brings the editor
// back. It cannot be closed while a run is under way.
class TransferWindow : public QWidget {
    Q_OBJECT
public:
    TransferWindow(TransferHost& host, const TransferServices& services, QWidget* parent = nullptr);
    ~TransferWindow() override;

    // One copy step per tick.
    static constexpr int StepIntervalMs = 100;

    // Takes the editor's song: its name, its folder and its audio kind; the
    // lists look at the folder and the counter starts at 0.
    void takeSong();

    QLabel* currentFileHeading = nullptr;     // "Current file:"
    QLabel* lastFileLabel = nullptr;          // the file copied last
    QLabel* counterLabel = nullptr;           // "File      of", the numbers in its gaps
    QLabel* stepsDoneLabel = nullptr;         // copy steps done
    QLabel* stepsTotalLabel = nullptr;        // copy steps in all
    platform::DriveList* driveList = nullptr; // the destination drive
    QPushButton* startButton = nullptr;       // "Start"
    QPushButton* closeButton = nullptr;       // "Close"
    platform::RepeatingTimer stepTimer;       // one copy step per tick

    [[nodiscard]] const TransferState& state() const { return job_.state(); }
    [[nodiscard]] TransferPhase phase() const { return phase_; }
    [[nodiscard]] const TransferJob& job() const { return job_; }
    // The progress window while it is open.
    [[nodiscard]] CopyProgressWindow* progress() const { return progress_; }

    void stepTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void applyLanguage();
    void placeCounter();
    void setPhase(TransferPhase phase);
    void showState();
    void closeProgress();
    void placeProgress();
    void endRun(TransferPhase phase, const platform::Message* message);
    [[nodiscard]] platform::Message failureMessage() const;
    void askReplace();

    void startClicked();
    void closeClicked();
    void driveChosen();

    TransferHost& host_;
    TransferServices services_;
    TransferJob job_;
    TransferPhase phase_ = TransferPhase::Ready;
    QPointer<CopyProgressWindow> progress_;
    bool unloaded_ = false;
    bool centred_ = false;
};

// Transfer to Pen Drive, once the editor has disabled and minimised itself:
// shows the transfer window for the editor's song. The window deletes itself
// when it closes.
TransferWindow* openTransfer(TransferHost& host, const TransferServices& services);

} // namespace pendrive
