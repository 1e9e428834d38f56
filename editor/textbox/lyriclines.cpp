/*
 * Keeps the lyric document's line ranges and tag times, read lazily: a non-empty change of the
 * document clears both flags, the next query rebuilds the ranges through
 * lyricdocument::lineRanges, and times() parses each line's leading characters once per rebuild.
 */
#include "editor/textbox/lyriclines.h"

#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

LyricLines::LyricLines(QTextDocument& document, QObject* parent)
    : QObject{parent}, document_{document}
{
    // A change that removes and adds nothing, such as a format change, keeps the cached lines.
    connect(&document_, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed != 0 || added != 0)
            invalidate();
    });
}

void LyricLines::invalidate()
{
    linesRead_ = false;
    timesRead_ = false;
}

void LyricLines::refresh()
{
    if (linesRead_)
        return;
    ranges_ = lyricdocument::lineRanges(document_);
    linesRead_ = true;
}

int LyricLines::count()
{
    refresh();
    return int(ranges_.size());
}

lyricdocument::Range LyricLines::range(int line)
{
    refresh();
    return ranges_.value(line);
}

QString LyricLines::text(int line)
{
    const lyricdocument::Range r = range(line);
    return lyricdocument::read(document_, r.from, r.to);
}

const QList<std::optional<qint64>>& LyricLines::times()
{
    refresh();
    if (timesRead_)
        return times_;
    times_.clear();
    times_.reserve(ranges_.size());
    // A tag is plain characters at the start of its line: the line's first
    // characters in the document are enough to read it.
    // Each paragraph's text is taken once, for all the lines it holds.
    QTextBlock block = document_.begin();
    QString text = block.text();
    for (const lyricdocument::Range& r : std::as_const(ranges_)) {
        // Ranges come in document order, so the paragraph only moves forward, and a paragraph
        // holding several lines is read once.
        if (block.position() + block.length() <= r.from) {
            while (block.isValid() && block.position() + block.length() <= r.from)
                block = block.next();
            text = block.text();
        }
        const QStringView head = QStringView(text).mid(r.from - block.position(), lrc::LongestTag);
        const std::optional<lrc::TagTime> time = lrc::parseTag(head);
        times_.append(time ? std::optional<qint64>(time->milliseconds) : std::nullopt);
    }
    timesRead_ = true;
    return times_;
}

int LyricLines::lineAt(int position)
{
    refresh();
    const auto after =
        std::upper_bound(ranges_.cbegin(), ranges_.cend(), position,
                         [](int p, const lyricdocument::Range& r) { return p < r.from; });
    return std::max(0, int(after - ranges_.cbegin()) - 1);
}
