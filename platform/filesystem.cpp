/*
 * Reads and writes files through Qt, resolving every relative path against a current folder kept
 * in the object rather than changing the process's working directory. Reads refuse folders and
 * report Qt's error text. Writes go through QSaveFile, so the target changes only when a complete
 * new file is committed.
 */
#include "platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

LocalFileSystem::LocalFileSystem() : current_{QDir::currentPath()} {}

QString LocalFileSystem::resolved(const QString& path) const
{
    // An empty path stays empty, so it fails later instead of naming the current folder itself.
    // With current_ "/home/x", "a.lrc" becomes "/home/x/a.lrc", and absolute paths pass through
    // unchanged.
    return path.isEmpty() ? path : QDir(current_).absoluteFilePath(path);
}

ReadResult LocalFileSystem::readAll(const QString& name)
{
    const QString path = resolved(name);
    QFile file(path);
    if (QFileInfo(path).isDir())
        return {false, {}, QStringLiteral("It is a folder.")};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return {true, std::move(bytes), {}};
}

WriteResult LocalFileSystem::writeAll(const QString& name, const QByteArray& bytes)
{
    const QString path = resolved(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // A short write would leave an incomplete file. The error text is taken before cancelWriting,
    // which makes commit discard the new file and leave the target as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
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
    // cleanPath drops "." and ".." parts, so "sub/.." from "/a" is stored as "/a".
    current_ = QDir::cleanPath(folder.absoluteFilePath());
    return true;
}

} // namespace platform
