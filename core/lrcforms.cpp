#include "core/lrcforms.h"

#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <algorithm>

namespace lrc {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Digits from pos on, at most most of them; their count and value.
struct Digits {
    qsizetype count = 0;
    qint64 value = 0;
};
Digits readDigits(QStringView text, qsizetype pos, qsizetype most)
{
    Digits digits;
    while (pos + digits.count < text.size() && digits.count < most
           && isDigit(text[pos + digits.count])) {
        digits.value = digits.value * 10 + digitValue(text[pos + digits.count]);
        ++digits.count;
    }
    return digits;
}

// The inside of a longer tag, "m:ss", "mmm:ss.xxx", "mm:ss:xx" and the
// like; none when it is none of them.
std::optional<TimeTagReading> readLongerForm(QStringView inside)
{
    const Digits minutes = readDigits(inside, 0, 3);
    qsizetype pos = minutes.count;
    if (minutes.count == 0 || pos >= inside.size() || inside[pos] != u':')
        return std::nullopt;
    const Digits seconds = readDigits(inside, ++pos, 3);
    if (seconds.count != 2 || seconds.value >= 60)
        return std::nullopt;
    pos += seconds.count;
    qint64 fraction = 0;
    if (pos < inside.size()) {
        const bool point = inside[pos] == u'.';
        if (!point && inside[pos] != u':')
            return std::nullopt;
        const Digits part = readDigits(inside, ++pos, 3);
        // "mm:ss:xx" carries hundredths: exactly two digits.
        if (part.count == 0 || (!point && part.count != 2))
            return std::nullopt;
        pos += part.count;
        fraction = part.value;
        for (qsizetype i = part.count; i < 3; ++i)
            fraction *= 10;
    }
    if (pos != inside.size())
        return std::nullopt;
    TimeTagReading reading;
    reading.kind = TimeTagReading::Kind::Time;
    reading.length = inside.size() + 2;
    reading.milliseconds = (minutes.value * 60 + seconds.value) * 1000 + fraction;
    return reading;
}

} // namespace

TimeTagReading readTimeTag(QStringView text, QChar open, QChar close)
{
    if (text.isEmpty() || text[0] != open)
        return {};
    const QStringView head = text.first(std::min(text.size(), LongestTimeTagRead));
    const qsizetype end = head.indexOf(close, 1);
    if (end < 0)
        return {};
    const QStringView inside = head.sliced(1, end - 1);
    const bool timeShaped = !inside.isEmpty() && inside.contains(u':')
                            && (isDigit(inside[0]) || inside[0] == u'+' || inside[0] == u'-');
    if (isSevenCharacterTag(head, open, close)) {
        TimeTagReading reading;
        reading.length = TagLength;
        if (inside.contains(u'-')) {
            reading.kind = TimeTagReading::Kind::Bad;
            return reading;
        }
        reading.kind = TimeTagReading::Kind::Time;
        reading.milliseconds = sevenCharacterTagMilliseconds(head);
        reading.writtenForm = true;
        return reading;
    }
    if (!timeShaped)
        return {};
    if (std::optional<TimeTagReading> reading = readLongerForm(inside)) {
        // Of the longer forms, a line's tag "[MM:SS.xx]" is written as it
        // stands: tagLength says which.
        reading->hundredthsForm = tagLength(head) == HundredthsTagLength;
        reading->writtenForm = reading->hundredthsForm;
        return *reading;
    }
    TimeTagReading bad;
    bad.kind = TimeTagReading::Kind::Bad;
    bad.length = end + 1;
    return bad;
}

std::optional<IdTag> idTagOf(QStringView line)
{
    if (line.size() < 4 || line[0] != u'[' || !(isAsciiLetter(line[1]) || line[1] == u'#'))
        return std::nullopt;
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    if (end < 4 || line[0] != u'[' || line[end - 1] != u']')
        return std::nullopt;
    qsizetype colon = 1;
    while (colon < end && isAsciiLetter(line[colon]))
        ++colon;
    if (colon == 1 && line[1] == u'#')
        colon = 2;
    if (colon == 1 || colon >= end - 1 || line[colon] != u':')
        return std::nullopt;
    const QStringView value = line.sliced(colon + 1, end - 1 - (colon + 1));
    if (value.contains(u']'))
        return std::nullopt;
    return IdTag{line.sliced(1, colon - 1), value};
}

