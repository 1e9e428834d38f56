#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The time tag at the start of a lyric line, "[MM:SS]" or "[MM:SS.xx]",
// and the time it stands for. Every part of the suite reads tags with parseTag and writes
// them with formatTag; times travel as milliseconds.
namespace lrc {

// How finely a tag was written.
enum class TagPrecision {
    Seconds,    // "[MM:SS]"
    Hundredths, // "[MM:SS.xx]"
};

struct TagTime {
    qint64 milliseconds = 0;
    TagPrecision precision = TagPrecision::Seconds;

    friend bool operator==(const TagTime&, const TagTime&) = default;
};

// The most characters parseTag and tagLength read of a line.
inline constexpr qsizetype LongestTag = 10;

// The latest time a tag can hold: "[99:59]". The minutes stop at two
// digits.
inline constexpr qint64 LatestTagMilliseconds = (99LL * 60 + 59) * 1000;

// The length of the time tag a line starts with, 0 when it starts with
// none. A tag is "[" pair ":" pair "]", where a pair is two characters that
// read as a number (see isNumericPair), or "[MM:SS.xx]" in digits with
// seconds below 60.
[[nodiscard]] qsizetype tagLength(QStringView line);

// The suite's own seven-character tag, "[" pair ":" pair "]", at the start
// of text, between the brackets given ("<" ">" for a word tag).
[[nodiscard]] bool isSevenCharacterTag(QStringView text, QChar open = u'[', QChar close = u']');
// Its time: each pair read by its digits, so "[ 1:05]" is 65,000 ms.
[[nodiscard]] qint64 sevenCharacterTagMilliseconds(QStringView tag);

// A line that starts with a time tag.
[[nodiscard]] inline bool isTaggedLine(QStringView line)
{
    return tagLength(line) > 0;
}

// The time of the tag a line starts with. Each pair is read by its digits,
// so "[ 1:05]" is 65 seconds; "[01:05.25]" is 65,250 ms. None for a line that does not start with a
// tag.
[[nodiscard]] std::optional<TagTime> parseTag(QStringView line);

// A time as a tag: rounded down to its precision (a line shows at most that
// much early, never late), kept between "[00:00]" and "[99:59]". Minutes past
// 59 go on counting ("[75:30]").
[[nodiscard]] QString formatTag(TagTime time);

// A playing position as a tag in whole seconds.
[[nodiscard]] inline QString tagAt(qint64 milliseconds)
{
    return formatTag({milliseconds, TagPrecision::Seconds});
}

} // namespace lrc
