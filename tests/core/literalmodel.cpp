/*
 * Builds a slow reference model on 1-based helpers in the manner of InStr, Mid and Right.
 * NormaliserModel::step cuts workCopy at each CR LF, passes each line through the reading and
 * appends the output to normalisedText. RecogniserModel::step walks T from bracket to bracket,
 * collecting tag contents in timeCodes and the text between tags in textCodes. Each model's
 * start() resets all of its state and must run before its first step.
 */
#include "literalmodel.h"

#include "core/lrcforms.h"
#include "core/tagtime.h"

namespace literal {

namespace {

const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");
const QString CRLF = QStringLiteral("\r\n");

bool isDigit(const QString& c)
{
    return c.size() == 1 && c[0] >= u'0' && c[0] <= u'9';
}

} // namespace

qsizetype inStr(qsizetype start, const QString& text, const QString& what)
{
    if (start < 1 || start > text.size())
        return 0;
    // indexOf gives -1 when the text is absent, so adding 1 yields 0 then and otherwise turns the
    // 0-based index into a 1-based one: inStr(1, "ab\r\n", CRLF) is 3.
    return text.indexOf(what, start - 1) + 1;
}

QString mid(const QString& text, qsizetype start, qsizetype length)
{
    if (start < 1)
        qFatal("Mid called with start %lld", static_cast<long long>(start));
    // A start past the end or a length of zero or less gives an empty string; QString::mid clips a
    // length that runs past the end.
    if (start > text.size() || length <= 0)
        return {};
    return text.mid(start - 1, length);
}

QString mid(const QString& text, qsizetype start)
{
    return mid(text, start, text.size());
}

QString right(const QString& text, qsizetype length)
{
    // Otherwise the slice starts length - 1 places before the end: right("abcd", 2) is mid("abcd",
    // 3, 2), which is "cd".
    return length >= text.size() ? text : mid(text, text.size() - length + 1, length);
}

// Two digits; a digit with a blank before or after it; a digit after "+"
// or "-"; a digit before or after "." or ",".
bool isNumericPair(const QString& pair)
{
    if (pair.size() != 2)
        return false;
    const QString a = mid(pair, 1, 1);
    const QString b = mid(pair, 2, 1);
    if (isDigit(a) && isDigit(b))
        return true;
    for (const QString& other : {QStringLiteral(" "), QStringLiteral("."), QStringLiteral(",")}) {
        if ((a == other && isDigit(b)) || (isDigit(a) && b == other))
            return true;
    }
    return (a == QStringLiteral("+") || a == QStringLiteral("-")) && isDigit(b);
}

bool isTaggedLine(const QString& line)
{
    return mid(line, 1, 1) == QStringLiteral("[") && mid(line, 7, 1) == QStringLiteral("]")
           && isNumericPair(mid(line, 2, 2)) && isNumericPair(mid(line, 5, 2))
           && mid(line, 4, 1) == QStringLiteral(":");
}

bool passesFinalLineBreakTest(const QString& text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return false;
    // With two or more characters, the second to last must be CR, as in a text ending in CR LF;
    // with one character, k becomes 2, so that character must itself be CR.
    const qsizetype k = n == 1 ? 2 : n;
    return mid(text, k - 1, 1) == CR;
}

void NormaliserModel::start(const QString& input)
{
    nextLinePosition = 0;
    workCopy = input;
    lastLine.clear();
    normalisedText.clear();
    reading_ = lrc::LrcReading(lrc::TagPrecision::Seconds,
                               importer_ ? lrc::LrcReading::EmptyLines::GetDefaultTag
                                         : lrc::LrcReading::EmptyLines::StayEmpty);
    finished_ = false;
}

NormaliserModel::State NormaliserModel::step()
{
    const qsizetype P = nextLinePosition;
    const qsizetype start = P == 0 ? 1 : P;
    const qsizetype pos = inStr(start, workCopy, CRLF);
    qsizetype length = 0;
    // A CR LF right at the position reached is an empty line: the piece is only its CR, which is
    // stripped below.
    if (pos == P && P != 0) {
        length = 1;
    } else {
        length = pos - P;
        if (pos == P)
            return State::Stalled;
        // A CR LF that is found lies at or after P, so this branch means none is left; finish runs
        // only once, however many steps follow.
        if (pos < P) {
            if (!finished_)
                reading_.finish(normalisedText);
            finished_ = true;
            return State::Finished;
        }
    }
    QString piece = mid(workCopy, start, length);
    const QString last = right(piece, 1);
    if (last == LF || last == CR) {
        piece.remove(CR);
        piece.remove(LF);
    }
    QString lines;
    reading_.convert(piece, lines);
    lastLine = lines.isEmpty() ? QString() : lines.chopped(2);
    nextLinePosition = pos + 1;
    normalisedText = normalisedText + lines;
    // Dropping the first CR shifts the rest of workCopy left by one, so pos + 1 now points just
    // past this line's LF; a running step has found a CR LF, so firstCr is at least 1.
    const qsizetype firstCr = inStr(1, workCopy, CR);
    workCopy.remove(firstCr - 1, 1);
    return State::Running;
}

QString prepareImportText(const QString& text)
{
    // Every CR LF, lone CR and lone LF is one line break.
    QString prepared;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const QString c = mid(text, i, 1);
        if (c == CR && mid(text, i, 2) == CRLF) {
            prepared += CRLF;
            ++i;
        } else if (c == CR || c == LF) {
            prepared += CRLF;
        } else {
            prepared += c;
        }
    }
    // An empty text stays empty; "a\rb" becomes "a\r\nb\r\n".
    if (!prepared.isEmpty() && right(prepared, 2) != CRLF)
        prepared += CRLF;
    return prepared;
}

