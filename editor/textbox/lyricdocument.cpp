#include "editor/textbox/lyricdocument.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <utility>

namespace lyricdocument {

namespace {

// The character a stand-in mark stands for.
constexpr int StandIn = QTextFormat::UserProperty + 1;
// On a paragraph: the break in front of it continues a row.
constexpr int ContinuedRow = QTextFormat::UserProperty + 2;

// A row may end this much before RowLength where a space ends a word.
constexpr qsizetype SpaceSlack = 64;

const QString CrLf = QStringLiteral("\r\n");

QTextCharFormat markFormat(QChar original)
{
    QTextCharFormat format;
    format.setProperty(StandIn, int(original.unicode()));
    format.setForeground(QColor(0x90, 0x90, 0x90));
    return format;
}

QTextBlockFormat continuedRowFormat()
{
    QTextBlockFormat format;
    format.setProperty(ContinuedRow, true);
    return format;
}

// Calls visit(fragment, a, b) for every piece [a, b) of a fragment that
// lies in [from, to), and blockEnd(block) after each block.
template <typename Visit, typename BlockEnd>
void forEachPiece(const QTextDocument& doc, int from, int to, Visit visit, BlockEnd blockEnd)
{
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int a = std::max(from, fragment.position());
            const int b = std::min(to, fragment.position() + fragment.length());
            if (a < b)
                visit(fragment, a, b);
        }
        blockEnd(block);
    }
}

// Neither a line break nor a character kept as a stand-in.
bool isOrdinary(QChar c)
{
    const char16_t u = c.unicode();
    return u != u'\r' && u != u'\n' && (u < 0x2028 || u > 0x2029) && (u < 0xFDD0 || u > 0xFDD1);
}

// A row is not cut inside a surrogate pair or before a combining mark.
bool mayStartRow(QChar c)
{
    return !c.isLowSurrogate() && !c.isMark();
}

} // namespace

QChar standInMark(QChar original)
{
    switch (original.unicode()) {
    // Arrows rather than the control pictures, which few fonts carry.
    case u'\r':
        return QChar(0x2190); // ← back to the start of the line
    case u'\n':
        return QChar(0x2193); // ↓ down one line
    case 0x2028:
    case 0x2029:
        return QChar(0x00B6); // ¶
    case 0xFDD0:
    case 0xFDD1:
        return QChar(0xFFFD);
    default:
        return {};
    }
}

bool isStandIn(const QTextCharFormat& format)
{
    return format.hasProperty(StandIn);
}

bool continuesRow(const QTextBlock& block)
{
    return block.previous().isValid() && block.blockFormat().boolProperty(ContinuedRow);
}

QString read(const QTextDocument& document, int from, int to)
{
    QString out;
    if (from >= to)
        return out;
    // A line break is one character in the document and two in the text:
    // at most one per paragraph, GroupLines in a paragraph of a group. The
    // room for the paragraphs read is made once, and what is left over given back at the end, so
    // that a large text is neither copied as it grows nor kept with slack.
    const int paragraphs =
        document.findBlock(to - 1).blockNumber() - document.findBlock(from).blockNumber() + 1;
    out.reserve(to - from + qsizetype(GroupLines) * paragraphs);
    forEachPiece(
        document, from, to,
        [&](const QTextFragment& fragment, int a, int b) {
            const QVariant original = fragment.charFormat().property(StandIn);
            if (original.isValid()) {
                out.append(QString(b - a, QChar(char16_t(original.toInt()))));
                return;
            }
            const QString text = fragment.text();
            QStringView piece = QStringView(text).sliced(a - fragment.position(), b - a);
            // A line separator in plain text is a line break of a long text.
            for (qsizetype at = piece.indexOf(QChar::LineSeparator); at >= 0;
                 at = piece.indexOf(QChar::LineSeparator)) {
                out.append(piece.first(at));
                out.append(CrLf);
                piece = piece.sliced(at + 1);
            }
            out.append(piece);
        },
        [&](const QTextBlock& block) {
            const int separator = block.position() + block.length() - 1;
            const QTextBlock next = block.next();
            if (separator >= from && separator < to && next.isValid() && !continuesRow(next))
                out.append(CrLf);
        });
    out.squeeze();
    return out;
}

