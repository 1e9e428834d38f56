#include "editor/commandstates.h"

#include <QStringList>
#include <array>

namespace editor {

namespace {

using enum Control;

constexpr std::array<const char*, ControlCount> Names = {
    "Command1", "Command2", "Command3",  "Command4",  "Command5",   "Command6", "Command7",
    "Command8", "Command9", "Command10", "Command11", "Command12",  "Check1",   "Text1",
    "newLRC",   "openLRC",  "saveLRC",   "clearLRC",  "attLRC",     "recLRC",   "transferLRC",
    "testLRC",  "min_win",  "infoLRC",   "exitLRC",   "mPopupMenu",
};

// The buttons a running job locks, and the ones its end gives back.
constexpr std::initializer_list<Control> AllButtons = {
    Command1, Command2, Command3, Command4,  Command5,  Command6,
    Command7, Command8, Command9, Command10, Command11, Command12,
};
// Switching AutoCheck off gives these back; Attach, Recognize, Test and
// Transfer stay as they were.
constexpr std::initializer_list<Control> AutoCheckOff = {
    Command1, Command2, Command3, Command4, Command7, Command8, Command11, Command12, Text1,
};
// The end of a job gives back every button but Test and Transfer.
constexpr std::initializer_list<Control> AfterJob = {
    Command1, Command2,  Command3,  Command4,  Command5, Command7,
    Command8, Command10, Command11, Command12, Text1,
};

} // namespace

QString controlName(Control control)
{
    return QString::fromLatin1(Names[std::size_t(control)]);
}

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

Enablement initialStates()
{
    return Enablement{}.with({Command2, Command3, Command4, Command7, Command8, Command11,
                              Command12, Text1, newLRC, openLRC, clearLRC, min_win, infoLRC,
                              exitLRC, mPopupMenu});
}

Enablement lockedForJob(Enablement now, LockedJob job)
{
    const Enablement locked = now.set(AllButtons, false).with({}, {Text1});
    return job == LockedJob::AutoCheck ? locked : locked.with({}, {Check1});
}

Enablement afterTextChange(Enablement now, bool textNotEmpty)
{
    return now.with({}, {Command5, Command10, Command9, Command6, transferLRC, testLRC})
        .set({Check1, Command1, attLRC, recLRC, saveLRC}, textNotEmpty);
}

Enablement afterAutoCheck(Enablement now, AutoCheckEnd end, bool resultNotEmpty)
{
    switch (end) {
    case AutoCheckEnd::Finished:
        return afterTextChange(now, resultNotEmpty).with(AutoCheckOff).with(AfterJob);
    case AutoCheckEnd::Cancelled:
        return now.with(AutoCheckOff);
    case AutoCheckEnd::Refused:
        return now.with({}, {Command5, Command10}).with(AutoCheckOff);
    }
    return now;
}

Enablement afterScan(Enablement now, ScanEnd end)
{
    if (end.example)
        return now;
    if (end.completed && end.ok2)
        now = now.with({Command9, Command6, transferLRC, testLRC});
    return now.with(AfterJob).with({Check1});
}

Enablement afterNew(Enablement now, TemplateText found)
{
    // The editor is emptied, Save and Attach enabled, and then the template
    // read in: each change of the text runs the change rule.
    Enablement out = afterTextChange(now, false).with({Command1, Command5});
    if (found != TemplateText::NotRead)
        out = afterTextChange(out, found == TemplateText::NotEmpty);
    return out.with({}, {Command6, Command9, transferLRC, testLRC});
}

Enablement afterOpen(Enablement now, bool textNotEmpty)
{
    return afterTextChange(now, textNotEmpty)
        .with({Command1, Command5, Command10, saveLRC, attLRC, recLRC});
}

Enablement afterClear(Enablement now)
{
    return afterTextChange(now, false)
        .with({}, {Command1, Command5, Command6, Command9, Command10, transferLRC, testLRC});
}

Enablement whileTestOrTransferOpen(Enablement now)
{
    return now.with({}, {testLRC, transferLRC});
}

Enablement afterTestOrTransferCloses(Enablement now)
{
    return now.with({testLRC, transferLRC});
}

Enablement afterDemonstration(Enablement now)
{
    return afterTextChange(now, false)
        .with({mPopupMenu, Command2, Command3, Command4, Command7, Command8, Command11, Command12,
               Text1},
              {Command1, Command5, Command6, Command9, Command10, transferLRC, testLRC});
}

Enablement afterAttach(Enablement now, bool recognised)
{
    return recognised ? now.with({Command9, Command6, transferLRC, testLRC}) : now;
}

Enablement forDemonstration(Enablement now)
{
    return now.set(AllButtons, false).with({}, {mPopupMenu, Text1});
}

Enablement afterCommandLineOpen(Enablement now, bool read, bool textNotEmpty)
{
    const Enablement out = now.with({Command1, Command5});
    if (!read)
        return out;
    return afterTextChange(out, textNotEmpty).with({}, {Command6, Command9, transferLRC, testLRC});
}

} // namespace editor
