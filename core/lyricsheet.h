#pragma once

#include <QList>
#include <QString>

namespace lrc {

// One line of the karaoke display and the time code it waits for.
struct SheetLine {
    QString timeCode; // "MM:SS", compared as text with the position display
    QString text;     // the line as shown, without its line break

    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

// The recogniser's columns as the test player plays them: the k-th time
// code of timeCodes goes with the k-th line cut from textCodes.
//
// A line runs to the first CR of what is left of textCodes; the character after
// that CR (the LF of its CR LF) is dropped with it. A lone CR in a line's
// text therefore ends a line too, and swallows the character after it.
// Once textCodes is used up, every further time code gets an empty line, which
// clears the display at its time.
//
// car, the length the recogniser gave textCodes, bounds the cutting: after a
// line of n characters (its CR counted) at most car − n characters stay to
// be cut. A line longer than that ends the sheet before it, so columns left
// inconsistent by a refused pass (car from an earlier pass, or its first
// value "car") give fewer lines, never a failure. A time code cut short by
// the end of timeCodes can never match the display and is left out.
[[nodiscard]] QList<SheetLine> lyricSheet(const QString& timeCodes, const QString& textCodes,
                                          const QString& car);

} // namespace lrc
