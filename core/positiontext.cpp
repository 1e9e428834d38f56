#include "core/positiontext.h"

namespace lrc {

void appendPositionText(QString& to, qint64 milliseconds)
{
    const qint64 seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    const qint64 minutes = seconds / 60;
    if (minutes >= 100)
        to.append(QString::number(minutes / 10)); // an hour and more keeps counting
    else
        to.append(QChar(char16_t(u'0' + minutes / 10)));
    to.append(QChar(char16_t(u'0' + minutes % 10)));
    to.append(u':');
    to.append(QChar(char16_t(u'0' + seconds % 60 / 10)));
    to.append(QChar(char16_t(u'0' + seconds % 10)));
}

QString positionText(qint64 milliseconds)
{
    QString text;
    text.reserve(5);
    appendPositionText(text, milliseconds);
    return text;
}

} // namespace lrc