void RecogniserModel::start(const QString& text)
{
    T = text;
    timeCodes.clear();
    textCodes.clear();
    temp.clear();
    scanPosition = 1;
}

RecogniserModel::State RecogniserModel::complete()
{
    textCodesLength = QString::number(textCodes.size());
    return State::Completed;
}

RecogniserModel::State RecogniserModel::step()
{
    const qsizetype p = scanPosition;
    temp = mid(T, p, 1);
    if (T.isEmpty())
        return complete();
    // T never changes during a scan, so this check refuses on the first step or not at all.
    if (!passesFinalLineBreakTest(T))
        return State::RefusedNotStandard;
    // Each step moves scanPosition from bracket to bracket, so any character other than a bracket
    // or CR found there refuses the text.
    if (temp != QStringLiteral("[") && temp != QStringLiteral("]") && temp != CR)
        return State::RefusedWrongFormat;
    if (temp == QStringLiteral("[")) {
        // A tag in hundredths has its "]" nine places on; an identification
        // tag that makes up its line, at the line's end; any other tag six.
        qsizetype close = 6;
        const QString rest = mid(T, p, T.size());
        const bool lineStart = p == 1 || mid(T, p - 1, 1) == LF;
        if (lrc::tagLength(rest) == 10) {
            close = 9;
        } else if (lineStart) {
            const qsizetype lineEnd = inStr(p, T, CRLF);
            const QString line = lineEnd == 0 ? rest : mid(T, p, lineEnd - p);
            // lastIndexOf is 0-based within a line that starts at p, so p + close is the 1-based
            // place of that "]": a line such as "[ar:x]" at p = 1 gives 5, which leads to position
            // 6.
            if (rest.size() > 1 && (rest[1].isLetter() || rest[1] == u'#') && lrc::idTagOf(line))
                close = line.lastIndexOf(u']');
        }
        timeCodes += mid(T, p + 1, close - 1);
        scanPosition = p + close;
        return State::Running;
    }
    if (temp == QStringLiteral("]")) {
        const qsizetype q = inStr(p + 1, T, QStringLiteral("["));
        if (q == 0) {
            textCodes += mid(T, p + 1);
            return complete();
        }
        if (q - 3 < 1)
            return complete();
        // When the third character before "[" is LF, the two characters just before "[" are left
        // out of the text. With p = 1 and q = 7, that takes positions 2 to 4 instead of 2 to 6.
        if (mid(T, q - 3, 1) == LF) {
            if (q - p - 3 < 0)
                return complete();
            textCodes += mid(T, p + 1, q - p - 3);
        } else {
            textCodes += mid(T, p + 1, q - p - 1);
        }
        scanPosition = q;
        return State::Running;
    }
    return complete(); // temp is CR
}

} // namespace literal