Writer::Writer(const QTextCursor& cursor, bool grouped) : cursor_{cursor}, grouped_{grouped}
{
    // Line counts are only known for paragraphs written from their start
    // up to the end of the document.
    ownsParagraph_ = cursor_.atBlockStart() && cursor_.atBlockEnd() && cursor_.atEnd();
}

qsizetype Writer::safeEnd(QStringView text, qsizetype from, qsizetype length)
{
    qsizetype end = std::min(text.size(), from + length);
    while (end < text.size() && end > from
           && ((text[end - 1] == u'\r' && text[end] == u'\n') || text[end].isLowSurrogate()))
        ++end;
    return end;
}

void Writer::write(QStringView piece)
{
    const qsizetype n = piece.size();
    qsizetype i = 0;
    while (i < n) {
        // Ordinary characters in one go, up to the next special one or to
        // where the row may end.
        const qsizetype room = RowLength - SpaceSlack - rowLength_;
        const qsizetype limit = room > 0 ? std::min(n, i + room) : i;
        const qsizetype start = i;
        while (i < limit && isOrdinary(piece[i]))
            ++i;
        if (i > start) {
            run_.append(piece.sliced(start, i - start));
            rowLength_ += i - start;
            paragraphSize_ += i - start;
            afterSpace_ = piece[i - 1] == u' ';
            continue;
        }
        // One character at a time from here.
        const QChar c = piece[i];
        if (c == u'\r' && i + 1 < n && piece[i + 1] == u'\n') {
            lineBreak();
            i += 2;
            continue;
        }
        if (rowLength_ >= RowLength - SpaceSlack && mayStartRow(c)
            && (rowLength_ >= RowLength || afterSpace_))
            rowBreak();
        const QChar mark = standInMark(c);
        if (mark.isNull()) {
            run_.append(c);
        } else {
            flush();
            cursor_.insertText(QString(mark), markFormat(c));
        }
        afterSpace_ = c == u' ';
        ++rowLength_;
        ++paragraphSize_;
        ++i;
    }
    flush();
    if (ownsParagraph_ && paragraphLines_ > 1 && cursor_.atEnd())
        cursor_.block().setLineCount(paragraphLines_);
}

void Writer::flush()
{
    if (run_.isEmpty())
        return;
    cursor_.insertText(run_, QTextCharFormat());
    run_.truncate(0); // keeps its room for the next paragraph
}

void Writer::lineBreak()
{
    rowLength_ = 0;
    afterSpace_ = false;
    if (grouped_ && paragraphLines_ < GroupLines && paragraphSize_ < GroupCharacters) {
        run_.append(QChar::LineSeparator);
        ++paragraphLines_;
        ++paragraphSize_;
        return;
    }
    closeParagraph(false);
}

void Writer::rowBreak()
{
    rowLength_ = 0;
    afterSpace_ = false;
    wroteRows_ = true;
    closeParagraph(true);
}

void Writer::closeParagraph(bool continued)
{
    flush();
    // The layout counts one line for a paragraph it has not laid out yet;
    // telling it the real count keeps the scroll bar true for a long text.
    if (ownsParagraph_ && paragraphLines_ > 1)
        cursor_.block().setLineCount(paragraphLines_);
    cursor_.insertBlock(continued ? continuedRowFormat() : QTextBlockFormat(), QTextCharFormat());
    ownsParagraph_ = cursor_.atEnd();
    paragraphLines_ = 1;
    paragraphSize_ = 0;
}

