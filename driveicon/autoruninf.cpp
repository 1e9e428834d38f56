#include "driveicon/autoruninf.h"

#include <string>
#include <string_view>
#include <vector>

namespace driveicon {

namespace {

enum class Spelling { Bytes, Utf16LittleEndian, Utf16BigEndian };

// The file as a run of code units: bytes widened one for one, or UTF-16
// units. Only ASCII units are ever looked at, so any byte value survives.
struct Units {
    Spelling spelling = Spelling::Bytes;
    QByteArray byteOrderMark;
    std::u16string text;
    QByteArray oddByte; // the last byte of a UTF-16 file of odd size
};

Units decode(QByteArrayView inf)
{
    Units units;
    if (inf.startsWith("\xFF\xFE"))
        units.spelling = Spelling::Utf16LittleEndian;
    else if (inf.startsWith("\xFE\xFF"))
        units.spelling = Spelling::Utf16BigEndian;
    if (units.spelling != Spelling::Bytes) {
        units.byteOrderMark = inf.first(2).toByteArray();
        const QByteArrayView body = inf.sliced(2);
        const qsizetype pairs = body.size() / 2;
        units.text.reserve(static_cast<std::size_t>(pairs));
        for (qsizetype i = 0; i < pairs; ++i) {
            const auto first = static_cast<unsigned char>(body[2 * i]);
            const auto second = static_cast<unsigned char>(body[2 * i + 1]);
            units.text.push_back(static_cast<char16_t>(units.spelling == Spelling::Utf16LittleEndian
                                                           ? first | second << 8
                                                           : first << 8 | second));
        }
        if (body.size() % 2)
            units.oddByte = body.last(1).toByteArray();
        return units;
    }
    if (inf.startsWith("\xEF\xBB\xBF"))
        units.byteOrderMark = inf.first(3).toByteArray();
    const QByteArrayView body = inf.sliced(units.byteOrderMark.size());
    units.text.reserve(static_cast<std::size_t>(body.size()));
    for (const char c : body)
        units.text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return units;
}

QByteArray encode(const Units& units)
{
    QByteArray bytes = units.byteOrderMark;
    for (const char16_t unit : units.text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        switch (units.spelling) {
        case Spelling::Bytes:
            bytes.append(low);
            break;
        case Spelling::Utf16LittleEndian:
            bytes.append(low).append(high);
            break;
        case Spelling::Utf16BigEndian:
            bytes.append(high).append(low);
            break;
        }
    }
    return bytes + units.oddByte;
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// ASCII letters in either case; name is in small letters.
bool sameName(std::u16string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(name[i]))
            return false;
    }
    return true;
}

enum class Kind { Blank, Header, Entry, Other };

// One line: where it starts, where its line break starts and where the
// next line starts; what it is, and whether it is the [autorun] header or
// an icon key of that section.
struct Line {
    std::size_t start = 0;
    std::size_t breakAt = 0;
    std::size_t end = 0;
    Kind kind = Kind::Other;
    bool autorunHeader = false;
    bool iconEntry = false;
    std::size_t equalsAt = 0; // of an entry: its "="
};

std::vector<Line> linesOf(const std::u16string& text)
{
    std::vector<Line> lines;
    bool inAutorun = false;
    for (std::size_t start = 0; start < text.size();) {
        Line line;
        line.start = start;
        std::size_t i = start;
        while (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        line.breakAt = i;
        if (i < text.size())
            i += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        line.end = i;
        start = i;

        const std::u16string_view content(text.data() + line.start, line.breakAt - line.start);
        const std::u16string_view bare = trimmed(content);
        const std::size_t close = bare.find(u']');
        const std::size_t equals = content.find(u'=');
        if (bare.empty()) {
            line.kind = Kind::Blank;
        } else if (bare.front() == u'[' && close != std::u16string_view::npos) {
            line.kind = Kind::Header;
            line.autorunHeader = sameName(trimmed(bare.substr(1, close - 1)), "autorun");
            inAutorun = line.autorunHeader;
        } else if (bare.front() != u';' && equals != std::u16string_view::npos) {
            line.kind = Kind::Entry;
            line.equalsAt = line.start + equals;
            line.iconEntry = inAutorun && sameName(trimmed(content.substr(0, equals)), "icon");
        }
        lines.push_back(line);
    }
    return lines;
}

// The line break that added lines take.
std::u16string lineBreakOf(const std::u16string& text, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.end > line.breakAt)
            return text.substr(line.breakAt, line.end - line.breakAt);
    }
    return u"\r\n";
}

constexpr std::u16string_view IconValue = u"ICON.ICO";
constexpr std::u16string_view IconEntry = u"ICON=ICON.ICO";
constexpr std::u16string_view AutorunHeader = u"[AUTORUN]";

// A comment line that Set writes just before its entry when the file was
// the user's, so that Remove gives it back as it was: the user's own icon
// line it replaced, or what it added besides its entry (the section
// header, the line break at the end of the file).
constexpr std::u16string_view MarkPrefix = u"; penmark set the icon; ";
constexpr std::u16string_view WasMark = u"was: ";
constexpr std::u16string_view AddedMark = u"added:";
constexpr std::u16string_view AddedSection = u" section";
constexpr std::u16string_view AddedBreak = u" break";

std::u16string_view contentOf(const std::u16string& text, const Line& line)
{
    return std::u16string_view(text).substr(line.start, line.breakAt - line.start);
}

// An icon entry of the [autorun] section naming ICON.ICO.
bool namesOurIcon(const std::u16string& text, const Line& line)
{
    if (!line.iconEntry)
        return false;
    const std::u16string_view value = trimmed(
        std::u16string_view(text).substr(line.equalsAt + 1, line.breakAt - line.equalsAt - 1));
    return sameName(value, "icon.ico");
}

