#include "editor/song/sungline.h"

#include "core/lyricsheet.h"
#include "editor/textbox/linemarks.h"
#include "editor/textbox/lyricedit.h"
#include "editor/textbox/lyriclines.h"
#include "player/transport.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {
// The status interval of a player: how often one that has stopped moving
// is looked at again.
constexpr qint64 StalledMs = 50;
} // namespace

SungLine::SungLine(LyricEdit& textBox, LyricLines& lines, LineMarks& marks,
                   player::Transport& transport, platform::Timers& timers, const bool& syncMode,
                   QObject* parent)
    : QObject{parent}, textBox_{textBox}, lines_{lines}, marks_{marks},
      transport_{transport}, syncMode_{syncMode}, wake_{timers.create()}
{
    wake_->setHandler([this] { update(); });
    connect(&transport_, &player::Transport::positionChanged, this, &SungLine::update);
    connect(&transport_, &player::Transport::stateChanged, this, &SungLine::update);
    connect(&textBox_, &LyricEdit::lyricTextChanged, this, &SungLine::update);
}

void SungLine::update()
{
    using S = player::TransportState;
    const S state = transport_.state();
    const bool sounding =
        state == S::Playing || state == S::Paused || state == S::Dragging || state == S::Seeking;
    const qint64 position = transport_.position();
    // A text still going into the box is not read line by line.
    const bool readable = sounding && !textBox_.isLoading();
    const int line = readable ? lrc::playingLine(lines_.times(), position) : -1;
    if (readable && state == S::Playing)
        wakeAtNextTag(position);
    else
        wake_->stop();
    if (line < 0) {
        line_ = -1;
        marks_.setSungLine(std::nullopt);
        return;
    }
    // The view follows the song only while the user watches it: when the
    // line marked before is in view (or none was). Someone editing further
    // down keeps their place.
    const std::optional<lyricdocument::Range> before = marks_.sungLine();
    const bool watching = line_ < 0 || !before || textBox_.showsPosition(before->from);
    const lyricdocument::Range range = lines_.range(line);
    marks_.setSungLine(range);
    if (line != line_ && !syncMode_ && watching)
        textBox_.showPosition(range.from);
    line_ = line;
}

void SungLine::wakeAtNextTag(qint64 position)
{
    std::optional<qint64> next;
    for (const std::optional<qint64>& time : lines_.times()) {
        if (time && *time > position && (!next || *time < *next))
            next = *time;
    }
    if (!next) {
        wake_->stop();
        return;
    }
    // The song's milliseconds in the clock's, at the playing speed, rounded
    // up so the look never comes before the tag. A player that has not
    // moved since the last look (still starting, or stalled) is looked at
    // no more often than its status comes.
    const qint64 songMs = *next - position;
    const qint64 speed = std::max(transport_.speed(), 1);
    qint64 due = (songMs * 100 + speed - 1) / speed;
    if (position == lookedAt_)
        due = std::max<qint64>(due, StalledMs);
    lookedAt_ = position;
    wake_->start(int(std::min<qint64>(due, std::numeric_limits<int>::max())));
}
