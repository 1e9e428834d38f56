/*
 * Formats a playing position as minutes and seconds, writing into a caller's buffer or into a
 * QString.
 */
#include "core/positiontext.h"

namespace lrc {

qsizetype writePositionText(char16_t* to, qint64 milliseconds)
{
    const qint64 seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    qint64 minutes = seconds / 60;
    // Two digits of minutes at least; an hour and more keeps counting.
    char16_t reversed[20];
    int count = 0;
    do {
        reversed[count++] = char16_t(u'0' + minutes % 10);
        minutes /= 10;
    } while (minutes > 0 || count < 2);
    qsizetype length = 0;
    // The digits were made lowest first, and copying them back reverses them.
    while (count > 0)
        to[length++] = reversed[--count];
    to[length++] = u':';
    to[length++] = char16_t(u'0' + seconds % 60 / 10);
    to[length++] = char16_t(u'0' + seconds % 10);
    return length;
}

QString positionText(qint64 milliseconds)
{
    char16_t text[LongestPositionText];
    return QString::fromUtf16(text, writePositionText(text, milliseconds));
}

} // namespace lrc
