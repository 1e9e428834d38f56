/*
 * Reads and writes the time tags that lyric lines start with. tagLength tries the seven-character
 * form before the hundredths form. parseTag builds the time from the same character positions.
 * formatTag writes a time back, clamped to the range a tag can hold.
 */
#include "core/tagtime.h"

#include "core/lyricrules.h"
#include "core/positiontext.h"

#include <algorithm>

namespace lrc {

namespace {

// The number a pair of the tag stands for: its digits, read in order.
qint64 pairValue(QChar first, QChar second)
{
    // A character that is not a digit adds nothing and does not shift the value, so a blank
    // followed by 1 reads as 1.
    qint64 value = 0;
    for (QChar c : {first, second}) {
        if (c >= u'0' && c <= u'9')
            value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "[MM:SS.xx]": every place a digit, the seconds below 60.
bool isHundredthsTag(QStringView line)
{
    if (line.size() < HundredthsTagLength || line[0] != u'[' || line[3] != u':' || line[6] != u'.'
        || line[9] != u']')
        return false;
    for (qsizetype i : {1, 2, 4, 5, 7, 8}) {
        if (!isDigit(line[i]))
            return false;
    }
    // Every other position is already known to be a digit here; only the tens of seconds needs a
    // bound, so 59 passes and 60 is refused.
    return line[4] < u'6';
}

} // namespace

bool isSevenCharacterTag(QStringView text, QChar open, QChar close)
{
    return text.size() >= TagLength && text[0] == open && text[6] == close && text[3] == u':'
           && isNumericPair(text[1], text[2]) && isNumericPair(text[4], text[5]);
}

qint64 sevenCharacterTagMilliseconds(QStringView tag)
{
    return (pairValue(tag[1], tag[2]) * 60 + pairValue(tag[4], tag[5])) * 1000;
}

qsizetype tagLength(QStringView line)
{
    if (isSevenCharacterTag(line))
        return TagLength;
    return isHundredthsTag(line) ? HundredthsTagLength : 0;
}

std::optional<TagTime> parseTag(QStringView line)
{
    const qsizetype length = tagLength(line);
    if (length == 0)
        return std::nullopt;
    const qint64 milliseconds = sevenCharacterTagMilliseconds(line);
    if (length == TagLength)
        return TagTime{milliseconds, TagPrecision::Seconds};
    // The pair after the dot counts hundredths: "[01:05.25]" gives 65,000 + 25 × 10 = 65,250 ms.
    return TagTime{milliseconds + pairValue(line[7], line[8]) * 10, TagPrecision::Hundredths};
}

QString formatTag(TagTime time)
{
    const bool hundredths = time.precision == TagPrecision::Hundredths;
    // A hundredths tag may reach 990 ms past the last whole second, so "[99:59.99]" is the latest
    // it writes.
    const qint64 latest = hundredths ? LatestTagMilliseconds + 990 : LatestTagMilliseconds;
    const qint64 ms = std::clamp<qint64>(time.milliseconds, 0, latest);
    // Written in place, then made a string once: converting a file writes
    // a tag a line.
    char16_t tag[LongestPositionText + 5];
    // The five places past the position text hold the two brackets, the dot and the two digits of
    // hundredths.
    qsizetype length = 0;
    tag[length++] = u'[';
    length += writePositionText(tag + length, ms);
    if (hundredths) {
        tag[length++] = u'.';
        // Integer division drops what lies below the precision: 65,259 ms is written as ".25",
        // never later than the time.
        tag[length++] = char16_t(u'0' + ms % 1000 / 100);
        tag[length++] = char16_t(u'0' + ms % 100 / 10);
    }
    tag[length++] = u']';
    return QString::fromUtf16(tag, length);
}

} // namespace lrc
