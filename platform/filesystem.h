#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform {

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error; // the reason, for a message, when !ok
};

struct WriteResult {
    bool ok = false;
    QString error;
};

// The files the programs read and write. Every write replaces a file only
// with a complete new one, and only a regular file: a folder, a device, a
// pipe or a socket is refused, as it is for reading. A symbolic link leads
// to the file it points to. Errors carry the system's reason.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    [[nodiscard]] virtual ReadResult readAll(const QString& path) = 0;
    virtual WriteResult writeAll(const QString& path, const QByteArray& bytes) = 0;
    // Invalid when the file does not exist.
    [[nodiscard]] virtual QDateTime lastModified(const QString& path) = 0;
    // Fails when the file does not exist.
    virtual bool remove(const QString& path) = 0;
    [[nodiscard]] virtual QString currentFolder() = 0;
    virtual bool setCurrentFolder(const QString& path) = 0;
};

class LocalFileSystem final : public FileSystem {
public:
    [[nodiscard]] ReadResult readAll(const QString& path) override;
    WriteResult writeAll(const QString& path, const QByteArray& bytes) override;
    [[nodiscard]] QDateTime lastModified(const QString& path) override;
    bool remove(const QString& path) override;
    [[nodiscard]] QString currentFolder() override;
    bool setCurrentFolder(const QString& path) override;
};

} // namespace platform
