#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Timing a lyric line by ear: the tag a key press stamps on a line, the
// nudges of a tag, and which line's tag is playing at a position.
namespace lrc {

// The latest time a tag can hold: "[99:59]". Tags are always seven
// characters, so the minutes stop at two digits.
inline constexpr qint64 LatestTagSeconds = 99 * 60 + 59;

// The tag of a playing position: its whole second, rounded down, as
// "[MM:SS]"; minutes past 59 go on counting ("[75:30]"). A negative
// position is "[00:00]", one past the latest tag is the latest tag.
[[nodiscard]] QString tagAt(qint64 milliseconds);

// The time a tagged line's tag stands for, in whole seconds; none for a
// line without a time tag. The tag's two number pairs are read by their
// digits, so "[ 1:05]" is 65 seconds.
[[nodiscard]] std::optional<qint64> tagSeconds(QStringView line);

// A change of one line: replace length characters from from with text.
struct LineEdit {
    qsizetype from = 0;
    qsizetype length = 0;
    QString text;

    friend bool operator==(const LineEdit&, const LineEdit&) = default;
};

// Stamping a line: its time tag is replaced by the tag of the position;
// a line without one gets it in front. None when the line has that tag
// already.
[[nodiscard]] std::optional<LineEdit> stampLine(QStringView line, qint64 milliseconds);

// Moving a line's tag by whole seconds, kept between "[00:00]" and the
// latest tag. None when the line has no time tag, or when its tag would
// read the same afterwards.
[[nodiscard]] std::optional<LineEdit> nudgeLine(QStringView line, int seconds);

// The two texts are the same but for the time tag at the start of one
// line, which both have: a stamp, a nudge, or the undo of either. Such a
// change leaves a well-formed text well formed.
[[nodiscard]] bool onlyOneTagDiffers(QStringView before, QStringView after);

// A line holds text when something other than blanks follows its time tag
// (or makes up the line, when it has none).
[[nodiscard]] bool holdsText(QStringView line);

// The line whose tag is playing at a position: of the tagged lines whose
// tag has been reached, the one with the latest tag; the first of them in
// the text when several share it. -1 when no tag has been reached.
// tags: each line's tagSeconds(), in the text's order.
[[nodiscard]] int playingLine(const QList<std::optional<qint64>>& tags, qint64 milliseconds);

} // namespace lrc
