#include "platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

ReadResult LocalFileSystem::readAll(const QString& path)
{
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

WriteResult LocalFileSystem::writeAll(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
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
