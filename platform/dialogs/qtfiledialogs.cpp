#include "platform/dialogs/qtfiledialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {

// The dialog's first selection: the preset name in the start folder.
QString startPath(const FileDialogRequest& request)
{
    if (request.folder.isEmpty())
        return request.fileName;
    return request.fileName.isEmpty() ? request.folder
                                      : QDir(request.folder).filePath(request.fileName);
}

} // namespace

QString QtFileDialogs::toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString& pattern = parts[i + 1];
        // Qt reads the patterns from the parentheses at the end of the
        // label, separated by spaces, where ours are separated by ";".
        const QString patterns = QString(pattern).replace(u';', u' ');
        const QString listed = u'(' + pattern + u')';
        if (description.endsWith(listed))
            description.chop(listed.size());
        else
            description += u' ';
        filters << description + u'(' + patterns + u')';
    }
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const FileDialogRequest& request)
{
    if (beforeShowing)
        beforeShowing();
    return QFileDialog::getOpenFileName(parent, request.title, startPath(request),
                                        toQtFilter(request.filter));
}

// Qt's dialog asks before it returns a file that exists, which Save then
// replaces: keep that question (no DontConfirmOverwrite).
QString QtFileDialogs::getSaveFileName(QWidget* parent, const FileDialogRequest& request)
{
    if (beforeShowing)
        beforeShowing();
    // The dialog adds the suffix itself, so that its question about
    // replacing a file names the file that will be written.
    QFileDialog dialog(parent, request.title, startPath(request), toQtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace platform
