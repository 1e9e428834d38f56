#pragma once

// A small file system, mounted in a temporary folder and filled to the
// last block, for writes that fail with "No space left on device". It is an
// ext2 image mounted with fuse2fs (no rights needed beyond /dev/fuse), or,
// where that is missing and we may mount, a tiny tmpfs. A test skips with
// why() when neither can be had.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

class FullDisk {
public:
    // Files to find on the disk before it is filled: name -> bytes.
    explicit FullDisk(const QList<std::pair<QString, QByteArray>>& files = {})
    {
        if (!root_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        QDir(root_.path()).mkdir(QStringLiteral("disk"));
        if (!mountExt2() && !mountTmpfs())
            return;
        for (const auto& [name, bytes] : files) {
            QFile file(path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                why_ = QStringLiteral("cannot put %1 on the small disk").arg(name);
                return;
            }
        }
        fill();
    }
    ~FullDisk()
    {
        if (!unmount_.isEmpty())
            run(unmount_.first(), unmount_.mid(1) << folder());
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    [[nodiscard]] bool ok() const { return full_; }
    // Why there is no full disk, for QSKIP.
    [[nodiscard]] QByteArray why() const { return why_.toLocal8Bit(); }
    [[nodiscard]] QString folder() const { return root_.filePath(QStringLiteral("disk")); }
    [[nodiscard]] QString path(const QString& name) const { return QDir(folder()).filePath(name); }

private:
    // Runs a tool quietly; true when it succeeds.
    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    static QString tool(const QString& name)
    {
        return QStandardPaths::findExecutable(name,
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                               QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    }

    bool mountExt2()
    {
        const QString mke2fs = tool(QStringLiteral("mke2fs"));
        const QString fuse2fs = tool(QStringLiteral("fuse2fs"));
        const QString fusermount = tool(QStringLiteral("fusermount"));
        if (mke2fs.isEmpty() || fuse2fs.isEmpty() || fusermount.isEmpty()
            || !QFile::exists(QStringLiteral("/dev/fuse"))) {
            why_ = QStringLiteral("no fuse2fs, mke2fs, fusermount or /dev/fuse");
            return false;
        }
        const QString image = root_.filePath(QStringLiteral("disk.img"));
        const QString owner = QStringLiteral("root_owner=%1:%2").arg(getuid()).arg(getgid());
        if (!run(mke2fs, {"-q", "-F", "-t", "ext2", "-m", "0", "-E", owner, image, "512k"})
            || !run(fuse2fs, {image, folder()})) {
            why_ = QStringLiteral("fuse2fs cannot mount a disk image here");
            return false;
        }
        unmount_ = {fusermount, QStringLiteral("-u")};
        return true;
    }

    bool mountTmpfs()
    {
        const QString mount = tool(QStringLiteral("mount"));
        if (getuid() != 0 || mount.isEmpty()
            || !run(mount, {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder()})) {
            why_ += QStringLiteral("; no rights to mount a tmpfs");
            return false;
        }
        unmount_ = {tool(QStringLiteral("umount"))};
        return true;
    }

    // Writes a filler until the disk refuses even one more byte.
    void fill()
    {
        const QByteArray filler = path(QStringLiteral("filler")).toLocal8Bit();
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            why_ = QStringLiteral("cannot write on the small disk");
            return;
        }
        const QByteArray block(4096, 'x');
        for (qsizetype size = block.size(); size > 0;) {
            if (::write(fd, block.constData(), static_cast<size_t>(size)) < 0) {
                if (errno != ENOSPC)
                    break;
                size /= 2; // the last blocks, smaller and smaller
            }
        }
        ::fsync(fd);
        ::close(fd);
        full_ = true;
    }

    QTemporaryDir root_;
    QStringList unmount_;
    QString why_;
    bool full_ = false;
};
