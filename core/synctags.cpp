#include "core/synctags.h"

#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <algorithm>

namespace lrc {

std::optional<LineEdit> stampLine(QStringView line, qint64 milliseconds)
{
    QString tag = tagAt(milliseconds);
    if (line.startsWith(tag))
        return std::nullopt;
    return LineEdit{0, tagLength(line), std::move(tag)};
}

std::optional<LineEdit> nudgeLine(QStringView line, int seconds)
{
    const std::optional<TagTime> now = parseTag(line);
    if (!now)
        return std::nullopt;
    QString tag = formatTag({now->milliseconds + seconds * 1000LL, now->precision});
    const qsizetype length = tagLength(line);
    if (line.first(length) == tag)
        return std::nullopt;
    return LineEdit{0, length, std::move(tag)};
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
    const qsizetype beforeTag = tagLength(before.sliced(lineStart));
    const qsizetype afterTag = tagLength(after.sliced(lineStart));
    if (lineStart > head || last >= lineStart + std::min(beforeTag, afterTag))
        return false;
    return beforeTag > 0 && afterTag > 0;
}

bool holdsText(QStringView line)
{
    const QStringView words = line.sliced(tagLength(line));
    return std::any_of(words.begin(), words.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace lrc
