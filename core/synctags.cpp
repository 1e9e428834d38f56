#include "core/synctags.h"

#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <algorithm>

namespace lrc {

std::optional<LineEdit> stampLine(QStringView line, qint64 milliseconds, TagPrecision written)
{
    QString tag = formatTag({milliseconds, written});
    const qsizetype length = tagLength(line);
    if (line.first(length) == tag)
        return std::nullopt;
    return LineEdit{0, length, std::move(tag)};
}

std::optional<LineEdit> nudgeLine(QStringView line, int steps, TagPrecision written)
{
    const std::optional<TagTime> now = parseTag(line);
    if (!now)
        return std::nullopt;
    const bool hundredths = written == TagPrecision::Hundredths;
    const qint64 step = hundredths ? 100 : 1000;
    QString tag = formatTag(
        {now->milliseconds + steps * step, hundredths ? TagPrecision::Hundredths : now->precision});
    const qsizetype length = tagLength(line);
    if (line.first(length) == tag)
        return std::nullopt;
    return LineEdit{0, length, std::move(tag)};
}

bool onlyOneTagDiffers(QStringView before, QStringView after)
{
    if (before == after)
        return false;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    // The line that holds the first difference; the same in both texts,
    // which agree up to there. A tag may change its length ("[00:05]" to
    // "[00:05.20]"); what follows it must stay the same.
    const qsizetype lineBreak = head == 0 ? -1 : before.lastIndexOf(CrLf, head - 1);
    const qsizetype lineStart = lineBreak < 0 ? 0 : lineBreak + CrLf.size();
    const qsizetype beforeTag = tagLength(before.sliced(lineStart));
    const qsizetype afterTag = tagLength(after.sliced(lineStart));
    // A difference in the line break before the line is no tag's.
    if (lineStart > head || beforeTag == 0 || afterTag == 0
        || head > lineStart + std::min(beforeTag, afterTag))
        return false;
    return before.sliced(lineStart + beforeTag) == after.sliced(lineStart + afterTag);
}

bool holdsText(QStringView line)
{
    const QStringView words = line.sliced(tagLength(line));
    return std::any_of(words.begin(), words.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace lrc
