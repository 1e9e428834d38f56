#include "editor/sidewindows/transfercommand.h"

#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "platform/drives/drives.h"
#include "transfer/transferwindow.h"

TransferCommand::TransferCommand(editor::EditorState& state, const EditorServices& services,
                                 editor::EditorView& view)
    : state_{state}, services_{services}, view_{view}
{
}

TransferCommand::~TransferCommand()
{
    delete transfer_.data();
}

void TransferCommand::Transfer()
{
    // The editor is disabled while the window is open, so this is a
    // second click that was already queued: the open window stays.
    if (transfer_)
        return;
    view_.stepAside(editor::SideWindow::Transfer);
    const EditorServices& s = services_;
    std::unique_ptr<platform::Drives> drives = s.openDrives();
    transfer_ = pendrive::openTransfer(
        *this, {s.messages, s.settings, s.files, s.locale, *drives, s.copier, s.timers});
    // Children go after the window's own parts, its drive list among them.
    drives.release()->setParent(transfer_);
}

pendrive::TransferWindow* TransferCommand::window() const
{
    return transfer_.data();
}

// The transfer opens only for an attached song; an editor without one
// would give empty names, which the window refuses at Start.
QString TransferCommand::songName() const
{
    return state_.song ? state_.song->name() : QString();
}

QString TransferCommand::sourceFolder() const
{
    return state_.song ? state_.song->folder() : QString();
}

std::optional<lrc::AudioKind> TransferCommand::audioKind() const
{
    return state_.song ? std::optional(state_.song->kind) : std::nullopt;
}

void TransferCommand::transferClosed()
{
    view_.comeBack(editor::SideWindow::Transfer);
}
