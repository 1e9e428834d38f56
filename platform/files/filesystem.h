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
    bool nameTaken = false; // writeNew(): something already had the name
};

// The files the programs read and write. Every write replaces a file only
// with a complete new one, and only a regular file: a folder, a device, a
// pipe or a socket is refused, as it is for reading. A symbolic link leads
// to the file it points to. Errors carry the system's reason. A relative
// path is taken in the current folder, which belongs to this object:
// setting it changes nothing else in the process, so a window cannot move
// another one's files.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    [[nodiscard]] virtual ReadResult readAll(const QString& path) = 0;
    virtual WriteResult writeAll(const QString& path, const QByteArray& bytes) = 0;
    // Writes a new file that replaces nothing: it appears complete under
    // path only when nothing (no file, folder or link) has the name by
    // then, else the result says nameTaken. Two programs that pick the same
    // name at once cannot both have it.
    virtual WriteResult writeNew(const QString& path, const QByteArray& bytes) = 0;
    // Invalid when the file does not exist.
    [[nodiscard]] virtual QDateTime lastModified(const QString& path) = 0;
    // Fails when the file does not exist.
    virtual bool remove(const QString& path) = 0;
    [[nodiscard]] virtual QString currentFolder() = 0;
    // Fails, keeping the current folder, when path is not a folder.
    virtual bool setCurrentFolder(const QString& path) = 0;
    // The file a name means, its letter case ignored as on the drives songs
    // come from (see platform/files/filecase.h): the file itself when it exists,
    // else the one file of its folder whose name differs only in case; empty
    // when there is none, or several.
    [[nodiscard]] virtual QString findIgnoringCase(const QString& path) = 0;
};

class LocalFileSystem final : public FileSystem {
public:
    // Starts in the folder the program was started in.
    LocalFileSystem();

    [[nodiscard]] ReadResult readAll(const QString& path) override;
    WriteResult writeAll(const QString& path, const QByteArray& bytes) override;
    WriteResult writeNew(const QString& path, const QByteArray& bytes) override;
    [[nodiscard]] QDateTime lastModified(const QString& path) override;
    bool remove(const QString& path) override;
    [[nodiscard]] QString currentFolder() override;
    bool setCurrentFolder(const QString& path) override;
    [[nodiscard]] QString findIgnoringCase(const QString& path) override;

private:
    // path, taken in the current folder when it is relative.
    [[nodiscard]] QString resolved(const QString& path) const;

    QString current_;
};

} // namespace platform
