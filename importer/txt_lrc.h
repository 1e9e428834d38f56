#pragma once

#include "core/importjob.h"
#include "core/slice.h"
#include "importer/importrules.h"
#include "platform/filedialog.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace importer {

// The window of lyrimport: open a plain text file, convert it in steps,
// save the result as a lyric file.
class TXT_LRC : public QWidget {
    Q_OBJECT
public:
    TXT_LRC(platform::FileDialogs& dialogs, platform::MessageBoxes& messages,
            platform::FileSystem& files, QWidget* parent = nullptr);

    // How much of a run one tick of Timer1 does.
    void setPace(lrc::SlicePace pace) { pace_ = pace; }

    // Held state, read by tests.
    [[nodiscard]] const QString& heldText() const { return Text1; }
    [[nodiscard]] bool running() const { return Timer1.isActive(); }
    [[nodiscard]] const lrc::Normaliser& normaliser() const { return job_.normaliser(); }
    [[nodiscard]] const QString& workCopy() const { return normaliser().workCopy(); }
    [[nodiscard]] const QString& normalisedText() const { return normaliser().normalisedText(); }
    [[nodiscard]] QString stringa1() const { return normaliser().stringa1(); }
    [[nodiscard]] qsizetype line_pos() const { return normaliser().line_pos(); }

    QPushButton* Command1 = nullptr; // Import: saves the held text as a lyric file
    QPushButton* Command2 = nullptr; // Open: reads a text file and starts a run
    QPushButton* Command3 = nullptr; // Exit; also the Escape key
    QLabel* Image1 = nullptr;        // hidden: the idle picture (green lamp)
    QLabel* Image2 = nullptr;        // hidden: the busy picture (red lamp)
    QLabel* Image3 = nullptr;        // the status picture on show

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showPicture(const QLabel* picture);
    void setCommandsEnabled(bool enabled);
    void showError(const QString& title, const QString& text);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();
    void finishRun();

    platform::MessageBoxes& messages_;
    platform::FileSystem& files_;
    platform::CommonDialog Dialogo; // the open and save dialog
    QTimer Timer1;                  // drives the run, a batch of lines per tick
    QString Text1;                  // the file's text during a run, the result after it
    Spelling spelling_;             // how the opened file was encoded; the result keeps it
    lrc::ImportJob job_; // the normaliser's buffers workCopy, normalisedText, stringa1, line_pos
    lrc::SlicePace pace_{512, 8};
    bool centred_ = false;
};

} // namespace importer