std::optional<qint64> offsetValue(QStringView value)
{
    // Blanks and tabs only: a file read byte by byte and the same file
    // decoded must agree on what is a number.
    qsizetype first = 0;
    qsizetype end = value.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < end && blank(value[first]))
        ++first;
    while (end > first && blank(value[end - 1]))
        --end;
    const QStringView number = value.sliced(first, end - first);
    qsizetype pos = 0;
    const bool negative = !number.isEmpty() && number[0] == u'-';
    if (!number.isEmpty() && (number[0] == u'-' || number[0] == u'+'))
        pos = 1;
    constexpr qint64 Day = 24LL * 60 * 60 * 1000;
    const Digits digits = readDigits(number, pos, 9);
    if (digits.count == 0 || pos + digits.count != number.size() || digits.value > Day)
        return std::nullopt;
    return negative ? -digits.value : digits.value;
}

namespace {

// The length of the word tag at the start of text, 0 when none starts there.
qsizetype wordTagLength(QStringView text)
{
    const QChar c = text[0];
    if (c != u'<' && c != u'[')
        return 0;
    const TimeTagReading reading = c == u'<' ? readTimeTag(text, u'<', u'>') : readTimeTag(text);
    // A time past the latest a tag can be written with stays as words.
    const bool readable = reading.kind == TimeTagReading::Kind::Time
                          && reading.milliseconds <= LatestTagMilliseconds + 999;
    return readable ? reading.length : 0;
}

// The characters that may open a word tag, found in order. Each kind is
// searched for again only once the one found before has been passed, so
// a line is read once whatever it holds.
class Openings {
public:
    explicit Openings(QStringView words) : words_{words} {}

    // The first "<" or "[" at or after from, or -1.
    qsizetype next(qsizetype from)
    {
        const qsizetype angle = find(angle_, u'<', from);
        const qsizetype square = find(square_, u'[', from);
        if (angle < 0 || square < 0)
            return std::max(angle, square);
        return std::min(angle, square);
    }

private:
    qsizetype find(qsizetype& found, QChar c, qsizetype from) const
    {
        if (found != None && (found < 0 || found >= from))
            return found;
        found = words_.indexOf(c, from);
        return found;
    }

    static constexpr qsizetype None = -2; // not searched yet
    QStringView words_;
    qsizetype angle_ = None;
    qsizetype square_ = None;
};

} // namespace

bool holdsWordTags(QStringView words)
{
    Openings openings(words);
    for (qsizetype i = openings.next(0); i >= 0; i = openings.next(i + 1)) {
        if (wordTagLength(words.sliced(i)) > 0)
            return true;
    }
    return false;
}

namespace {

// Walks a line's words: words() gets each stretch between word tags as it
// stands, tag() each word tag with its time; tag() returns how many of the
// characters after the tag it took as well.
template <typename Words, typename Tag> void walkWordTags(QStringView text, Words words, Tag tag)
{
    Openings openings(text);
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype opening = openings.next(pos);
        qsizetype length = 0;
        while (opening >= 0 && (length = wordTagLength(text.sliced(opening))) == 0)
            opening = openings.next(opening + 1);
        if (opening < 0) {
            words(text.sliced(pos));
            return;
        }
        words(text.sliced(pos, opening - pos));
        const QStringView found = text.sliced(opening, length);
        const TimeTagReading reading =
            found[0] == u'<' ? readTimeTag(found, u'<', u'>') : readTimeTag(found);
        pos = opening + length;
        pos += tag(found, reading.milliseconds, text.sliced(pos));
    }
}

} // namespace

QString withWordTagsMoved(QStringView words, qint64 offset)
{
    QString moved;
    moved.reserve(words.size());
    walkWordTags(
        words, [&](QStringView piece) { moved.append(piece); },
        [&](QStringView found, qint64 milliseconds, QStringView) {
            const QString tag =
                formatTag({std::max<qint64>(milliseconds - offset, 0), TagPrecision::Hundredths});
            moved.append(found.front()).append(QStringView(tag).sliced(1, tag.size() - 2));
            moved.append(found.back());
            return 0;
        });
    return moved;
}

QString withoutWordTags(QStringView words)
{
    QString shown;
    shown.reserve(words.size());
    walkWordTags(
        words, [&](QStringView piece) { shown.append(piece); },
        [&](QStringView, qint64, QStringView after) {
            // A blank on each side of the tag: one of them goes with it.
            return shown.endsWith(u' ') && after.startsWith(u' ') ? 1 : 0;
        });
    return shown;
}

} // namespace lrc
