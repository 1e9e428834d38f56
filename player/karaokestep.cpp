#include "player/karaokestep.h"

namespace player {

void KaraokeStep::start(QList<lrc::SheetLine> sheet)
{
    sheet_ = std::move(sheet);
    next_ = 0;
}

void KaraokeStep::clear()
{
    sheet_.clear();
    next_ = 0;
}

std::optional<QString> KaraokeStep::step(QStringView display)
{
    if (finished() || display.right(5) != sheet_.at(next_).timeCode)
        return std::nullopt;
    return sheet_.at(next_++).text;
}

} // namespace player
