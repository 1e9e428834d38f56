#include "core/positiontext.h"

namespace lrc {

QString positionText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace lrc
