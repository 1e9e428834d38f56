#pragma once

#include "core/tagtime.h"

#include <QString>
#include <QStringView>

#include <optional>

// Timing a lyric line by ear: the tag a key press stamps on a line and the
// nudges of a tag.
namespace lrc {

// A change of one line: replace length characters from from with text.
struct LineEdit {
    qsizetype from = 0;
    qsizetype length = 0;
    QString text;

    friend bool operator==(const LineEdit&, const LineEdit&) = default;
};

// Stamping a line: its time tag is replaced by the tag of the position,
// written in whole seconds or in hundredths; a line without one gets it in
// front. None when the line has that tag already.
[[nodiscard]] std::optional<LineEdit> stampLine(QStringView line, qint64 milliseconds,
                                                TagPrecision written = TagPrecision::Seconds);

// Moving a line's tag by steps, kept between "[00:00]" and the latest tag.
// With tags written in whole seconds a step is a second and the tag keeps
// its own form; with hundredths a step is a tenth of a second and the tag
// is written in hundredths. None when the line has no time tag, or when
// its tag would read the same afterwards.
[[nodiscard]] std::optional<LineEdit> nudgeLine(QStringView line, int steps,
                                                TagPrecision written = TagPrecision::Seconds);

// The two texts are the same but for the time tag at the start of one
// line, which both have: a stamp, a nudge, or the undo of either. Such a
// change leaves a well-formed text well formed.
[[nodiscard]] bool onlyOneTagDiffers(QStringView before, QStringView after);

// A line holds text when something other than blanks follows its time tag
// (or makes up the line, when it has none).
[[nodiscard]] bool holdsText(QStringView line);

} // namespace lrc
