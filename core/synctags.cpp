#include "core/synctags.h"

#include "core/lyricrules.h"
#include "core/positiontext.h"

#include <algorithm>

namespace lrc {

namespace {

// The number a pair of the tag stands for: its digits, read in order.
qint64 pairValue(QChar first, QChar second)
{
    qint64 value = 0;
    for (QChar c : {first, second}) {
        if (c >= u'0' && c <= u'9')
            value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString tagOfSeconds(qint64 seconds)
{
    return u'[' + positionText(std::clamp<qint64>(seconds, 0, LatestTagSeconds) * 1000) + u']';
}

} // namespace

QString tagAt(qint64 milliseconds)
{
    return tagOfSeconds(milliseconds > 0 ? milliseconds / 1000 : 0);
}

std::optional<qint64> tagSeconds(QStringView line)
{
    if (!isTaggedLine(line))
        return std::nullopt;
    return pairValue(line[1], line[2]) * 60 + pairValue(line[4], line[5]);
}

std::optional<LineEdit> stampLine(QStringView line, qint64 milliseconds)
{
    QString tag = tagAt(milliseconds);
    if (line.startsWith(tag))
        return std::nullopt;
    return LineEdit{0, isTaggedLine(line) ? TagLength : 0, std::move(tag)};
}

std::optional<LineEdit> nudgeLine(QStringView line, int seconds)
{
    const std::optional<qint64> now = tagSeconds(line);
    if (!now)
        return std::nullopt;
    QString tag = tagOfSeconds(*now + seconds);
    if (line.first(TagLength) == tag)
        return std::nullopt;
    return LineEdit{0, TagLength, std::move(tag)};
}

bool onlyOneTagDiffers(QStringView before, QStringView after)
{
    // A tag keeps its seven characters, so the texts keep their length.
    if (before.size() != after.size() || before == after)
        return false;
    qsizetype head = 0;
    while (before[head] == after[head])
        ++head;
    qsizetype last = before.size() - 1;
    while (before[last] == after[last])
        --last;
    // The line that holds the first difference; the same in both texts,
    // which agree up to there.
    const qsizetype lineBreak = head == 0 ? -1 : before.lastIndexOf(CrLf, head - 1);
    const qsizetype lineStart = lineBreak < 0 ? 0 : lineBreak + CrLf.size();
    if (lineStart > head || last >= lineStart + TagLength)
        return false;
    return isTaggedLine(before.sliced(lineStart)) && isTaggedLine(after.sliced(lineStart));
}

bool holdsText(QStringView line)
{
    const QStringView words = isTaggedLine(line) ? line.sliced(TagLength) : line;
    return std::any_of(words.begin(), words.end(), [](QChar c) { return !c.isSpace(); });
}

int playingLine(const QList<std::optional<qint64>>& tags, qint64 milliseconds)
{
    if (milliseconds < 0)
        return -1;
    const qint64 second = milliseconds / 1000;
    int found = -1;
    qint64 latest = -1;
    for (int i = 0; i < int(tags.size()); ++i) {
        const std::optional<qint64>& tag = tags[i];
        if (tag && *tag <= second && *tag > latest) {
            latest = *tag;
            found = i;
        }
    }
    return found;
}

} // namespace lrc
