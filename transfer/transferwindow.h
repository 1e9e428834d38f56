#pragma once

#include "transfer/statwindow.h"
#include "transfer/transferjob.h"
#include "transfer/transferphase.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class DriveList;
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
    const platform::SystemLocale& locale; // the desktop's language, for the catalogue
    platform::Drives& drives;
    platform::FileCopier& copier;
};

// The transfer window `transfer`: the user picks a drive and starts the
// copy of the song's lyric and audio files to its root folder. While it is
// open the editor is disabled and hidden; closing it brings the editor
// back. It cannot be closed while a run is under way.
class transfer : public QWidget {
    Q_OBJECT
public:
    transfer(TransferHost& host, const TransferServices& services, QWidget* parent = nullptr);
    ~transfer() override;

    // One copy step per tick.
    static constexpr int TimeIntervalMs = 100;

    // Takes the editor's song: its name, its folder and its audio kind; the
    // lists look at the folder and the counter starts at 0.
    void takeSong();

    QLabel* Label3 = nullptr;                // "Current file:", heading of Label4
    QLabel* Label4 = nullptr;                // the file copied last
    QLabel* Label5 = nullptr;                // the counter line "File      of", x and y in its gaps
    QLabel* x = nullptr;                     // copy steps done
    QLabel* y = nullptr;                     // copy steps in all
    platform::DriveList* PenDrive = nullptr; // the destination drive
    QPushButton* Command1 = nullptr;         // Start
    QPushButton* Command2 = nullptr;         // Close
    QTimer Time;                             // the step timer

    [[nodiscard]] const TransferState& state() const { return job_.state(); }
    [[nodiscard]] TransferPhase phase() const { return phase_; }
    [[nodiscard]] const TransferJob& job() const { return job_; }
    // The progress window while it is open.
    [[nodiscard]] stat* progress() const { return progress_; }

    void Time_Timer();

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

    void Command1_Click();
    void Command2_Click();
    void PenDrive_Change();

    TransferHost& host_;
    TransferServices services_;
    TransferJob job_;
    TransferPhase phase_ = TransferPhase::Ready;
    QPointer<stat> progress_;
    bool unloaded_ = false;
    bool centred_ = false;
};

// Transfer to Pen Drive, once the editor has disabled and minimised itself:
// shows the transfer window for the editor's song. The window deletes itself
// when it closes.
transfer* openTransfer(TransferHost& host, const TransferServices& services);

} // namespace pendrive
