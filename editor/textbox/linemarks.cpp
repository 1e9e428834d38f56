#include "editor/textbox/linemarks.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Pale enough for the text to read as it does everywhere else.
const QColor SungColour(0xff, 0xf0, 0xa8); // the line playing: pale yellow
const QColor SyncColour(0xc8, 0xe0, 0xff); // the line to stamp: pale blue
const QColor BothColour(0xc8, 0xf0, 0xc0); // the line to stamp is playing: pale green

} // namespace

void LineMarks::setSungLine(std::optional<lyricdocument::Range> line)
{
    sung_ = line;
    show();
}

void LineMarks::setSyncLine(std::optional<lyricdocument::Range> line)
{
    sync_ = line;
    show();
}

void LineMarks::show()
{
    QList<QTextEdit::ExtraSelection> marks;
    const auto mark = [&](const lyricdocument::Range& line, const QColor& colour) {
        QTextEdit::ExtraSelection selection;
        // A cursor without a selection marks the whole width of its row.
        selection.cursor = QTextCursor(textBox_.document());
        selection.cursor.setPosition(line.from);
        selection.format.setBackground(colour);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(selection);
    };
    const bool both = sung_ && sync_ && sung_->from == sync_->from;
    if (sung_ && !both)
        mark(*sung_, SungColour);
    if (sync_)
        mark(*sync_, both ? BothColour : SyncColour);
    textBox_.setExtraSelections(marks);
}
