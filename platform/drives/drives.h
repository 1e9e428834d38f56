#pragma once

#include "platform/files/fileerror.h"

#include <QList>
#include <QObject>
#include <QString>

namespace platform {

// A drive files can be written to: the text a drive list shows for it and
// the folder the files go to.
struct Drive {
    QString text;            // "PENDRIVE (/media/anna/PENDRIVE)"
    QString root;            // "/media/anna/PENDRIVE"
    QString fileSystem = {}; // as the mount table names it: "vfat", "fuse.fusefat", "ext4"

    friend bool operator==(const Drive&, const Drive&) = default;
};

// FAT file systems (the kernel's and a FUSE driver's) hold files of less
// than 4 GiB only.
[[nodiscard]] inline bool isFatFileSystem(const QString& type)
{
    return type == QLatin1String("vfat") || type == QLatin1String("msdos")
           || type == QLatin1String("fat") || type == QLatin1String("umsdos")
           || type == QLatin1String("fuse.fusefat");
}
inline constexpr qint64 FatFileSizeLimit = qint64(4) * 1024 * 1024 * 1024;

// The drives the user can write to, removable ones first, so that a drive
// list starting at the first entry starts at a pen drive when there is one.
// The list follows drives being plugged in and out; changed() tells that it
// is different now.
class Drives : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Drives() override = default;

    [[nodiscard]] virtual QList<Drive> list() const = 0;
    // Why nothing can be written to the drive now (it is gone, unmounted,
    // read-only or not writable), or success when it is ready.
    [[nodiscard]] virtual FileError notReady(const Drive& drive) const = 0;

signals:
    void changed();
};

} // namespace platform
