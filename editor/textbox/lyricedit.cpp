/*
 * A plain text edit that keeps a lyric text in the document layout of lyricdocument and returns it
 * exactly through lyricText, which reads the document once and caches the result until an edit not
 * made by the program clears it. setLyricText empties the document and writes the new text through
 * a Writer, all at once or in slices run by loadTimer_, keeping the box read-only between slices
 * and reporting per cent done with loadProgress. replaceLyricText writes a small text as one
 * undoable edit instead. Keys, input-method events and undo pass through typed, which records the
 * range an edit added and then turns it into plain typing. Copy and paste use a format of their
 * own, and the mouse and paint handlers deal with rows and grouped lines.
 */
#include "editor/textbox/lyricedit.h"

#include "core/slice.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <cstring>
#include <utility>

namespace {

// Clipboard format carrying the lyric text unchanged between editors: its
// UTF-16 code units in the machine's byte order, so every text, a leading
// byte-order mark included, comes back as it went.
const QString LyricMime = QStringLiteral("application/x-songlade-lyric-utf16");
const QString CrLf = QStringLiteral("\r\n");
// Drawn after a row that the next row continues.
const QString ContinuedMark = QStringLiteral("\u21AA");
// A slice of a large text: pieces of this many characters until the time
// is spent, so that the window paints between two slices.
constexpr lrc::SlicePace FillPace{1 << 14, 8};

// Views the string's UTF-16 storage as raw bytes, two per character: a text of 3 characters gives
// 6 bytes.
QByteArray lyricBytes(const QString& text)
{
    return {reinterpret_cast<const char*>(text.constData()),
            text.size() * qsizetype(sizeof(QChar))};
}

// The division drops an odd last byte, so 7 bytes give 3 characters; an empty result returns
// before memcpy touches its storage.
QString lyricFromBytes(const QByteArray& bytes)
{
    QString text(bytes.size() / qsizetype(sizeof(QChar)), Qt::Uninitialized);
    if (text.isEmpty())
        return text;
    std::memcpy(text.data(), bytes.constData(), size_t(text.size()) * sizeof(QChar));
    return text;
}

// Swaps a flag for the length of a scope.
class FlagScope {
public:
    // The old value is restored when the scope ends, so nested scopes unwind in order; copying is
    // deleted so that no flag is restored twice.
    FlagScope(bool& flag, bool value) : flag_{flag}, old_{std::exchange(flag, value)} {}
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace

// A text on its way into the document.
struct LyricEdit::Load {
    // end is where the writer starts; setLyricText passes the start of the just-cleared document.
    Load(QString loadedText, const QTextCursor& end, bool grouped, bool readOnlyBefore)
        : text{std::move(loadedText)}, writer{end, grouped}, wasReadOnly{readOnlyBefore}
    {
    }