void plainTyping(QTextDocument& document, int from, int to)
{
    QList<std::pair<int, int>> marks;
    QList<QTextBlock> rows;
    forEachPiece(
        document, from, to,
        [&](const QTextFragment& fragment, int a, int b) {
            if (isStandIn(fragment.charFormat()))
                marks.append({a, b});
        },
        [&](const QTextBlock& block) {
            // A paragraph break typed inside a row is a line break.
            const QTextBlock next = block.next();
            if (next.isValid() && next.position() > from && next.position() <= to
                && continuesRow(next))
                rows.append(next);
        });
    if (marks.isEmpty() && rows.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.joinPreviousEditBlock();
    for (const auto& [a, b] : marks) {
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        cursor.setCharFormat(QTextCharFormat());
    }
    for (const QTextBlock& block : rows) {
        cursor.setPosition(block.position());
        cursor.setBlockFormat(QTextBlockFormat());
    }
    cursor.endEditBlock();
}

Range deletionAcrossRows(const QTextDocument& document, int position, bool forward)
{
    const auto at = [&](int p) { return document.characterAt(p); };
    if (!forward) {
        QTextBlock block = document.findBlock(position);
        if (position != block.position() || !continuesRow(block))
            return {};
        int p = position;
        while (p == block.position() && continuesRow(block)) {
            p = block.position() - 1; // the end of the row before
            block = block.previous();
        }
        if (p <= 0)
            return {p, position};
        int from = p - 1;
        if (from > 0 && at(from).isLowSurrogate() && at(from - 1).isHighSurrogate())
            --from;
        return {from, position};
    }
    QTextBlock block = document.findBlock(position);
    if (position != block.position() + block.length() - 1 || !block.next().isValid()
        || !continuesRow(block.next()))
        return {};
    int p = position;
    while (p == block.position() + block.length() - 1 && block.next().isValid()
           && continuesRow(block.next())) {
        block = block.next();
        p = block.position();
    }
    const int last = document.characterCount() - 1; // the final paragraph mark
    if (p >= last)
        return {position, p};
    int to = p + 1;
    if (at(p).isHighSurrogate() && to < last && at(to).isLowSurrogate())
        ++to;
    return {position, to};
}

Range lineAround(const QTextDocument& document, int position)
{
    Range line{position, position};
    QTextBlock block = document.findBlock(position);
    for (int offset = position - block.position();;) {
        const qsizetype at = block.text().lastIndexOf(QChar::LineSeparator, offset - 1);
        if (offset > 0 && at >= 0) {
            line.from = block.position() + int(at) + 1;
            break;
        }
        if (!continuesRow(block)) {
            line.from = block.position();
            break;
        }
        block = block.previous();
        offset = block.length() - 1;
    }
    block = document.findBlock(position);
    for (int offset = position - block.position();;) {
        const qsizetype at = block.text().indexOf(QChar::LineSeparator, offset);
        if (at >= 0) {
            line.to = block.position() + int(at) + 1;
            break;
        }
        const QTextBlock next = block.next();
        if (!next.isValid() || !continuesRow(next)) {
            line.to = std::min(block.position() + block.length(), document.characterCount() - 1);
            break;
        }
        block = next;
        offset = 0;
    }
    return line;
}

QList<Range> lineRanges(const QTextDocument& document)
{
    QList<Range> lines;
    lines.reserve(document.blockCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int start = block.position();
        const QString text = block.text();
        // A row that continues a long line carries on the line before, up
        // to its first line break; in a long text the lines after that
        // break share the row's paragraph.
        bool carriesOn = continuesRow(block) && !lines.isEmpty();
        int from = start;
        for (qsizetype at = text.indexOf(QChar::LineSeparator);;
             at = text.indexOf(QChar::LineSeparator, at + 1)) {
            const int end = at >= 0 ? start + int(at) : start + block.length() - 1;
            if (carriesOn)
                lines.last().to = end;
            else
                lines.append({from, end});
            carriesOn = false;
            if (at < 0)
                break;
            from = end + 1;
        }
    }
    return lines;
}

} // namespace lyricdocument
