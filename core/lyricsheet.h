#pragma once

#include "core/tagtime.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace lrc {

// One line of a lyric text: the time of the tag it starts with, if any, and
// its words after the tag, without the line break.
struct LyricLine {
    std::optional<TagTime> time;
    QString text;

    friend bool operator==(const LyricLine&, const LyricLine&) = default;
};

// A lyric text as lines, in the text's order.
using LyricSheet = QList<LyricLine>;

// The lines of a lyric text, broken at CR LF. The line break that ends the
// text ends its last line; it does not start an empty one.
[[nodiscard]] LyricSheet sheetOfText(QStringView text);

// Each line's time in milliseconds, none for a line without a tag.
[[nodiscard]] QList<std::optional<qint64>> lineTimes(const LyricSheet& sheet);

// The line that is sung at a position: of the timed lines whose time has
// been reached, the one with the latest time; the first of them in the text
// when several share it. -1 when no time has been reached. The lyrics
// editor marks this line and the test player shows it.
// times: each line's time in milliseconds, in the text's order.
[[nodiscard]] int playingLine(const QList<std::optional<qint64>>& times, qint64 milliseconds);

} // namespace lrc
