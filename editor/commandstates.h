#pragma once

#include <QString>
#include <bitset>
#include <initializer_list>

// Which of the editor's controls are enabled, and the named transitions
// that change them. The window keeps one Enablement in its state and shows
// it on its buttons and menu items in one place (EditorWindow::showState); every
// command computes the states after its event with one of the functions
// below, never by switching widgets itself.
//
// Adding a transition (Attach, Test, Transfer, ...):
//   1. Declare it here, after the others: a pure function that takes the
//      states before the event, plus whatever the event depends on, and
//      returns the states after it:
//          // Attach: Test and Transfer open when the text is recognised.
//          [[nodiscard]] Enablement afterAttach(Enablement now, bool recognised);
//   2. Define it in commandstates.cpp with with() / set():
//          return recognised ? now.with({Test, Transfer, TransferItem, TestItem}) : now;
//   3. Give it a table test in tests/editor/test_commandstates.cpp: one
//      _data() row per case, the expected states written out.
//   4. In the command: state.enabled = afterAttach(state.enabled, ...);
//      then view.showState().
// A control of its own (a new window's menu item) gets an entry in Control
// and a line in EditorWindow's control table.
namespace editor {

// Every control whose enabled state the commands switch: the command
// buttons, the AutoCheck toggle, the text box, the File menu's items and
// the File menu itself.
enum class Control {
    Save,
    Open,
    Exit,
    New,
    Attach,   // Attach to MP3-WMA
    Transfer, // Transfer to Pen Drive
    Info,
    Clear,
    Test,
    Recognize, // Recognize Text
    Minimize,
    Language,
    AutoCheck, // the LRC AutoCheck toggle
    TextBox,   // the lyric text box
    NewItem,   // the File menu's items, twins of the buttons
    OpenItem,
    SaveItem,
    ClearItem,
    AttachItem,
    RecognizeItem,
    TransferItem,
    TestItem,
    MinimizeItem,
    InfoItem,
    ExitItem,
    FileMenu, // the whole File menu
};
inline constexpr int ControlCount = int(Control::FileMenu) + 1;

// The control's name, as its member and its objectName spell it.
[[nodiscard]] QString controlName(Control control);

// One enabled-or-not per control.
class Enablement {
public:
    [[nodiscard]] bool operator[](Control control) const { return bits_.test(index(control)); }
    // A copy with the first list enabled and the second disabled; every
    // other control keeps its state.
    [[nodiscard]] Enablement with(std::initializer_list<Control> on,
                                  std::initializer_list<Control> off = {}) const;
    // A copy with every listed control enabled when on holds, else disabled.
    [[nodiscard]] Enablement set(std::initializer_list<Control> controls, bool on) const;

    // "saveButton+ openButton- ..." over every control, in Control's order.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Enablement&, const Enablement&) = default;

private:
    static std::size_t index(Control control) { return std::size_t(control); }
    std::bitset<ControlCount> bits_;
};

// The states the window is built with: New, Open, Clear, Language,
// Minimize, Info, Exit, the text box and every menu item but Save, Attach,
// Recognize, Transfer and Test.
[[nodiscard]] Enablement initialStates();

// ---- Transitions: the states before an event in, the states after it out.

// What a running job locks.
enum class LockedJob {
    AutoCheck,       // every button and the text box; the toggle stays, so a click cancels
    AutoCheckResult, // as AutoCheck and the toggle too, while the result goes into the editor
    Recognize,       // every button, the toggle and the text box
    Open,            // the same, while Open reads a large file
};
[[nodiscard]] Enablement lockedForJob(Enablement now, LockedJob job);

// The editor text changed, whoever changed it: Attach, Recognize, Test and
// Transfer go; the toggle, Save and the menu's Save, Attach and Recognize
// follow whether there is any text.
[[nodiscard]] Enablement afterTextChange(Enablement now, bool textNotEmpty);
// The change rule for a change that only writes, moves or takes back time
// tags at the starts of lines (a stamp, a nudge, the undo of either): Test
// and Transfer wait for Recognize as after any change, but the text is as
// well formed as it was, so Attach and Recognize stay as they were.
[[nodiscard]] Enablement afterTagEdit(Enablement now, bool textNotEmpty);

enum class AutoCheckEnd {
    Finished,  // the result replaced the editor text
    Cancelled, // switched off by a click: nothing changed
    Refused,   // the text failed the final-line-break test
};
// The end of an AutoCheck run. resultNotEmpty counts only for Finished.
[[nodiscard]] Enablement afterAutoCheck(Enablement now, AutoCheckEnd end, bool resultNotEmpty);

// The end of a recogniser pass.
struct ScanEnd {
    bool completed = false;            // false: refused with a warning
    bool demonstrationRunning = false; // the welcome demonstration runs: nothing is unlocked
    bool songAttached = false; // the text has a song: a completed pass opens Test and Transfer
};
[[nodiscard]] Enablement afterScan(Enablement now, ScanEnd end);

// What New found in the template "Normal.lrcm".
enum class TemplateText { NotRead, Empty, NotEmpty };
[[nodiscard]] Enablement afterNew(Enablement now, TemplateText found);

// A file opened: its text replaced the editor text.
[[nodiscard]] Enablement afterOpen(Enablement now, bool textNotEmpty);

[[nodiscard]] Enablement afterClear(Enablement now);

// While the test player or the transfer window is open, and when it closes.
[[nodiscard]] Enablement whileTestOrTransferOpen(Enablement now);
[[nodiscard]] Enablement afterTestOrTransferCloses(Enablement now);

// The end of the welcome demonstration: an empty document, ready for work.
[[nodiscard]] Enablement afterDemonstration(Enablement now);

// Attach succeeded: Test and Transfer open when the text is recognised.
[[nodiscard]] Enablement afterAttach(Enablement now, bool recognised);

// The welcome demonstration takes the window before it loads its text:
// every button, the File menu and the text box go.
[[nodiscard]] Enablement forDemonstration(Enablement now);

// A file named on the command line: Save and Attach come on, then its text
// is read in (read: the read succeeded), which runs the change rule, and
// Test and Transfer go until the text is recognised.
[[nodiscard]] Enablement afterCommandLineOpen(Enablement now, bool read, bool textNotEmpty);

// Sync mode ended. Its stamps and nudges write only well-formed tags at
// the starts of lines, so a text AutoCheck had passed still passes: the
// Attach and Recognize buttons the change rule took come back when they
// were enabled as the mode began. Test and Transfer wait for Recognize.
[[nodiscard]] Enablement afterSyncMode(Enablement now, Enablement atStart);

} // namespace editor
