/*
 * Backs CommonDialog: each Show call builds a request from the public fields and start folder,
 * hands it to the injected FileDialogs, then stores the answer; a cancel empties FileName but
 * keeps the last folder.
 */
#include "platform/filedialog.h"

#include "platform/desktop.h"

#include <QFileInfo>

namespace platform {

QString CommonDialog::FileTitle() const
{
    return FileName.isEmpty() ? QString() : QFileInfo(FileName).fileName();
}

QString CommonDialog::startFolder() const
{
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    // Before any file is chosen; without a home folder, empty, so the desktop picks.
    return home_ ? home_->path() : QString();
}

FileDialogRequest CommonDialog::request() const
{
    return {DialogTitle, Filter, FileName, startFolder(), DefaultExt};
}

void CommonDialog::chosen(const QString& path)
{
    FileName = path;
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
}

bool CommonDialog::ShowOpen(QWidget* parent)
{
    chosen(dialogs_.getOpenFileName(parent, request()));
    return !FileName.isEmpty();
}

bool CommonDialog::ShowSave(QWidget* parent)
{
    chosen(dialogs_.getSaveFileName(parent, request()));
    return !FileName.isEmpty();
}

} // namespace platform
