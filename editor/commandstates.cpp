/*
 * Implements Enablement's bitset operations and the transition functions declared in the header.
 * Each transition takes a copy of the states and chains with() and set() calls on it. When one
 * control is named by two calls in a chain, the later call decides its state. The Names table
 * gives each Control the object name used by controlName and toString.
 */
#include "editor/commandstates.h"

#include <QStringList>
#include <array>

namespace editor {

namespace {

using enum Control;

// Indexed by the Control's value, so the names must follow Control's order exactly.
constexpr std::array<const char*, ControlCount> Names = {
    "saveButton",     "openButton",     "exitButton",      "newButton",    "attachButton",
    "transferButton", "infoButton",     "clearButton",     "testButton",   "recognizeButton",
    "minimizeButton", "languageButton", "autoCheckButton", "textBox",      "newAction",
    "openAction",     "saveAction",     "clearAction",     "attachAction", "recognizeAction",
    "transferAction", "testAction",     "minimizeAction",  "infoAction",   "exitAction",
    "fileMenu",
};

// The buttons a running job locks, and the ones its end gives back.
constexpr std::initializer_list<Control> AllButtons = {
    Save, Open, Exit, New, Attach, Transfer, Info, Clear, Test, Recognize, Minimize, Language,
};
// Switching AutoCheck off gives these back; Attach, Recognize, Test and
// Transfer stay as they were.
constexpr std::initializer_list<Control> AutoCheckOff = {
    Save, Open, Exit, New, Info, Clear, Minimize, Language, TextBox,
};
// The end of a job gives back every button but Test and Transfer.
constexpr std::initializer_list<Control> AfterJob = {
    Save, Open, Exit, New, Attach, Info, Clear, Recognize, Minimize, Language, TextBox,
};

} // namespace

QString controlName(Control control)
{
    return QString::fromLatin1(Names[std::size_t(control)]);
}

// The on list is applied first and the off list second, so a control named in both lists ends up
// disabled.
Enablement Enablement::with(std::initializer_list<Control> on,
                            std::initializer_list<Control> off) const
{
    Enablement out = *this;
    for (Control control : on)
        out.bits_.set(index(control));
    for (Control control : off)
        out.bits_.reset(index(control));
    return out;
}

Enablement Enablement::set(std::initializer_list<Control> controls, bool on) const
{
    return on ? with(controls) : with({}, controls);
}

QString Enablement::toString() const
{
    QStringList out;
    for (int i = 0; i < ControlCount; ++i)
        out << controlName(Control(i)) + (bits_.test(std::size_t(i)) ? u'+' : u'-');
    return out.join(u' ');
}

// A default Enablement has every bit clear, so only the listed controls start enabled.
Enablement initialStates()
{
    return Enablement{}.with({Open, Exit, New, Info, Clear, Minimize, Language, TextBox, NewItem,
                              OpenItem, ClearItem, MinimizeItem, InfoItem, ExitItem, FileMenu});
}

// File menu items are never touched here. Only LockedJob::AutoCheck leaves the toggle on, so a
// click on it can cancel the run; every other job disables the toggle too.
Enablement lockedForJob(Enablement now, LockedJob job)
{
    const Enablement locked = now.set(AllButtons, false).with({}, {TextBox});
    return job == LockedJob::AutoCheck ? locked : locked.with({}, {AutoCheck});
}

Enablement afterTextChange(Enablement now, bool textNotEmpty)
{
    // All six listed controls go off first. With textNotEmpty false, AutoCheck, Save, AttachItem,
    // RecognizeItem and SaveItem then go off too.
    return now.with({}, {Attach, Recognize, Test, Transfer, TransferItem, TestItem})
        .set({AutoCheck, Save, AttachItem, RecognizeItem, SaveItem}, textNotEmpty);
}

Enablement afterTagEdit(Enablement now, bool textNotEmpty)
{
    // Attach and Recognize are read from the states before the change, then put back over what the
    // change rule did.
    return afterTextChange(now, textNotEmpty)
        .set({Attach}, now[Attach])
        .set({Recognize}, now[Recognize]);
}

Enablement afterAutoCheck(Enablement now, AutoCheckEnd end, bool resultNotEmpty)
{
    switch (end) {
    case AutoCheckEnd::Finished:
        // The change rule takes Attach and Recognize, then AfterJob gives them back. Test and
        // Transfer stay off.
        return afterTextChange(now, resultNotEmpty).with(AutoCheckOff).with(AfterJob);
    case AutoCheckEnd::Cancelled:
        return now.with(AutoCheckOff);
    case AutoCheckEnd::Refused:
        return now.with({}, {Attach, Recognize}).with(AutoCheckOff);
    }
    // Reached only for a value outside the three named ends; the states then stay unchanged.
    return now;
}

Enablement afterScan(Enablement now, ScanEnd end)
{
    // While the demonstration runs, whatever it locked stays locked.
    if (end.demonstrationRunning)
        return now;
    if (end.completed && end.songAttached)
        now = now.with({Test, Transfer, TransferItem, TestItem});
    // A pass refused with a warning still gives back the AfterJob buttons and the toggle.
    return now.with(AfterJob).with({AutoCheck});
}

Enablement afterNew(Enablement now, TemplateText found)
{
    // The editor is emptied, Save and Attach enabled, and then the template
    // read in: each change of the text runs the change rule.
    Enablement out = afterTextChange(now, false).with({Save, Attach});
    // NotRead skips the second change; Empty runs it with no text.
    if (found != TemplateText::NotRead)
        out = afterTextChange(out, found == TemplateText::NotEmpty);
    return out.with({}, {Transfer, Test, TransferItem, TestItem});
}

Enablement afterOpen(Enablement now, bool textNotEmpty)
{
    // Save, Attach and Recognize come on even for an empty text, overriding the change rule's
    // Save: an empty file ends with Save on and AutoCheck off.
    return afterTextChange(now, textNotEmpty)
        .with({Save, Attach, Recognize, SaveItem, AttachItem, RecognizeItem});
}

Enablement afterClear(Enablement now)
{
    return afterTextChange(now, false)
        .with({}, {Save, Attach, Transfer, Test, Recognize, TransferItem, TestItem});
}

Enablement whileTestOrTransferOpen(Enablement now)
{
    // Only the menu items change; the Test and Transfer buttons keep their states.
    return now.with({}, {TestItem, TransferItem});
}

Enablement afterTestOrTransferCloses(Enablement now)
{
    return now.with({TestItem, TransferItem});
}

Enablement afterDemonstration(Enablement now)
{
    // Runs the change rule on the emptied text, then gives back what forDemonstration took.
    return afterTextChange(now, false)
        .with({FileMenu, Open, Exit, New, Info, Clear, Minimize, Language, TextBox},
              {Save, Attach, Transfer, Test, Recognize, TransferItem, TestItem});
}

Enablement afterAttach(Enablement now, bool recognised)
{
    return recognised ? now.with({Test, Transfer, TransferItem, TestItem}) : now;
}

Enablement forDemonstration(Enablement now)
{
    // AutoCheck is not among AllButtons, so the toggle keeps its state.
    return now.set(AllButtons, false).with({}, {FileMenu, TextBox});
}

Enablement afterCommandLineOpen(Enablement now, bool read, bool textNotEmpty)
{
    const Enablement out = now.with({Save, Attach});
    // If the read failed, only Save and Attach change.
    if (!read)
        return out;
    return afterTextChange(out, textNotEmpty).with({}, {Transfer, Test, TransferItem, TestItem});
}

Enablement afterSyncMode(Enablement now, Enablement atStart)
{
    // Each of the two buttons ends enabled if it is enabled now or was enabled when the mode
    // began.
    return now.set({Attach}, now[Attach] || atStart[Attach])
        .set({Recognize}, now[Recognize] || atStart[Recognize]);
}

} // namespace editor