// The mark before lines[i], if that line is one; empty otherwise.
std::u16string_view markBefore(const std::u16string& text, const std::vector<Line>& lines,
                               std::size_t i)
{
    if (i == 0)
        return {};
    const std::u16string_view content = contentOf(text, lines[i - 1]);
    if (content.substr(0, MarkPrefix.size()) != MarkPrefix)
        return {};
    return content.substr(MarkPrefix.size());
}

bool endsWithBreak(const std::u16string& text)
{
    return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}

// Where a new entry goes: after the [autorun] section's last entry, or
// after its header; none when the file has no such section.
const Line* endOfAutorunSection(const std::vector<Line>& lines)
{
    const Line* after = nullptr;
    for (const Line& line : lines) {
        if (line.kind == Kind::Header && after)
            break;
        if (line.autorunHeader || (after && line.kind == Kind::Entry))
            after = &line;
    }
    return after;
}

} // namespace

QByteArray withIconEntry(QByteArrayView inf)
{
    Units units = decode(inf);
    std::u16string& text = units.text;
    const std::vector<Line> lines = linesOf(text);
    const std::u16string lineBreak = lineBreakOf(text, lines);

    for (const Line& line : lines) {
        if (!line.iconEntry)
            continue;
        if (namesOurIcon(text, line))
            return inf.toByteArray();
        // The user's own icon line: the mark keeps it, whole, for Remove.
        std::u16string replaced(MarkPrefix);
        replaced.append(WasMark).append(contentOf(text, line)).append(lineBreak);
        // The value alone: the spaces around it stay.
        std::size_t end = line.breakAt;
        while (end > line.equalsAt + 1 && isSpace(text[end - 1]))
            --end;
        std::size_t begin = line.equalsAt + 1;
        while (begin < end && isSpace(text[begin]))
            ++begin;
        text.replace(begin, end - begin, IconValue);
        text.insert(line.start, replaced);
        return encode(units);
    }

    const Line* after = endOfAutorunSection(lines);
    const Line* last = lines.empty() ? nullptr : &lines.back();
    const bool addsBreak =
        after ? after->end == after->breakAt : last && last->end == last->breakAt;
    std::u16string added;
    std::size_t at = text.size();
    std::u16string what;
    if (after) {
        at = after->end;
    } else {
        what.append(AddedSection);
        added.append(AutorunHeader).append(lineBreak);
    }
    if (addsBreak) {
        what.append(AddedBreak);
        added.insert(0, lineBreak);
    }
    if (!what.empty())
        added.append(MarkPrefix).append(AddedMark).append(what).append(lineBreak);
    added.append(IconEntry).append(lineBreak);
    text.insert(at, added);
    return encode(units);
}

bool hasIconEntry(QByteArrayView inf)
{
    const Units units = decode(inf);
    for (const Line& line : linesOf(units.text)) {
        if (namesOurIcon(units.text, line))
            return true;
    }
    return false;
}

bool givesBackUsersFile(QByteArrayView inf)
{
    const Units units = decode(inf);
    const std::vector<Line> lines = linesOf(units.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (namesOurIcon(units.text, lines[i]) && !markBefore(units.text, lines, i).empty())
            return true;
    }
    return false;
}

QByteArray withoutIconEntry(QByteArrayView inf)
{
    Units units = decode(inf);
    const std::u16string& text = units.text;
    const std::vector<Line> lines = linesOf(text);
    // What goes, front to back: [start, end) becomes with.
    struct Edit {
        std::size_t start;
        std::size_t end;
        std::u16string_view with;
    };
    std::vector<Edit> edits;
    bool stripBreak = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& entry = lines[i];
        if (!namesOurIcon(text, entry))
            continue;
        const std::u16string_view mark = markBefore(text, lines, i);
        if (mark.substr(0, WasMark.size()) == WasMark) {
            edits.push_back({lines[i - 1].start, entry.breakAt, mark.substr(WasMark.size())});
            continue;
        }
        if (mark.substr(0, AddedMark.size()) != AddedMark || mark.empty()) {
            edits.push_back({entry.start, entry.end, {}});
            continue;
        }
        const std::u16string_view what = mark.substr(AddedMark.size());
        std::size_t start = lines[i - 1].start;
        // The header it added goes too, unless the user has put entries of
        // their own under it since.
        const bool sectionEnds = i + 1 == lines.size() || lines[i + 1].kind == Kind::Header;
        if (what.find(AddedSection) != std::u16string_view::npos && i >= 2
            && lines[i - 2].autorunHeader && sectionEnds)
            start = lines[i - 2].start;
        edits.push_back({start, entry.end, {}});
        stripBreak = stripBreak || what.find(AddedBreak) != std::u16string_view::npos;
    }
    std::u16string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (const Edit& edit : edits) {
        out.append(text, from, edit.start - from).append(edit.with);
        from = edit.end;
    }
    out.append(text, from, std::u16string::npos);
    if (stripBreak && endsWithBreak(out)) {
        const bool crlf = out.size() >= 2 && out[out.size() - 2] == u'\r' && out.back() == u'\n';
        out.resize(out.size() - (crlf ? 2 : 1));
    }
    units.text = std::move(out);
    return encode(units);
}

bool holdsNothingElse(QByteArrayView inf)
{
    const Units units = decode(inf);
    if (!units.oddByte.isEmpty())
        return false;
    for (const Line& line : linesOf(units.text)) {
        if (line.kind != Kind::Blank && !line.autorunHeader)
            return false;
    }
    return true;
}

} // namespace driveicon
