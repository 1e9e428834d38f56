#pragma once

#include "core/lyricsheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace player {

// The test player's lines as a job that a window ticks with the playing
// position: each step tells which line to show when the sung line
// (lrc::playingLine, the rule the editor marks its lines by) has changed
// since the last. Before the first time is reached, and after a seek back
// to before it, the display keeps what it shows.
class KaraokeStep {
public:
    // A new sheet: nothing shown yet.
    void start(const lrc::LyricSheet& sheet);
    // Nothing left to show.
    void clear();

    // One step at a position in ms: the text of the line to show, without
    // its word tags, if another line is sung there than the one shown.
    [[nodiscard]] std::optional<QString> step(qint64 milliseconds);
    // The time from a position to the next line's time, in ms; none when no
    // line comes after it.
    [[nodiscard]] std::optional<qint64> msToNextLine(qint64 milliseconds) const;

    // The line shown, 0-based in the sheet; -1 before the first.
    [[nodiscard]] int shownLine() const { return shown_; }

private:
    lrc::LyricSheet sheet_;
    QList<std::optional<qint64>> times_; // the sheet's times, as playingLine reads them
    int shown_ = -1;
};

} // namespace player