    QString text;
    // Always a safeEnd boundary, so no slice ends between a CR and its LF or inside a surrogate
    // pair.
    qsizetype done = 0; // characters of text in the document
    lyricdocument::Writer writer;
    bool wasReadOnly;
    // Set only after the first, synchronous slice leaves text over; it decides whether read-only
    // must be restored and progress reported.
    bool sliced = false; // takes more than one turn
};

// No wrapping: the Writer breaks long lines into rows itself. Every document change is watched, so
// edits by the user clear the cache.
LyricEdit::LyricEdit(platform::Timers& timers, QWidget* parent)
    : QPlainTextEdit(parent), loadTimer_{timers, 0, [this] { loadSlice(); }}
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(document(), &QTextDocument::contentsChange, this, &LyricEdit::onContentsChange);
}

LyricEdit::~LyricEdit() = default;

bool LyricEdit::isEmpty() const
{
    // While a load runs, some text is always still waiting, so the box is not empty.
    if (cacheValid_)
        return cache_.isEmpty();
    if (load_)
        return false;
    // A few row breaks with nothing around them are no text either.
    const int characters = document()->characterCount();
    // One character is only the final paragraph mark; above 64 characters the text is taken as
    // non-empty without reading it.
    return characters <= 1 || (characters <= 64 && lyricText().isEmpty());
}

bool LyricEdit::isLoading() const
{
    return load_ != nullptr;
}

QString LyricEdit::lyricText() const
{
    if (!cacheValid_) {
        // The range stops before the final paragraph mark, and the part of a load not yet written
        // is appended, so the result is always the whole text.
        cache_ = lyricdocument::read(*document(), 0, document()->characterCount() - 1);
        if (load_)
            cache_.append(QStringView(load_->text).sliced(load_->done));
        cacheValid_ = true;
    }
    return cache_;
}

void LyricEdit::setLyricText(const QString& text)
{
    if (load_ && load_->sliced)
        setReadOnly(load_->wasReadOnly); // a text still going in is dropped
    const bool wasReadOnly = isReadOnly();
    loadTimer_.stop();
    load_.reset();
    {
        const FlagScope quiet(programmatic_, true);
        QTextDocument* doc = document();
        // The document keeps no history of a replaced text, and none of
        // the text going in.
        doc->setUndoRedoEnabled(false);
        doc->clear();
        // For example, a text of 65536 characters or more is written grouped.
        grouped_ = text.size() >= lyricdocument::GroupFrom;
        rows_ = false;
        load_ = std::make_unique<Load>(text, QTextCursor(doc), grouped_, wasReadOnly);
    }
    cache_ = text;
    cacheValid_ = true;
    // A text no longer than LoadSlice goes in whole here and endLoad runs before the return.
    // sliced is still false at that point, so no progress is reported and read-only is left alone.
    loadSlice();
    setTextCursor(QTextCursor(document()));
    if (load_) {
        load_->sliced = true;
        setReadOnly(true);
        loadTimer_.start();
        emit loadProgress(int(load_->done * 100 / load_->text.size()));
    }
    emit lyricTextChanged();
}

void LyricEdit::replaceLyricText(const QString& text)
{
    // Longer texts go in grouped and in slices, without a history: taking
    // AutoCheck back is not offered for them.
    const bool small = text.size() < lyricdocument::GroupFrom;
    // A replacement also goes without history when a load is running, the document is grouped, or
    // undo is off, which a load turns off until it ends.
    if (!small || load_ || grouped_ || !document()->isUndoRedoEnabled()) {
        setLyricText(text);
        return;
    }
    {
        const FlagScope quiet(programmatic_, true);
        QTextCursor cursor(document());
        // One edit block, so one undo brings the previous text back.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        lyricdocument::Writer writer(cursor, false);
        writer.write(text);
        cursor.endEditBlock();
        // Assigned, not or-ed: the whole document was replaced.
        rows_ = writer.wroteRows();
    }
    cache_ = text;
    cacheValid_ = true;
    setTextCursor(QTextCursor(document()));
    emit lyricTextChanged();
}

void LyricEdit::loadSlice()
{
    if (!load_)
        return;
    Load& load = *load_;
    {
        const FlagScope quiet(programmatic_, true);
        const QStringView text = load.text;
        // Writes up to about length characters from done and returns true once the text is written
        // to its end.
        const auto writePiece = [&](qsizetype length) {
            const qsizetype end = lyricdocument::Writer::safeEnd(text, load.done, length);
            load.writer.write(text.sliced(load.done, end - load.done));
            load.done = end;
            return end == text.size();
        };
        // A slice is over when its time is spent, or after LoadSlice
        // characters, so that a text longer than that always takes more
        // than one.
        const qsizetype sliceEnd = load.done + LoadSlice;
        QTextCursor batch(document());
        // The slice's writes form one edit.
        batch.beginEditBlock();
        if (text.size() <= LoadSlice)
            writePiece(LoadSlice);
        else
            (void)lrc::runSlice(FillPace, writePiece,
                                [&](bool all) { return all || load.done >= sliceEnd; });
        batch.endEditBlock();
        // rows_ only ever turns on during a load, since the document was cleared first.
        rows_ = rows_ || load.writer.wroteRows();
    }
    if (load.done < load.text.size()) {
        // For example, 40000 of 100000 characters written reports 40.
        if (load.sliced)
            emit loadProgress(int(load.done * 100 / load.text.size()));
        return;
    }
    endLoad();
}

void LyricEdit::endLoad()
{
    // Read before load_ is reset. The 100 emitted after it makes the progress bar empty again.
    const bool sliced = load_->sliced;
    loadTimer_.stop();
    if (sliced)
        setReadOnly(load_->wasReadOnly);
    load_.reset();
    // History starts at the loaded text.
    document()->setUndoRedoEnabled(true);
    if (sliced)
        emit loadProgress(100);
}

void LyricEdit::finishLoading()
{
    // Writes the rest without waiting for the timer; endLoad resets load_ and ends the loop.
    while (load_)
        loadSlice();
}

void LyricEdit::invalidateCache()
{
    cacheValid_ = false;
    cache_.clear();
}

void LyricEdit::onContentsChange(int position, int removed, int added)
{
    // The program's own writes set the cache themselves. A change that only touches formats adds
    // and removes nothing and leaves the text as it was.
    if (programmatic_ || (removed == 0 && added == 0))
        return;
    // Only the last range added during one typed call is kept.
    if (typing_ && added > 0) {
        typedFrom_ = position;
        typedTo_ = position + added;
    }
    invalidateCache();
    emit lyricTextChanged();
}

void LyricEdit::typed(const std::function<void()>& handle, bool resetsFormat)
{
    typedFrom_ = typedTo_ = -1;
    {
        const FlagScope typing(typing_, resetsFormat);
        handle();
    }
    if (typedTo_ > typedFrom_) {
        const FlagScope quiet(programmatic_, true);
        lyricdocument::plainTyping(*document(), typedFrom_, typedTo_);
        invalidateCache();
    }
    typedFrom_ = typedTo_ = -1;
}

bool LyricEdit::deleteAcrossRows(bool forward)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return false;
    const lyricdocument::Range range =
        lyricdocument::deletionAcrossRows(*document(), cursor.position(), forward);
    // An empty range leaves the key to the default handling.
    if (range.from == range.to)
        return false;
    cursor.setPosition(range.from);
    cursor.setPosition(range.to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void LyricEdit::keyPressEvent(QKeyEvent* event)
{
    // Every kind of Enter is a line break: Shift+Enter would otherwise put
    // a line separator inside the line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ShiftModifier)) {
        // The same key without Shift, so the default handler inserts a paragraph break.
        QKeyEvent plainEnter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                             event->text(), event->isAutoRepeat(), ushort(event->count()));
        typed([&] { QPlainTextEdit::keyPressEvent(&plainEnter); }, true);
        event->setAccepted(plainEnter.isAccepted());
        return;
    }
    // Next to a row break, Backspace and Delete take a character of the
    // text, not the break, which is none.
    if (!isReadOnly()) {
        const bool backspace =
            event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
        const bool del = event->matches(QKeySequence::Delete);
        if ((backspace || del) && deleteAcrossRows(del)) {
            event->accept();
            return;
        }
    }
    // Undo and redo bring marks back with their own format.
    const bool undo = event->matches(QKeySequence::Undo);
    if (undo || event->matches(QKeySequence::Redo)) {
        if (!isReadOnly())
            typed([&] { moveHistory(!undo); }, false);
        // Accepted even when read-only, so the default handler never undoes by itself.
        event->accept();
        return;
    }
    typed([&] { QPlainTextEdit::keyPressEvent(event); }, true);
}

