#pragma once

#include <QString>
#include <QStringView>

// The rules of a lyric text: CR LF is the line break, and a line may begin
// with a time tag "[MM:SS]". A lone CR or LF is an ordinary character.
namespace lrc {

inline constexpr QChar Cr = u'\r';
inline constexpr QChar Lf = u'\n';
inline constexpr QStringView CrLf = u"\r\n";
// Lines without a time tag get this one.
inline constexpr QStringView DefaultTag = u"[00:00]";
// The length of a tag in whole seconds, "[MM:SS]".
inline constexpr qsizetype TagLength = 7;
// The length of a tag in hundredths, "[MM:SS.xx]".
inline constexpr qsizetype HundredthsTagLength = 10;

// Two characters that read as a number: two digits, one digit with a blank
// before or after it, a digit after a sign, or a digit next to a decimal
// separator ("." or ",").
[[nodiscard]] bool isNumericPair(QChar first, QChar second);

// A text is standard when its character before the last one is CR (for a
// one-character text, that character must be CR). An empty text fails.
[[nodiscard]] bool passesFinalLineBreakTest(QStringView text);

[[nodiscard]] bool endsWithCrLf(QStringView text);

// What a lyric file holds for a text: the text, followed by CR LF unless it
// already ends with CR LF.
[[nodiscard]] QString withFinalLineBreak(const QString& text);

} // namespace lrc
