/*
 * Shows Qt's standard open and save dialogs, turning the program's "description|pattern" filter
 * strings into Qt's filter list, which separates filters with ";;".
 */
#include "platform/qtfiledialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

QString QtFileDialogs::toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken two at a time, and a trailing unpaired part is dropped. For example,
    // "Text|*.txt" gives "Text (*.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        filters << (description.contains(pattern)
                        ? description
                        : description + QStringLiteral(" (%1)").arg(pattern));
    }
    // A filter with no '|' makes no pair, so it is passed on whole as one filter.
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(parent, request.title, request.fileName,
                                        toQtFilter(request.filter));
}

// Qt's dialog asks before it returns a file that exists, which Save then
// replaces: keep that question (no DontConfirmOverwrite).
QString QtFileDialogs::getSaveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return QFileDialog::getSaveFileName(parent, request.title, request.fileName,
                                        toQtFilter(request.filter));
}

} // namespace platform