void LyricEdit::moveHistory(bool redo)
{
    emit historyMoving(redo);
    if (redo)
        QPlainTextEdit::redo();
    else
        QPlainTextEdit::undo();
    emit historyMoved();
}

void LyricEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    sinceDoubleClick_.start();
    doubleClickAt_ = event->position();
}

void LyricEdit::mousePressEvent(QMouseEvent* event)
{
    // A third press counts as a triple click when it comes within the double-click interval of the
    // last double click and less than the drag distance away from it.
    const bool triple = event->button() == Qt::LeftButton && sinceDoubleClick_.isValid()
                        && sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval()
                        && (event->position() - doubleClickAt_).manhattanLength()
                               < QApplication::startDragDistance();
    sinceDoubleClick_.invalidate();
    QPlainTextEdit::mousePressEvent(event);
    // Without groups or rows each line is its own paragraph, and the default selection already
    // covers it.
    if (!triple || !(grouped_ || rows_))
        return;
    const lyricdocument::Range line = lyricdocument::lineAround(
        *document(), cursorForPosition(event->position().toPoint()).position());
    QTextCursor cursor = textCursor();
    cursor.setPosition(line.from);
    cursor.setPosition(line.to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void LyricEdit::inputMethodEvent(QInputMethodEvent* event)
{
    typed([&] { QPlainTextEdit::inputMethodEvent(event); }, true);
}

void LyricEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // Only a width change is handled; then the counts the Writer set for paragraphs not yet laid
    // out are set again.
    if (grouped_ && event->oldSize().width() != event->size().width())
        restoreLineCounts();
}

void LyricEdit::restoreLineCounts()
{
    QTextDocument* doc = document();
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 0)
            continue; // laid out: its count is right
        // A paragraph with 3 separators is counted as 4 lines.
        const int lines = int(block.text().count(QChar::LineSeparator)) + 1;
        if (lines > 1)
            block.setLineCount(lines);
    }
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // Tells the scroll bar the size that results from the restored counts.
    emit layout->documentSizeChanged(layout->documentSize());
}

void LyricEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!rows_)
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(0x90, 0x90, 0x90));
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        // Blocks come in order down the page, so the first one below the viewport ends the loop.
        if (box.top() > viewport()->height())
            break;
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0 || !lyricdocument::continuesRow(block.next()))
            continue;
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        // The mark goes 2 pixels after the last line's text, on its baseline.
        painter.drawText(QPointF(box.left() + last.x() + last.naturalTextWidth() + 2,
                                 box.top() + last.y() + last.ascent()),
                         ContinuedMark);
    }
}

void LyricEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // The menu's Undo and Redo take the same way as the keys.
    for (QAction* action : menu->actions()) {
        const bool undo = action->objectName() == u"edit-undo";
        if (undo || action->objectName() == u"edit-redo") {
            // The standard slots are removed so that undo and redo do not run twice.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, undo] { moveHistory(!undo); });
        }
    }
    if (!menuExtras_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(menuExtras_);
    }
    // The menu is deleted once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

qreal LyricEdit::rowTop(const QTextBlock& block, int position) const
{
    const QTextLayout* layout = block.layout();
    // A block not yet laid out counts as row 0, and an unknown line number of -1 is clamped to 0.
    // Rows are taken as one font line spacing each.
    const int row =
        layout && layout->lineCount() > 0
            ? std::max(0, layout->lineForTextPosition(position - block.position()).lineNumber())
            : 0;
    return blockBoundingGeometry(block).translated(contentOffset()).top()
           + row * fontMetrics().lineSpacing();
}

bool LyricEdit::showsPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return false;
    const qreal top = rowTop(block, position);
    // True only when the whole row lies inside the viewport.
    return top >= 0 && top + fontMetrics().lineSpacing() <= viewport()->height();
}

void LyricEdit::showPosition(int position)
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid() || showsPosition(position))
        return;
    const qreal lineHeight = fontMetrics().lineSpacing();
    const int row = int(
        (rowTop(block, position) - blockBoundingGeometry(block).translated(contentOffset()).top())
        / lineHeight);
    const int visibleLines = std::max(1, int(viewport()->height() / lineHeight));
    verticalScrollBar()->setValue(std::max(0, block.firstLineNumber() + row - visibleLines / 3));
}

QMimeData* LyricEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    // read returns the original characters and CR LF breaks, not the marks or row breaks.
    const QString text =
        lyricdocument::read(*document(), cursor.selectionStart(), cursor.selectionEnd());
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setData(LyricMime, lyricBytes(text));
    return mime;
}

void LyricEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    QString text;
    if (source->hasFormat(LyricMime)) {
        text = lyricFromBytes(source->data(LyricMime));
    } else if (source->hasText()) {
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
    // Grouping depends on the pasted text's size alone. grouped_ and rows_ only turn on, since
    // other parts of the document stay as they were.
    const bool grouped = text.size() >= lyricdocument::GroupFrom;
    lyricdocument::Writer writer(cursor, grouped);
    writer.write(text);
    cursor.endEditBlock();
    grouped_ = grouped_ || grouped;
    rows_ = rows_ || writer.wroteRows();
    // The writer's cursor stands after the pasted text.
    setTextCursor(writer.cursor());
    ensureCursorVisible();
}
