/*
 * Implements FileSystem on top of InputFile and ReplacingFile, with each path first resolved
 * against a folder this object holds. Relative names therefore never depend on the process's
 * working directory. Reads and writes pass the path as encoded bytes and turn the helper's error
 * text into the result. Timestamps, removal and case lookups go through Qt's file classes or
 * findFileIgnoringCase on the same resolved path.
 */
#include "platform/files/filesystem.h"

#include "platform/files/filecase.h"
#include "platform/files/localfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

LocalFileSystem::LocalFileSystem() : current_{QDir::currentPath()} {}

QString LocalFileSystem::resolved(const QString& path) const
{
    // An empty path stays empty rather than being joined to the folder, so it later fails as a
    // missing file.
    return path.isEmpty() ? path : QDir(current_).absoluteFilePath(path);
}

ReadResult LocalFileSystem::readAll(const QString& name)
{
    const QString path = resolved(name);
    // Only regular files: a device may never end and a pipe would hold the
    // window until some other program writes to it.
    InputFile file;
    QByteArray bytes;
    if (!file.open(QFile::encodeName(path), false) || !file.readAll(bytes))
        return {false, {}, file.error()};
    return {true, std::move(bytes), {}};
}

WriteResult LocalFileSystem::writeAll(const QString& name, const QByteArray& bytes)
{
    const QString path = resolved(name);
    ReplacingFile file;
    // The chain stops at the first failing step; each failure cancels the pending file, so the
    // target stays untouched.
    if (!file.open(QFile::encodeName(path)) || !file.reserve(bytes.size())
        || !file.write(bytes.constData(), bytes.size()) || !file.commit())
        return {false, file.error()};
    return {true, {}};
}

WriteResult LocalFileSystem::writeNew(const QString& name, const QByteArray& bytes)
{
    const QString path = resolved(name);
    ReplacingFile file;
    // nameTaken is set only when openNew or commit finds the name already in use; other failures
    // leave it false.
    if (!file.openNew(QFile::encodeName(path)) || !file.reserve(bytes.size())
        || !file.write(bytes.constData(), bytes.size()) || !file.commit())
        return {false, file.error(), file.nameTaken()};
    return {true, {}};
}

QDateTime LocalFileSystem::lastModified(const QString& path)
{
    const QFileInfo info(resolved(path));
    return info.exists() ? info.lastModified() : QDateTime();
}

bool LocalFileSystem::remove(const QString& path)
{
    return QFile::remove(resolved(path));
}

QString LocalFileSystem::currentFolder()
{
    return current_;
}

bool LocalFileSystem::setCurrentFolder(const QString& path)
{
    const QFileInfo folder(resolved(path));
    if (path.isEmpty() || !folder.isDir())
        return false;
    // Stored clean and absolute: "music/../songs" taken in "/home/u" becomes "/home/u/songs".
    current_ = QDir::cleanPath(folder.absoluteFilePath());
    return true;
}

QString LocalFileSystem::findIgnoringCase(const QString& path)
{
    // Resolved first, so the case-insensitive search runs in this object's folder.
    return findFileIgnoringCase(resolved(path));
}

} // namespace platform
