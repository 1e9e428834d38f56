#pragma once

#include "core/importjob.h"
#include "core/slice.h"
#include "importer/importrules.h"
#include "platform/dialogs/filedialog.h"
#include "platform/timer.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace importer {

// The window of lyrimport: open a plain text file,
// convert it in steps, save the result as a lyric file.
class ImportWindow : public QWidget {
    Q_OBJECT
public:
    ImportWindow(platform::FileDialogs& dialogs, platform::MessageBoxes& messages,
                 platform::FileSystem& files, platform::Timers& timers, QWidget* parent = nullptr);

    // How much of a run one tick of the run timer does.
    void setPace(lrc::SlicePace pace) { pace_ = pace; }

    // Held state, read by tests.
    [[nodiscard]] const QString& heldText() const { return heldText_; }
    [[nodiscard]] bool running() const { return runTimer_.isActive(); }
    [[nodiscard]] const lrc::Normaliser& normaliser() const { return job_.normaliser(); }
    [[nodiscard]] const QString& workCopy() const { return normaliser().workCopy(); }
    [[nodiscard]] const QString& normalisedText() const { return normaliser().normalisedText(); }
    // the line the last step produced.
    [[nodiscard]] QString lastLine() const { return normaliser().lastLine(); }
    // where the next line starts in the work copy (1-based; 0
    // before the first step).
    [[nodiscard]] qsizetype linePosition() const { return normaliser().nextLinePosition(); }

    QPushButton* openButton = nullptr;   // "Open TXT text file", starts a run
    QPushButton* importButton = nullptr; // "Import to LRC KaraOKe file", saves it
    QPushButton* exitButton = nullptr;   // "Exit"; also the Escape key
    QLabel* idlePicture = nullptr;       // hidden, the green lamp
    QLabel* busyPicture = nullptr;       // hidden, the red lamp
    QLabel* statusPicture = nullptr;     // the status picture on show

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showPicture(const QLabel* picture);
    void setCommandsEnabled(bool enabled);
    void showError(const QString& title, const QString& text);

    void importLyrics();
    void openText();
    void exitProgram();
    void runStep();
    void finishRun();

    platform::MessageBoxes& messages_;
    platform::FileSystem& files_;
    platform::FileDialog fileDialog_;   // the open and save dialog
    platform::RepeatingTimer runTimer_; // drives the run, a batch of lines per tick
    QString heldText_;                  // the file's text during a run, the result after it
    Spelling spelling_;                 // how the opened file was encoded; the result keeps it
    lrc::ImportJob job_; // the normaliser's buffers: work copy, normalised text, last line
    lrc::SlicePace pace_{512, 8};
    bool centred_ = false;
};

} // namespace importer
