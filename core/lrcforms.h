#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The tag forms other programs write into LRC files, as they are read:
// times with tenths, hundredths or thousandths, one or three digits of
// minutes, identification tags such as "[ar:Artist]", and word tags.
namespace lrc {

// What a bracket at the start of a text holds.
struct TimeTagReading {
    enum class Kind {
        None, // not a time tag: words, "[Chorus]", "[ar:...]"
        Time, // a time tag of a form we read
        Bad,  // shaped like a time tag, but out of range or malformed
    };
    Kind kind = Kind::None;
    qsizetype length = 0; // characters of the tag, brackets included
    qint64 milliseconds = 0;
    // Written as tags are written here: the seven-character form of
    // "[MM:SS]", or "[MM:SS.xx]" in digits.
    bool writtenForm = false;
    bool hundredthsForm = false; // a line's tag "[MM:SS.xx]" in particular
};

// The longest bracket that is looked at as a possible time tag.
inline constexpr qsizetype LongestTimeTagRead = 16;

// Reads the time tag that text starts with, with open and close as its
// brackets ("[" "]" for a line's tags, "<" ">" for word tags). Forms:
// "[mm:ss]", "[m:ss]", "[mmm:ss]", "[mm:ss.x]", "[mm:ss.xx]", "[mm:ss.xxx]"
// and "[mm:ss:xx]" (the last one in hundredths). The seven-character form
// keeps the suite's own grammar of numeric pairs ("[ 1:05]", "[99:99]"),
// but a minus sign makes it bad; every other form wants digits and
// seconds below 60. Reads at most LongestTimeTagRead characters.
[[nodiscard]] TimeTagReading readTimeTag(QStringView text, QChar open = u'[', QChar close = u']');

// An identification tag on a line of its own: "[key:value]", the key in
// ASCII letters or "#", the value without "]", trailing blanks allowed.
struct IdTag {
    QStringView key;
    QStringView value;
};
[[nodiscard]] std::optional<IdTag> idTagOf(QStringView line);

// The milliseconds of an "[offset:+N]" value: an integer with an optional
// sign, blanks around it allowed, within a day either way.
[[nodiscard]] std::optional<qint64> offsetValue(QStringView value);

// A line's words without their word tags: "<00:12.50>" and time tags in
// brackets after the first word. A blank on each side of a removed tag
// leaves one blank.
[[nodiscard]] QString withoutWordTags(QStringView words);

// A line's words with each word tag moved earlier by offset milliseconds
// (later for a negative one, never before 0) and written in hundredths, in
// the brackets it had.
[[nodiscard]] QString withWordTagsMoved(QStringView words, qint64 offset);

// Whether words hold anything withoutWordTags would remove.
[[nodiscard]] bool holdsWordTags(QStringView words);

} // namespace lrc
