/*
 * Splits a lyric text into timed lines, lists each line's time, and picks the line playing at a
 * position; lineTimes gives the list that playingLine searches.
 */
#include "core/lyricsheet.h"

#include "core/lyricrules.h"

namespace lrc {

LyricSheet sheetOfText(QStringView text)
{
    LyricSheet sheet;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype lineBreak = text.indexOf(CrLf, from);
        const qsizetype end = lineBreak < 0 ? text.size() : lineBreak;
        const QStringView line = text.sliced(from, end - from);
        const std::optional<TagTime> time = parseTag(line);
        sheet.append({time, line.sliced(tagLength(line)).toString()});
        // After the last CR LF, from reaches the end, so "a\r\n" gives one line and no trailing
        // empty one.
        from = lineBreak < 0 ? text.size() : lineBreak + CrLf.size();
    }
    return sheet;
}

QList<std::optional<qint64>> lineTimes(const LyricSheet& sheet)
{
    QList<std::optional<qint64>> times;
    times.reserve(sheet.size());
    for (const LyricLine& line : sheet)
        times.append(line.time ? std::optional<qint64>(line.time->milliseconds) : std::nullopt);
    return times;
}

int playingLine(const QList<std::optional<qint64>>& times, qint64 milliseconds)
{
    // A negative position returns -1 without scanning.
    if (milliseconds < 0)
        return -1;
    int found = -1;
    qint64 latest = -1;
    for (int i = 0; i < int(times.size()); ++i) {
        const std::optional<qint64>& time = times[i];
        // The strict > keeps the first index among equal times: for times {1000, 500, 1000} at
        // 1200 the result is 0.
        if (time && *time <= milliseconds && *time > latest) {
            latest = *time;
            found = i;
        }
    }
    return found;
}

} // namespace lrc
