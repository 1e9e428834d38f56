#include "driveicon/iconrules.h"

namespace driveicon {

QString autorunText()
{
    return QStringLiteral("[AUTORUN]\r\nICON=ICON.ICO");
}

QByteArray autorunBytes(const QString& text)
{
    return (text + QStringLiteral("\r\n")).toLatin1();
}

bool isIcoPath(const QString& path)
{
    return path.endsWith(QLatin1String(".ico"), Qt::CaseSensitive);
}

QString refusedFormat(const QString& path)
{
    return path.right(3).toUpper();
}

QString formatUnsupportedText(const QString& path)
{
    return QStringLiteral("Format %1 unsupported: only a file whose name ends in \".ico\" "
                          "(in small letters) is taken.\r\n"
                          "Choose an icon file and try again.")
        .arg(refusedFormat(path));
}

} // namespace driveicon
