/*
 * Each refresh empties the list, then lists at most the one file name findIgnoringCase returns for
 * folder joined with pattern.
 */
#include "transfer/sourcelist.h"

#include "platform/files/filesystem.h"

#include <QDir>
#include <QFileInfo>

namespace pendrive {

void SourceList::refresh(platform::FileSystem& files)
{
    names_.clear();
    if (folder_.isEmpty() || pattern_.isEmpty())
        return;
    const QString found = files.findIgnoringCase(QDir(folder_).filePath(pattern_));
    if (!found.isEmpty())
        names_.append(QFileInfo(found).fileName());
}

} // namespace pendrive
