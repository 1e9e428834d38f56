#include "platform/filedialog.h"

#include <QFileInfo>

namespace platform {

QString CommonDialog::FileTitle() const
{
    return FileName.isEmpty() ? QString() : QFileInfo(FileName).fileName();
}

bool CommonDialog::ShowOpen(QWidget* parent)
{
    FileName = dialogs_.getOpenFileName(parent, {DialogTitle, Filter, FileName});
    return !FileName.isEmpty();
}

bool CommonDialog::ShowSave(QWidget* parent)
{
    FileName = dialogs_.getSaveFileName(parent, {DialogTitle, Filter, FileName});
    return !FileName.isEmpty();
}

} // namespace platform
