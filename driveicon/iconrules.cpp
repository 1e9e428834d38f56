/*
 * Builds the fixed AUTORUN.INF content and the texts of the window's messages, and decides by name
 * alone which files are taken as icons.
 */
#include "driveicon/iconrules.h"

namespace driveicon {

QString autorunText()
{
    return QStringLiteral("[AUTORUN]\r\nICON=ICON.ICO");
}

QByteArray autorunBytes(const QString& text)
{
    // The window's text has no final line break; CR LF is added here and the whole is converted to
    // Latin-1 bytes.
    return (text + QStringLiteral("\r\n")).toLatin1();
}

bool isIcoPath(const QString& path)
{
    // The test is on the name only, not on the file's content.
    return path.endsWith(QLatin1String(".ico"), Qt::CaseSensitive);
}

QString refusedFormat(const QString& path)
{
    // For "logo.png" this gives "PNG"; a name shorter than three characters is given whole.
    return path.right(3).toUpper();
}

QString formatUnsupportedText(const QString& path)
{
    return QStringLiteral("Format %1 unsupported: only a file whose name ends in \".ico\" "
                          "(in small letters) is taken.\r\n"
                          "Choose an icon file and try again.")
        .arg(refusedFormat(path));
}

QString notWrittenText(const QString& name, const QString& reason)
{
    return QStringLiteral("%1 could not be written to the drive: %2.").arg(name, reason);
}

QString notChangedText(const QString& name, const QString& reason)
{
    return QStringLiteral("%1 on the drive cannot be changed: %2. Nothing was changed.")
        .arg(name, reason);
}

QString readOnlyQuestionText(const QString& name)
{
    return QStringLiteral("%1 on the drive is read-only. Change it all the same?").arg(name);
}

QString notWritableText(const QString& driveText, const QString& reason)
{
    return QStringLiteral("The Pen Drive %1 cannot be written: %2. Nothing was changed.")
        .arg(driveText, reason);
}

QString notReadText(const QString& name, const QString& reason)
{
    return QStringLiteral("%1 could not be read: %2.").arg(name, reason);
}

} // namespace driveicon
