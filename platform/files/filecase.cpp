/*
 * Resolves a path against its folder's listing when letter case may differ: both functions scan
 * the folder's files, hidden and system ones included, for case-insensitive matches and give up
 * when several match.
 */
#include "platform/files/filecase.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString findFileIgnoringCase(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // An existing file at the exact path wins before the folder is listed.
    if (info.isFile())
        return info.absoluteFilePath();

    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QString found;
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {}; // song.mp3 and Song.mp3: no way to tell which was meant
        found = folder.absoluteFilePath(name);
    }
    return found;
}

QString findFileAsListed(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // An exact listed name wins even beside names differing only in case.
    if (names.contains(info.fileName()))
        return folder.absoluteFilePath(info.fileName());
    QString found;
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {};
        found = folder.absoluteFilePath(name);
    }
    return found;
}

} // namespace platform
