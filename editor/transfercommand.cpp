#include "editor/transfercommand.h"

#include "editor/mainwindow.h"
#include "platform/drives.h"
#include "transfer/transferwindow.h"

#include <QPushButton>

TransferCommand::TransferCommand(MAIN& window) : QObject(&window), w{window} {}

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
    w.stepAsideForWindow();
    const EditorServices& s = w.services;
    std::unique_ptr<platform::Drives> drives = s.openDrives();
    transfer_ =
        pendrive::openTransfer(*this, {s.messages, s.settings, s.locale, *drives, s.copier});
    // Children go after the window's own parts, its drive list among them.
    drives.release()->setParent(transfer_);
}

pendrive::transfer* TransferCommand::window() const
{
    return transfer_.data();
}

QString TransferCommand::caption() const
{
    return w.state().title();
}

QString TransferCommand::filepath() const
{
    return w.state().filepath;
}

QString TransferCommand::audioKind() const
{
    return w.state().panel(2);
}

void TransferCommand::transferClosed()
{
    w.comeBackFromWindow();
}

void connectTransferButton(MAIN& window)
{
    auto* command = new TransferCommand(window);
    QObject::connect(window.Command6, &QPushButton::clicked, command, &TransferCommand::Transfer);
}
