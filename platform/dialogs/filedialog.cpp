/*
 * Builds each dialog request from the settings kept between uses and records the answer: a chosen
 * path becomes the selected file and sets the folder the next use starts in.
 */
#include "platform/dialogs/filedialog.h"

#include "platform/desktop/desktop.h"

#include <QFileInfo>

namespace platform {

QString FileDialog::selectedFileName() const
{
    return selectedFile_.isEmpty() ? QString() : QFileInfo(selectedFile_).fileName();
}

QString FileDialog::startFolder() const
{
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    return home_ ? home_->path() : QString();
}

FileDialogRequest FileDialog::request() const
{
    return {title_, filter_, selectedFile_, startFolder(), defaultSuffix_};
}

const QString& FileDialog::chosen(const QString& path)
{
    selectedFile_ = path;
    // A cancel empties the selected file but keeps the last folder.
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return selectedFile_;
}

QString FileDialog::getOpenFileName(QWidget* parent)
{
    return chosen(dialogs_.getOpenFileName(parent, request()));
}

QString FileDialog::getSaveFileName(QWidget* parent)
{
    return chosen(dialogs_.getSaveFileName(parent, request()));
}

} // namespace platform
