/*
 * Builds a FAT disk image in a temporary directory and drives it through fatimage.sh and the
 * mtools programs for tests. unavailable() gives a reason to skip when a prerequisite is missing,
 * and an empty string when all are found. The constructor makes the image, and mount() and
 * unmount() keep mounted_ in step with the script's results. The destructor unmounts only when
 * mounted_ is still set. mdir() and mcopy() read the image file directly without mounting it, and
 * every external command goes through run(), which records the failing command line and its stderr
 * in lastError_.
 */
#include "fatimage.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

QString script()
{
    return QStringLiteral(SONGLADE_TEST_SUPPORT "/fatimage.sh");
}

} // namespace

// The checks run in order, and the first missing prerequisite is the reason returned.
QString FatImage::unavailable()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("no /dev/fuse on this machine");
    // Either fusermount or fusermount3 is enough.
    if (QStandardPaths::findExecutable(QStringLiteral("fusermount")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty())
        return QStringLiteral("fusermount is missing: run scripts/setup.sh");
    for (const char* tool : {"mkfs.vfat", "fusefat", "mdir", "mcopy"}) {
        const QString name = QString::fromLatin1(tool);
        // Each tool is searched on PATH first, then in /usr/sbin and /sbin.
        if (QStandardPaths::findExecutable(name).isEmpty()
            && QStandardPaths::findExecutable(
                   name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                   .isEmpty())
            return name + QStringLiteral(" is missing: run scripts/setup.sh");
    }
    return {};
}

FatImage::FatImage(int sizeKb, const QString& label)
{
    // The && short-circuits, so the script is not run when the temporary directory could not be
    // made, and made_ stays false.
    made_ = dir_.isValid()
            && run(QStringLiteral("bash"),
                   {script(), QStringLiteral("make"), image(), QString::number(sizeKb), label});
}

FatImage::~FatImage()
{
    // The result is ignored, because a destructor cannot report it.
    if (mounted_)
        (void)unmount();
}

bool FatImage::mount()
{
    // mounted_ takes the script's result, so a failed mount leaves it false.
    mounted_ =
        run(QStringLiteral("bash"), {script(), QStringLiteral("mount"), image(), mountPoint()});
    return mounted_;
}

bool FatImage::unmount()
{
    // On failure mounted_ stays true, so the destructor tries to unmount again.
    if (!run(QStringLiteral("bash"), {script(), QStringLiteral("unmount"), mountPoint()}))
        return false;
    mounted_ = false;
    return true;
}

QStringList FatImage::mdir() const
{
    QByteArray out;
    // The output is bare, with one path per line.
    if (!run(QStringLiteral("mdir"),
             {QStringLiteral("-b"), QStringLiteral("-i"), image(), QStringLiteral("::/")}, &out))
        return {};
    QStringList names;
    for (const QByteArray& line : out.split('\n')) {
        // Only lines starting with "::/" are kept, without that prefix: "::/A.TXT" gives "A.TXT".
        // A failed command also returns an empty list, the same as an empty image.
        if (line.startsWith("::/"))
            names.append(QString::fromUtf8(line.mid(3)));
    }
    names.sort();
    return names;
}

QByteArray FatImage::mcopy(const QString& name) const
{
    QByteArray out;
    // The destination "-" sends the file's bytes to stdout. On failure the result is empty, the
    // same as an empty file.
    if (!run(QStringLiteral("mcopy"),
             {QStringLiteral("-n"), QStringLiteral("-i"), image(), QStringLiteral("::/") + name,
              QStringLiteral("-")},
             &out))
        return {};
    return out;
}

bool FatImage::run(const QString& program, const QStringList& arguments, QByteArray* out) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MTOOLS_SKIP_CHECK"), QStringLiteral("1"));
    // mkfs.vfat lives in /usr/sbin, which a plain user's PATH may lack.
    env.insert(QStringLiteral("PATH"),
               env.value(QStringLiteral("PATH")) + QStringLiteral(":/usr/sbin:/sbin"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // It fails on a 30-second timeout, a crash or a nonzero exit code; lastError_ is written from
    // this const method.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        lastError_ = program + u' ' + arguments.join(u' ') + QStringLiteral(": ")
                     + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    // Stdout is only collected on success and when the caller asked for it.
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}
