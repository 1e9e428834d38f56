#include "editor/song/sungline.h"

#include "core/lyricsheet.h"
#include "editor/textbox/linemarks.h"
#include "editor/textbox/lyricedit.h"
#include "editor/textbox/lyriclines.h"
#include "player/transport.h"

SungLine::SungLine(LyricEdit& textBox, LyricLines& lines, LineMarks& marks,
                   player::Transport& transport, const bool& syncMode, QObject* parent)
    : QObject{parent}, textBox_{textBox}, lines_{lines}, marks_{marks},
      transport_{transport}, syncMode_{syncMode}
{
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
    // A text still going into the box is not read line by line.
    const int line = sounding && !textBox_.isLoading()
                         ? lrc::playingLine(lines_.times(), transport_.position())
                         : -1;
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
