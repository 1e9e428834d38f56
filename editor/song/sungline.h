#pragma once

#include "platform/timer.h"

#include <QObject>

#include <memory>

class LyricEdit;
class LyricLines;
class LineMarks;
namespace player {
class Transport;
}

// Marks the line whose tag is playing while the song plays or stands
// paused, in sync mode or not, so the timing is checked in the editor
// itself. The mark moves when the position display does, when the text or
// the song changes, and at the time of the next tag while the song plays:
// a tag in hundredths is marked at its hundredth, not at the next whole
// second. Outside sync mode the text box scrolls to a newly marked line
// that is out of view, as long as the line marked before was in view
// (someone editing elsewhere keeps their place); the text cursor stays
// where it is.
class SungLine : public QObject {
    Q_OBJECT
public:
    SungLine(LyricEdit& textBox, LyricLines& lines, LineMarks& marks, player::Transport& transport,
             platform::Timers& timers, const bool& syncMode, QObject* parent = nullptr);

    // Looks again at the position and the tags.
    void update();
    // The marked line, -1 for none.
    [[nodiscard]] int line() const { return line_; }

private:
    // Wakes when the song reaches the next tag after the position, while
    // it plays.
    void wakeAtNextTag(qint64 position);

    LyricEdit& textBox_;
    LyricLines& lines_;
    LineMarks& marks_;
    player::Transport& transport_;
    const bool& syncMode_;
    std::unique_ptr<platform::Timer> wake_;
    qint64 lookedAt_ = -1; // the position at the last wake-up's arming
    int line_ = -1;
};
