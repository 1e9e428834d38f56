/*
 * Reports lyric text only when the sung line changes; start() loads the sheet's times first.
 */
#include "player/karaokestep.h"

#include "core/lrcforms.h"

namespace player {

void KaraokeStep::start(const lrc::LyricSheet& sheet)
{
    sheet_ = sheet;
    times_ = lrc::lineTimes(sheet);
    shown_ = -1;
}

void KaraokeStep::clear()
{
    start({});
}

std::optional<QString> KaraokeStep::step(qint64 milliseconds)
{
    const int line = lrc::playingLine(times_, milliseconds);
    if (line < 0 || line == shown_)
        return std::nullopt;
    shown_ = line;
    // The words as they are sung, without the times of the single words.
    return lrc::withoutWordTags(sheet_.at(line).text);
}

std::optional<qint64> KaraokeStep::msToNextLine(qint64 milliseconds) const
{
    std::optional<qint64> next;
    // Finds the smallest time strictly after the position and skips untimed lines: at 5000 with
    // times 3000, 5000 and 8000, next is 8000 and the answer 3000.
    for (const std::optional<qint64>& time : times_) {
        if (time && *time > milliseconds && (!next || *time < *next))
            next = *time;
    }
    if (!next)
        return std::nullopt;
    return *next - milliseconds;
}

} // namespace player
