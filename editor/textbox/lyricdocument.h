#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

// How the lyric text box keeps a lyric text in its text document, so that
// the text reads back exactly and a large text stays small and quick.
//
// - A line break (CR LF) is a paragraph break. In a long text it is a line
//   separator (U+2028) inside a paragraph instead, so that one paragraph
//   holds a group of lines: a paragraph costs the document about a hundred
//   bytes, and a text of many short lines would cost three times its size.
// - A line longer than RowLength is shown in rows: every row after the
//   first is a paragraph marked as continuing the row before. That break is
//   no character of the text; it keeps the document from laying out and
//   drawing a whole megabyte-long line for every click and cursor blink.
// - A lone CR or LF, and the few characters the document would take as a
//   break (U+2028, U+2029 and its two frame marks), are kept as a grey
//   stand-in mark that carries the original in its character format, so a
//   real arrow in the text stays what it is.
namespace lyricdocument {

// Rows of a longer line are broken after this many characters, after a
// space near the end of the row where there is one.
inline constexpr qsizetype RowLength = 1024;
// Texts at least this long put up to GroupLines lines (and about
// GroupCharacters characters) in one paragraph.
inline constexpr qsizetype GroupFrom = qsizetype{64} * 1024;
inline constexpr int GroupLines = 32;
inline constexpr qsizetype GroupCharacters = 4096;

// The mark shown for a character that is kept as a stand-in, or a null
// QChar for an ordinary character.
[[nodiscard]] QChar standInMark(QChar original);

// True when the character format is a stand-in mark's: the character shown
// is not the one in the text.
[[nodiscard]] bool isStandIn(const QTextCharFormat& format);

// True when the paragraph break in front of block is a row break inside a
// long line rather than a line break.
[[nodiscard]] bool continuesRow(const QTextBlock& block);

// The lyric text of document positions [from, to).
[[nodiscard]] QString read(const QTextDocument& document, int from, int to);

// Puts lyric text into a document at a cursor, in pieces: writing a text
// piece by piece gives the same document as writing it at once, as long as
// no piece ends between a CR and its LF or inside a surrogate pair (see
// safeEnd). The caller opens and closes the edit block.
class Writer {
public:
    Writer(const QTextCursor& cursor, bool grouped);

    void write(QStringView piece);

    // An end for a piece of text that starts at from and is at most about
    // length long, where write() may stop.
    [[nodiscard]] static qsizetype safeEnd(QStringView text, qsizetype from, qsizetype length);

    [[nodiscard]] bool wroteRows() const { return wroteRows_; }
    [[nodiscard]] const QTextCursor& cursor() const { return cursor_; }

private:
    void flush();
    void lineBreak();
    void rowBreak();
    void closeParagraph(bool continued);

    QTextCursor cursor_;
    bool grouped_;
    QString run_;             // plain characters not yet in the document
    qsizetype rowLength_ = 0; // characters in the row being written
    bool afterSpace_ = false; // the last character written was a space
    int paragraphLines_ = 1;  // lines in the paragraph being written
    qsizetype paragraphSize_ = 0;
    bool ownsParagraph_ = false; // the paragraph holds only what this writer wrote
    bool wroteRows_ = false;
};

// After typing in the given range: typed characters are plain text even
// where they follow a stand-in mark, and a typed paragraph break is a line
// break even inside a row of a long line. Joins the last edit, so that one
// undo takes the typing back.
void plainTyping(QTextDocument& document, int from, int to);

// The range that Backspace (forward false) or Delete (forward true) must
// remove when the cursor stands at a row break: the row breaks and the one
// character beyond them. Empty when the cursor is at no row break.
struct Range {
    int from = 0;
    int to = 0;
};
[[nodiscard]] Range deletionAcrossRows(const QTextDocument& document, int position, bool forward);

// The line of the text around a position: from its start to after its line
// break (or the end of the text), across the rows of a long line and within
// a paragraph that holds a group of lines.
[[nodiscard]] Range lineAround(const QTextDocument& document, int position);

// Every line of the text in order, each from its start to its line break
// (or the end of the text), across rows and within groups. A text that
// ends with a line break ends with an empty line.
[[nodiscard]] QList<Range> lineRanges(const QTextDocument& document);

} // namespace lyricdocument
