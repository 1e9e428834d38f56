#include "transfer/sourcelist.h"

#include <QDir>

namespace pendrive {

void SourceList::refresh()
{
    names_.clear();
    if (folder_.isEmpty() || pattern_.isEmpty())
        return;
    const QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QString found;
    for (const QString& file : files) {
        if (file == pattern_) {
            found = file;
            break;
        }
        if (found.isEmpty() && file.compare(pattern_, Qt::CaseInsensitive) == 0)
            found = file;
    }
    if (!found.isEmpty())
        names_.append(found);
}

} // namespace pendrive
