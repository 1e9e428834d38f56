#include "editor/starts/welcomestate.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace editor {

bool isFirstRunMarker(const QString& path)
{
    static const QRegularExpression name(QStringLiteral("^frst[0-9]{3}\\.tmp$"));
    return name.match(QFileInfo(path).fileName()).hasMatch();
}

bool isInstalledProgramFolder(const QString& folder)
{
    // The installation's layout, from the build (cmake/programfolder.cmake).
    static const QString installed = u'/' + QStringLiteral(SONGLADE_PROGRAM_DIR);
    return QDir::cleanPath(QDir::fromNativeSeparators(folder)).endsWith(installed);
}

PerUserMarkers::PerUserMarkers(platform::FileSystem& files, QString noteFile, MarkerUse use)
    : files_{files}, noteFile_{std::move(noteFile)}, use_{use}
{
}

QString PerUserMarkers::userNoteFile(const QString& configFolder)
{
    const QString folder =
        configFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : configFolder;
    return QDir(folder).filePath(QStringLiteral("songlade/first-run-markers"));
}

bool PerUserMarkers::remove(const QString& path)
{
    const bool marker = isFirstRunMarker(path);
    if (!(marker && use_ == MarkerUse::NoteOnly) && files_.remove(path))
        return true;
    if (!marker || !files_.lastModified(path).isValid())
        return false;
    // The marker stays for the other users; for this one it is used now.
    return note(QDir(files_.currentFolder()).absoluteFilePath(path));
}

bool PerUserMarkers::note(const QString& marker)
{
    // One marker path a line, in UTF-8. A list that cannot be read counts
    // as empty: it is written anew.
    const platform::ReadResult read = files_.readAll(noteFile_);
    const QString listed = read.ok ? QString::fromUtf8(read.bytes) : QString();
    QStringList markers = listed.split(u'\n', Qt::SkipEmptyParts);
    if (markers.contains(marker))
        return false;
    markers.append(marker);
    QDir().mkpath(QFileInfo(noteFile_).absolutePath());
    return files_.writeAll(noteFile_, (markers.join(u'\n') + u'\n').toUtf8()).ok;
}

} // namespace editor
