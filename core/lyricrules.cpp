/*
 * Character-level rules for lyric text: which character pairs read as numbers, the
 * final-line-break check, and adding a closing CR LF.
 */
#include "core/lyricrules.h"

namespace lrc {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}
bool isDecimalSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

} // namespace

bool isNumericPair(QChar first, QChar second)
{
    if (isDigit(first) && isDigit(second))
        return true;
    if (isDigit(second))
        return first == u' ' || isSign(first) || isDecimalSeparator(first);
    if (isDigit(first))
        return second == u' ' || isDecimalSeparator(second);
    return false;
}

bool passesFinalLineBreakTest(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return false;
    // With one character, k = 2 makes index 0 the one checked; for "ab\r\n" (n = 4) index 2 is CR,
    // so it passes.
    const qsizetype k = n == 1 ? 2 : n;
    return text[k - 2] == Cr;
}

bool endsWithCrLf(QStringView text)
{
    return text.endsWith(CrLf);
}

QString withFinalLineBreak(const QString& text)
{
    // A text that already ends with CR LF comes back as it is, so a second call adds no further
    // break.
    if (endsWithCrLf(text))
        return text;
    QString content;
    content.reserve(text.size() + 2);
    content.append(text).append(CrLf);
    return content;
}

} // namespace lrc
