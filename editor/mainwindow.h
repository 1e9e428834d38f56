#pragma once

#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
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
class TransportStrip;
class AttachCommand;
class TestCommand;
class SpecialStarts;
namespace platform {
class AudioPlayer;
}
namespace player {
class Transport;
}

// The editor's main window. It lives from the start of the program to its
// end; closing it ends the program.
//
// Its state lives in one EditorState (state()); the widgets only show it,
// through showState(). The behaviour lives in the command classes it owns
// and wires to its buttons: DocumentCommands (New, Open, Save, Clear, Info,
// the change rule), TextJobs (LRC AutoCheck and Recognize Text) and
// TrayControl (the notification icon, Minimize and Restore), the transport
// strip and Attach (TransportStrip, AttachCommand), Test (TestCommand) and
// the first-run and command-line starts (SpecialStarts). The commands
// change the state and ask the window to show it; they know nothing of one
// another, and the window calls them in turn where one event concerns
// several (a change of the text, the closing sequence).
//
// The controls keep their names and stay public, so that tests and the
// other windows can find them; only the window itself sets what they show.
class MAIN : public QWidget, private editor::EditorView {
    Q_OBJECT
public:
    explicit MAIN(EditorServices services, QWidget* parent = nullptr);
    ~MAIN() override;

    const EditorServices services;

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

    // ---- State ----
    [[nodiscard]] editor::EditorState& state() { return state_; }
    [[nodiscard]] const editor::EditorState& state() const { return state_; }
    // Shows the state on the widgets: title, panels 1 to 3, the enabled
    // states of every command and menu item, and the toggle. Call it after
    // changing the state.
    void showState() override;

    // What the other windows read back: the title's document part (empty
    // when the title names no document) and the status panels 1 to 5.
    [[nodiscard]] QString documentPart() const { return state_.documentPart; }
    [[nodiscard]] QString panelText(int panel) const;

    // ---- For the windows the editor opens (test player, transfer) ----
    // Their command: the menu items Test and Transfer go, the editor is
    // disabled and leaves the screen for the notification area.
    void stepAsideForWindow();
    // Their window closed: Test and Transfer come back in the menu, and the
    // editor is enabled and shown in its normal state, in front.
    void comeBackFromWindow();
    // The test player of the welcome demonstration closed: the editor
    // becomes an empty document ready for work, and comes back.
    void endDemonstration();
    // Back from a window that took the editor's place: enabled, shown in
    // its normal state, in front.
    void bringBack();

    // The command classes, for the program and for tests.
    [[nodiscard]] DocumentCommands& documents() { return *documents_; }
    [[nodiscard]] TextJobs& jobs() { return *jobs_; }
    [[nodiscard]] TrayControl& trayControl() { return *trayControl_; }
    [[nodiscard]] player::Transport& transport() { return *transport_; }
    [[nodiscard]] AttachCommand& attachCommand() { return *attach_; }
    [[nodiscard]] TestCommand& testCommand() { return *test_; }
    [[nodiscard]] SpecialStarts& specialStarts() { return *starts_; }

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
    void connectCommands();
    // The change rule's turn: the normaliser stops, the document commands
    // apply the rule, then everyone else hears of it.
    void onTextChanged();
    // Runs whenever the window is about to close; never cancels it.
    void closingSequence();

    // EditorView
    QWidget* dialogParent() override { return this; }
    [[nodiscard]] QString lyricText() const override;
    [[nodiscard]] bool lyricTextIsEmpty() const override;
    void setLyricText(const QString& text) override;
    void setLoadBarMax(int max) override;
    void setLoadBarValue(int value) override;

    editor::EditorState state_;
    // The widget or menu item of each Control, in Control's order.
    std::array<QObject*, editor::ControlCount> controls_{};
    std::unique_ptr<DocumentCommands> documents_;
    std::unique_ptr<TextJobs> jobs_;
    std::unique_ptr<TrayControl> trayControl_;
    std::unique_ptr<platform::AudioPlayer> PMMC_; // the editor's player, under the transport
    std::unique_ptr<player::Transport> transport_;
    std::unique_ptr<TransportStrip> strip_;
    std::unique_ptr<AttachCommand> attach_;
    std::unique_ptr<TestCommand> test_;
    std::unique_ptr<SpecialStarts> starts_;
    bool closed_ = false;
};
