#pragma once

#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/song/keyrepeats.h"
#include "editor/song/songcommands.h"
#include "platform/dialogs/filedialog.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMimeData;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class LyricEdit;
class AnimatedEmblem;
class StatusBar;
class ProgressBar;
class DocumentCommands;
class TextJobs;
class TrayControl;
class TransportStrip;
class AttachCommand;
class TestCommand;
class TransferCommand;
class SpecialStarts;
class LyricLines;
class LineMarks;
class SyncMode;
class SungLine;
class FinishCommand;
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
class EditorWindow : public QWidget, private editor::EditorView { // the form `EditorWindow`
    Q_OBJECT
public:
    explicit EditorWindow(EditorServices services, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const EditorServices services;

    // ---- Transport strip (along the top) ----
    QSlider* positionSlider = nullptr;  // audio position, in whole seconds
    QLabel* positionLabel = nullptr;    // position display "MM:SS"
    QToolButton* playButton = nullptr;  // Play
    QToolButton* pauseButton = nullptr; // Pause
    QToolButton* stopButton = nullptr;  // Stop
    QLabel* makerLabel = nullptr;       // the maker's label
    // Beside the position while a song is attached: "SYNC", lit while sync
    // mode is on (a click turns it on or off), and the playback speed when
    // it is not 100 %.
    QLabel* syncLabel = nullptr;

    // ---- Editor ----
    LyricEdit* textBox = nullptr; // the lyric text being edited

    // ---- Command column (right edge, top to bottom) ----
    QPushButton* newButton = nullptr;       // New
    QPushButton* openButton = nullptr;      // Open
    QPushButton* saveButton = nullptr;      // Save
    QPushButton* clearButton = nullptr;     // Clear
    QPushButton* autoCheckButton = nullptr; // LRC AutoCheck toggle (checkable)
    QPushButton* attachButton = nullptr;    // Attach to MP3-WMA
    QPushButton* recognizeButton = nullptr; // Recognize Text
    QPushButton* transferButton = nullptr;  // Transfer to Pen Drive
    QPushButton* testButton = nullptr;      // Test
    QPushButton* languageButton = nullptr;  // Language
    QPushButton* minimizeButton = nullptr;  // Minimize
    QPushButton* infoButton = nullptr;      // Info
    QPushButton* exitButton = nullptr;      // Exit (Escape)
    AnimatedEmblem* emblem = nullptr;       // animated emblem

    // ---- Bottom ----
    ProgressBar* loadBar = nullptr; // busy sign while AutoCheck or Recognize Text runs
    StatusBar* statusBar = nullptr; // five panels: document, audio format, date, caps lock, today

    // ---- Pop-up menus (shown from the notification icon) ----
    // The File menu's items are the actions of their commands; the buttons
    // run the same actions (menuButtons()).
    QMenu* fileMenu = nullptr;          // "File": the menu twins of the buttons
    QAction* newAction = nullptr;       // twin of New
    QAction* openAction = nullptr;      // twin of Open
    QAction* saveAction = nullptr;      // twin of Save
    QAction* clearAction = nullptr;     // twin of Clear
    QAction* attachAction = nullptr;    // twin of Attach
    QAction* recognizeAction = nullptr; // twin of Recognize Text
    QAction* transferAction = nullptr;  // twin of Transfer
    QAction* testAction = nullptr;      // twin of Test
    QAction* minimizeAction = nullptr;  // twin of Minimize (its caption switches to "&Restore")
    QAction* infoAction = nullptr;      // twin of Info
    QAction* exitAction = nullptr;      // twin of Exit
    // The song commands' own actions, in SongCommand's order: in the File
    // menu and in the text box's own menu, each with its keys as shortcuts.
    std::array<QAction*, editor::SongCommandCount> songActions{};
    QMenu* syncKeysMenu = nullptr; // the keys of sync mode, as menu items
    // In the File menu below syncKeysMenu, checkable: time tags in hundredths
    // ("Hundredths" in the settings, the state's tagPrecision). A setting,
    // not a command: always enabled, it takes effect at the next AutoCheck,
    // Open, stamp or nudge.
    QAction* hundredthsAction = nullptr;
    QMenu* restoreMenu = nullptr;     // "Restore": shown while the editor is minimised
    QAction* restoreAction = nullptr; // brings the editor back

    // The open/save dialog shared by Open, Save, the offered saves and Attach.
    platform::FileDialog fileDialog;

    // ---- State ----
    [[nodiscard]] editor::EditorState& state() { return state_; }
    [[nodiscard]] const editor::EditorState& state() const { return state_; }
    // Shows the state on the widgets: title, panels 1 to 3, the enabled
    // states of every command and menu item, and the toggle. Call it after
    // changing the state.
    void showState() override;

    // What the other windows read back: the title's document part (empty
    // when the title names no document) and the status panels 1 to 5.
    [[nodiscard]] QString documentTitle() const { return state_.documentTitle; }
    [[nodiscard]] QString panelText(int panel) const;

    // syncLabel's word for sync mode, "SYNC" until the captions change it.
    void setSyncSign(const QString& sign);
    [[nodiscard]] const QString& syncSign() const { return syncSign_; }

    // ---- The windows that open over the editor (EditorView) ----
    void stepAside(editor::SideWindow window) override;
    void comeBack(editor::SideWindow window) override;

    // The command classes, for the program and for tests.
    [[nodiscard]] DocumentCommands& documents() { return *documents_; }
    [[nodiscard]] TextJobs& jobs() { return *jobs_; }
    [[nodiscard]] TrayControl& trayControl() { return *trayControl_; }
    [[nodiscard]] player::Transport& transport() { return *transport_; }
    [[nodiscard]] AttachCommand& attachCommand() { return *attach_; }
    [[nodiscard]] TestCommand& testCommand() { return *test_; }
    [[nodiscard]] TransferCommand& transferCommand() { return *transfer_; }
    [[nodiscard]] SpecialStarts& specialStarts() { return *starts_; }
    [[nodiscard]] SyncMode& syncMode() { return *sync_; }
    [[nodiscard]] SungLine& sungLine() { return *sungLine_; }
    [[nodiscard]] FinishCommand& finishCommand() { return *finish_; }
    [[nodiscard]] LyricLines& lyricLines() { return *lines_; }
    [[nodiscard]] LineMarks& lineMarks() { return *marks_; }

    // Runs a song command if it is enabled now.
    void runSongCommand(editor::SongCommand command);
    [[nodiscard]] editor::SongCommandStates songCommandStates() const;

    // Every button of the command column but the toggle, saveButton..languageButton.
    [[nodiscard]] std::array<QPushButton*, 12> commandButtons() const;
    // The File menu's items, each with the button that runs its action.
    [[nodiscard]] std::array<std::pair<QAction*, QPushButton*>, 11> menuButtons() const;
    // The action of every item of songItems(), in its order: songActions
    // and the items that offer them again under the keys of sync mode.
    [[nodiscard]] const std::vector<QAction*>& songItemActions() const { return songItemActions_; }
    // The song commands' captions and tooltips in the desktop's language,
    // the nudges naming the step of the tag precision.
    void showSongCaptions();

signals:
    // The editor text changed, whoever changed it.
    void editorTextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void buildSongMenu();
    void connectCommands();
    // A key of the song commands: true when it was one. It runs the action
    // whose shortcut the key is.
    bool songKey(QKeyEvent* event);
    // The index in songItems() of the item whose key this is now, or -1.
    [[nodiscard]] int songItemForKey(const QKeyEvent* event) const;
    // A key that types into the text box just after sync mode ended, when
    // it was meant for a stamp: true when it was one, and is dropped.
    bool stampKeyAfterSync(const QKeyEvent* event) const;
    // A file dragged over the window or its text box: the one to open.
    [[nodiscard]] static QString droppedFile(const QMimeData* mime);
    void showSyncNotice(int notice);
    void showSongCommands();
    // The Hundredths item chosen: the state and the settings take it.
    void setTagPrecision(bool hundredths);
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
    void replaceLyricText(const QString& text) override;
    void showNote(const QString& text) override;
    void setLoadBarMax(int max) override;
    void setLoadBarValue(int value) override;

    editor::EditorState state_;
    // The widget or menu item of each Control, in Control's order.
    std::array<QObject*, editor::ControlCount> controls_{};
    std::unique_ptr<DocumentCommands> documents_;
    std::unique_ptr<TextJobs> jobs_;
    std::unique_ptr<TrayControl> trayControl_;
    std::unique_ptr<platform::AudioPlayer> audioPlayer_; // the editor's player, under the transport
    std::unique_ptr<player::Transport> transport_;
    std::unique_ptr<TransportStrip> strip_;
    std::unique_ptr<AttachCommand> attach_;
    std::unique_ptr<TestCommand> test_;
    std::unique_ptr<TransferCommand> transfer_;
    std::unique_ptr<SpecialStarts> starts_;
    std::unique_ptr<LyricLines> lines_;
    std::unique_ptr<LineMarks> marks_;
    std::unique_ptr<SyncMode> sync_;
    std::unique_ptr<SungLine> sungLine_;
    std::unique_ptr<FinishCommand> finish_;
    std::vector<QAction*> songItemActions_;
    // While a button runs its menu item's action: sync mode ended, or
    // stays, as the button was pressed.
    bool buttonRuns_ = false;
    bool closed_ = false;
    QString syncSign_;
    // Since Escape last left sync mode, or last came while held after that.
    QElapsedTimer escapeLeftSync_;
    // Since sync mode last ended, for whatever reason.
    QElapsedTimer syncEnded_;
    // Tells a held key's repeats from fresh presses.
    KeyRepeats keyRepeats_;
};
