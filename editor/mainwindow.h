#pragma once

#include "editor/editorservices.h"
#include "platform/filedialog.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class LyricEdit;
class Plasma;
class StatusBar;
class Xp_ProgressBar;
class DocumentCommands;
class TextJobs;
class TrayControl;

// The editor's main window. It lives from the start of the program to its
// end; closing it ends the program. Its controls and its hidden fields are
// public because the other windows of the editor read and write them by
// name. The behaviour lives in the command classes it owns:
// DocumentCommands (New, Open, Save, Clear, Info, Exit, the change rule),
// TextJobs (LRC AutoCheck and Recognize Text) and TrayControl (the
// notification icon, Minimize and Restore).
class MAIN : public QWidget {
    Q_OBJECT
public:
    explicit MAIN(EditorServices services, QWidget* parent = nullptr);
    ~MAIN() override;

    EditorServices services;

    // ---- Transport strip (along the top) ----
    QSlider* Slider1 = nullptr;    // audio position, in whole seconds
    QLabel* Label1 = nullptr;      // position display "MM:SS"
    QToolButton* Image1 = nullptr; // Play
    QToolButton* Image2 = nullptr; // Pause
    QToolButton* Image3 = nullptr; // Stop
    QLabel* Label2 = nullptr;      // the maker's label

    // ---- Editor ----
    LyricEdit* Text1 = nullptr; // the lyric text being edited

    // ---- Command column (right edge, top to bottom) ----
    QPushButton* Command4 = nullptr;  // New
    QPushButton* Command2 = nullptr;  // Open
    QPushButton* Command1 = nullptr;  // Save
    QPushButton* Command8 = nullptr;  // Clear
    QPushButton* Check1 = nullptr;    // LRC AutoCheck toggle (checkable)
    QPushButton* Command5 = nullptr;  // Attach to MP3-WMA
    QPushButton* Command10 = nullptr; // Recognize Text
    QPushButton* Command6 = nullptr;  // Transfer to Pen Drive
    QPushButton* Command9 = nullptr;  // Test
    QPushButton* Command12 = nullptr; // Language
    QPushButton* Command11 = nullptr; // Minimize
    QPushButton* Command7 = nullptr;  // Info
    QPushButton* Command3 = nullptr;  // Exit (Escape)
    Plasma* Plasma1 = nullptr;        // animated emblem

    // ---- Bottom ----
    Xp_ProgressBar* LoadBar = nullptr; // busy sign while AutoCheck or Recognize Text runs
    StatusBar* StatusBar1 = nullptr; // five panels: document, audio format, date, caps lock, today

    // ---- Pop-up menus (shown from the notification icon) ----
    QMenu* mPopupMenu = nullptr;    // "File": the menu twins of the buttons
    QAction* newLRC = nullptr;      // twin of New
    QAction* openLRC = nullptr;     // twin of Open
    QAction* saveLRC = nullptr;     // twin of Save
    QAction* clearLRC = nullptr;    // twin of Clear
    QAction* attLRC = nullptr;      // twin of Attach
    QAction* recLRC = nullptr;      // twin of Recognize Text
    QAction* transferLRC = nullptr; // twin of Transfer
    QAction* testLRC = nullptr;     // twin of Test
    QAction* min_win = nullptr;     // twin of Minimize (its caption switches to "&Restore")
    QAction* infoLRC = nullptr;     // twin of Info
    QAction* exitLRC = nullptr;     // twin of Exit
    QMenu* rest_menu = nullptr;     // "Restore": shown while the editor is minimised
    QAction* restwin = nullptr;     // brings the editor back

    // The open/save dialog shared by Open, Save, the offered saves and Attach.
    platform::CommonDialog Dialogo;

    // ---- Hidden fields: flags as small integers in text ----
    QString ok = QStringLiteral("0");        // "0" loaded/new/cleared, "3" changed, "1" recognised
    QString ok2 = QStringLiteral("0");       // "1" once an audio file is attached
    QString example = QStringLiteral("0");   // "1" while the welcome demonstration runs
    QString load_file = QStringLiteral("0"); // "1": a command-line file waits for the test player
    QString filepath = QStringLiteral("file_path"); // folder of the attached audio, with separator
    QString y = QStringLiteral("0");                // minutes of the audio position
    QString z = QStringLiteral("0");                // seconds of the audio position

    // Work buffers of AutoCheck. testo4 also gets a copy of the editor text
    // on every change; testo4 and testo5 hold some messages while shown.
    QString testo4, testo5, stringa1, stringa3;
    QString Text2; // text codes found by Recognize Text
    QString Text3; // time codes found by Recognize Text
    // Recognize Text's work fields; testo and car are read by the test player.
    QString temp, testo, tempo;
    QString car = QStringLiteral("car");

    // ---- Window variables ----
    qsizetype scan_pos = 1; // Recognize Text's position in the editor text, 1-based
    int loading_step = 0;   // step 0..9 of the looping progress animation
    qsizetype line_pos = 0; // AutoCheck's position of the next line
    int position_min = 0;   // whole minutes of the audio position
    QString roster_slot = QStringLiteral("1");

    // ---- Title and status bar ----
    // "Songlade v1.7", or "Songlade v1.7 - " + part.
    void setDocumentTitle(const QString& part = {});
    // The part of the title after "Songlade v1.7 - ", empty when none.
    [[nodiscard]] QString documentPart() const;
    [[nodiscard]] QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    // The command classes, for the program and for tests.
    [[nodiscard]] DocumentCommands& documents() { return *documents_; }
    [[nodiscard]] TextJobs& jobs() { return *jobs_; }
    [[nodiscard]] TrayControl& trayControl() { return *trayControl_; }

    // Every button of the command column but the toggle, Command1..Command12.
    [[nodiscard]] std::array<QPushButton*, 12> commandButtons() const;

signals:
    // The editor text changed, whoever changed it.
    void editorTextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void buildMenus();

    std::unique_ptr<DocumentCommands> documents_;
    std::unique_ptr<TextJobs> jobs_;
    std::unique_ptr<TrayControl> trayControl_;
};
