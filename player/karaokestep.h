#pragma once

#include "core/lyricsheet.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace player {

// The test player's line step as a job that a window ticks: each step looks
// at the position display, and when its last five characters read the time
// code of the next line, that line is shown and the step moves on to the
// one after. So every line comes during the second its time code names, in
// the order of the sheet, and never before the line ahead of it: a time
// code earlier than the one before it is never reached, and the display
// keeps the last line shown. The job keeps its place between ticks, so a
// pause simply stops the ticks.
class KaraokeStep {
public:
    // The first line of the sheet waits.
    void start(QList<lrc::SheetLine> sheet);
    // Nothing left to show.
    void clear();

    // One step against the display: the line to show, if its time has come.
    [[nodiscard]] std::optional<QString> step(QStringView display);

    // Every line shown: no step can change the display any more.
    [[nodiscard]] bool finished() const { return next_ >= sheet_.size(); }
    // `time_pos`: the 1-based position in the time codes of the one waited
    // for.
    [[nodiscard]] qsizetype timeCodePosition() const { return 1 + 5 * next_; }

private:
    QList<lrc::SheetLine> sheet_;
    qsizetype next_ = 0;
};

} // namespace player
