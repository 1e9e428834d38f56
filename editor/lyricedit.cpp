#include "editor/lyricedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The character a stand-in mark stands for.
constexpr int StandIn = QTextFormat::UserProperty + 1;

// Clipboard format carrying the lyric text unchanged between editors.
const QString LyricMime = QStringLiteral("application/x-songlade-lyric");
const QString CrLf = QStringLiteral("\r\n");

QTextCharFormat markFormat(QChar original)
{
    QTextCharFormat format;
    // The original's code is stored under a property id from the range Qt leaves to applications;
    // lyricRange reads it back as the original character.
    format.setProperty(StandIn, int(original.unicode()));
    format.setForeground(QColor(0x90, 0x90, 0x90));
    return format;
}

// Calls visit(fragment, a, b) for every piece [a, b) of a fragment that
// lies in [from, to), and blockEnd(block) after each block.
template <typename Visit, typename BlockEnd>
void forEachPiece(const QTextDocument* doc, int from, int to, Visit visit, BlockEnd blockEnd)
{
    // blockEnd runs for every visited block, even one with no piece in range, so the caller checks
    // the separator itself.
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to;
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

// Swaps a flag for the length of a scope.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_{flag}, old_{std::exchange(flag, value)} {}
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace

LyricEdit::LyricEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(document(), &QTextDocument::contentsChange, this, &LyricEdit::onContentsChange);
}

QChar LyricEdit::standInMark(QChar original)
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

bool LyricEdit::isEmpty() const
{
    // characterCount includes the document's final paragraph separator, so an empty document
    // counts 1.
    return document()->characterCount() <= 1;
}

QString LyricEdit::lyricText() const
{
    if (!cacheValid_) {
        cache_ = lyricRange(0, document()->characterCount() - 1);
        cacheValid_ = true;
    }
    return cache_;
}

void LyricEdit::setLyricText(const QString& text)
{
    {
        const FlagScope quiet(programmatic_, true);
        QTextDocument* doc = document();
        // Disabling undo clears the stack, so the user cannot undo back into the replaced text.
        doc->setUndoRedoEnabled(false);
        doc->clear();
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        insertLyric(cursor, text);
        cursor.endEditBlock();
        doc->setUndoRedoEnabled(true);
        setTextCursor(QTextCursor(doc));
    }
    cache_ = text;
    cacheValid_ = true;
    emit lyricTextChanged();
}

void LyricEdit::insertLyric(QTextCursor& cursor, QStringView text)
{
    // An explicit empty format keeps inserted text from taking the format at the cursor, which may
    // be a mark's.
    const QTextCharFormat plain;
    QString run;
    run.reserve(text.size());
    const auto flush = [&] {
        if (!run.isEmpty())
            cursor.insertText(run, plain);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a CR directly followed by LF breaks the line: a, CR, b, CR LF, c gives the blocks
        // a←b and c, the ← carrying CR.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            run.append(u'\n'); // a paragraph break
            ++i;
            continue;
        }
        const QChar mark = standInMark(c);
        if (mark.isNull()) {
            run.append(c);
            continue;
        }
        flush();
        cursor.insertText(QString(mark), markFormat(c));
    }
    flush();
}

QString LyricEdit::lyricRange(int from, int to) const
{
    QString out;
    if (from >= to)
        return out;
    out.reserve(to - from + document()->blockCount());
    forEachPiece(
        document(), from, to,
        [&](const QTextFragment& fragment, int a, int b) {
            const QVariant original = fragment.charFormat().property(StandIn);
            // Neighbouring marks for the same original share a format and so one fragment; each of
            // its b - a positions yields the original.
            if (original.isValid())
                out.append(QString(b - a, QChar(char16_t(original.toInt()))));
            else
                out.append(QStringView(fragment.text()).sliced(a - fragment.position(), b - a));
        },
        [&](const QTextBlock& block) {
            // For a, b, CR LF, c the first block has position 0 and length 3, so its separator is
            // 2; CR LF goes out only if 2 is in range and a block follows.
            const int separator = block.position() + block.length() - 1;
            if (separator >= from && separator < to && block.next().isValid())
                out.append(CrLf);
        });
    return out;
}

void LyricEdit::onContentsChange(int position, int removed, int added)
{
    if (programmatic_ || (removed == 0 && added == 0))
        return;
    // Only the last insertion during a typed handler is kept as the range to reset.
    if (typing_ && added > 0) {
        typedFrom_ = position;
        typedTo_ = position + added;
    }
    cacheValid_ = false;
    cache_.clear();
    emit lyricTextChanged();
}

void LyricEdit::plainFormatFor(int from, int to)
{
    QList<std::pair<int, int>> ranges;
    forEachPiece(
        document(), from, to,
        [&](const QTextFragment& fragment, int a, int b) {
            // Text inserted just after a mark can take on its format, and lyricRange would then
            // read it as the mark's original.
            if (fragment.charFormat().hasProperty(StandIn))
                ranges.append({a, b});
        },
        [](const QTextBlock&) {});
    if (ranges.isEmpty())
        return;
    const FlagScope quiet(programmatic_, true);
    QTextCursor cursor(document());
    // Joining the typing's edit block makes the reset part of the same undo step.
    cursor.joinPreviousEditBlock();
    for (const auto& [a, b] : ranges) {
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        cursor.setCharFormat(QTextCharFormat());
    }
    cursor.endEditBlock();
    cacheValid_ = false;
    cache_.clear();
}

void LyricEdit::typed(const std::function<void()>& handle, bool resetsFormat)
{
    typedFrom_ = typedTo_ = -1;
    {
        const FlagScope typing(typing_, resetsFormat);
        handle();
    }
    if (typedTo_ > typedFrom_)
        plainFormatFor(typedFrom_, typedTo_);
    typedFrom_ = typedTo_ = -1;
}

void LyricEdit::keyPressEvent(QKeyEvent* event)
{
    // Every kind of Enter is a line break: Shift+Enter would otherwise put
    // a line separator inside the line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plainEnter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                             event->text(), event->isAutoRepeat(), ushort(event->count()));
        typed([&] { QPlainTextEdit::keyPressEvent(&plainEnter); }, true);
        event->setAccepted(plainEnter.isAccepted());
        return;
    }
    // Undo and redo bring marks back with their own format.
    const bool history = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    typed([&] { QPlainTextEdit::keyPressEvent(event); }, !history);
}

void LyricEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Committed input-method text is typed text too and must not inherit a mark's format.
    typed([&] { QPlainTextEdit::inputMethodEvent(event); }, true);
}

QMimeData* LyricEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    // Marks copy as their originals and block breaks as CR LF.
    const QString text = lyricRange(cursor.selectionStart(), cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(text);
    // The private type holds the same text as UTF-8 for pasting into a lyric editor.
    data->setData(LyricMime, text.toUtf8());
    return data;
}

void LyricEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    QString text;
    if (source->hasFormat(LyricMime)) {
        text = QString::fromUtf8(source->data(LyricMime));
    } else if (source->hasText()) {
        // Text with any CR is taken as it is; only text with none has each LF turned into CR LF,
        // so a, LF, b becomes two lines.
        text = source->text();
        // Text from other programs usually breaks its lines with a bare LF.
        if (!text.contains(u'\r'))
            text.replace(u'\n', CrLf);
    } else {
        return;
    }
    // Pasted marks are the characters they stand for, also when the paste
    // came from a key press.
    const FlagScope notTyped(typing_, false);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertLyric(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
