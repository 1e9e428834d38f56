#include "platform/filesystem.h"

#include "platform/localfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

ReadResult LocalFileSystem::readAll(const QString& path)
{
    // Only regular files: a device may never end and a pipe would hold the
    // window until some other program writes to it.
    InputFile file;
    QByteArray bytes;
    if (!file.open(QFile::encodeName(path), false) || !file.readAll(bytes))
        return {false, {}, file.error()};
    return {true, std::move(bytes), {}};
}

WriteResult LocalFileSystem::writeAll(const QString& path, const QByteArray& bytes)
{
    ReplacingFile file;
    if (!file.open(QFile::encodeName(path)) || !file.write(bytes.constData(), bytes.size())
        || !file.commit())
        return {false, file.error()};
    return {true, {}};
}

QDateTime LocalFileSystem::lastModified(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

bool LocalFileSystem::remove(const QString& path)
{
    return QFile::remove(path);
}

QString LocalFileSystem::currentFolder()
{
    return QDir::currentPath();
}

bool LocalFileSystem::setCurrentFolder(const QString& path)
{
    return QDir::setCurrent(path);
}

} // namespace platform
