#pragma once

#include <QObject>

class LyricEdit;
class LyricLines;
class LineMarks;
namespace player {
class Transport;
}

// Marks the line whose tag is playing while the song plays or stands
// paused, in sync mode or not, so the timing is checked in the editor
// itself. Tags are whole seconds, so the mark moves only when the position
// display does, or when the text or the song changes. Outside sync mode
// the text box scrolls to a newly marked line that is out of view, as long
// as the line marked before was in view (someone editing elsewhere keeps
// their place); the text cursor stays where it is.
class SungLine : public QObject {
    Q_OBJECT
public:
    SungLine(LyricEdit& textBox, LyricLines& lines, LineMarks& marks, player::Transport& transport,
             const bool& syncMode, QObject* parent = nullptr);

    // Looks again at the position and the tags.
    void update();
    // The marked line, -1 for none.
    [[nodiscard]] int line() const { return line_; }

private:
    LyricEdit& textBox_;
    LyricLines& lines_;
    LineMarks& marks_;
    player::Transport& transport_;
    const bool& syncMode_;
    int line_ = -1;
};
