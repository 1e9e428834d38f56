#pragma once

#include "platform/drives/linuxdrives.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small FAT image in a folder of its own, mounted read-write with fusefat
// as a stand-in pen drive (tests/support/fatimage.sh does the work). What
// landed on it can be read back with mtools, past the mount.
class FatImage {
public:
    // Why FAT images cannot be mounted here, or empty when they can.
    [[nodiscard]] static QString unavailable();
    // The drives' removable test for tests: the images mounted here count
    // as pen drives beside the real ones.
    [[nodiscard]] static bool countsAsPenDrive(const platform::MountedVolume& volume)
    {
        return platform::isRemovableVolume(volume)
               || volume.fileSystem == QLatin1String("fuse.fusefat");
    }

    explicit FatImage(int sizeKb, const QString& label = QStringLiteral("PENDRIVE"));
    ~FatImage();
    FatImage(const FatImage&) = delete;
    FatImage& operator=(const FatImage&) = delete;

    [[nodiscard]] bool made() const { return made_; }
    [[nodiscard]] bool mount();
    [[nodiscard]] bool unmount();
    [[nodiscard]] bool mounted() const { return mounted_; }

    [[nodiscard]] QString image() const { return dir_.filePath(QStringLiteral("pen.img")); }
    [[nodiscard]] QString mountPoint() const { return dir_.filePath(QStringLiteral("pen")); }
    [[nodiscard]] QString onDrive(const QString& name) const { return mountPoint() + u'/' + name; }

    // The names in the image's root folder, as mdir lists them.
    [[nodiscard]] QStringList mdir() const;
    // A file's bytes, read from the image by mcopy.
    [[nodiscard]] QByteArray mcopy(const QString& name) const;

    // Output of the last command that failed, for a test's message.
    [[nodiscard]] const QString& lastError() const { return lastError_; }

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) const;

    QTemporaryDir dir_;
    bool made_ = false;
    bool mounted_ = false;
    mutable QString lastError_;
};
