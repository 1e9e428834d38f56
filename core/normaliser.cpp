#include "core/normaliser.h"

#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <algorithm>

namespace lrc {

namespace {

// Position (0-based) of the first CR LF at or after from, or -1.
qsizetype findCrLf(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    while (from < n) {
        const qsizetype cr = text.indexOf(Cr, from);
        if (cr < 0 || cr + 1 >= n)
            return -1;
        if (text[cr + 1] == Lf)
            return cr;
        from = cr + 1;
    }
    return -1;
}

bool isBreakChar(QChar c)
{
    return c == Cr || c == Lf;
}

} // namespace

void Normaliser::start(QString input, TagPrecision written)
{
    reading_ =
        LrcReading(written, variant_ == Variant::Importer ? LrcReading::EmptyLines::GetDefaultTag
                                                          : LrcReading::EmptyLines::StayEmpty);
    workCopy_ = std::move(input);
    normalisedText_.clear();
    // The result is about the input plus a tag per line; reserve once so
    // appending stays linear.
    normalisedText_.reserve(workCopy_.size() + workCopy_.size() / 4 + 16);
    linePos_ = 0;
    lastLineStart_ = 0;
    lastLineLength_ = 0;
    progress_ = Progress::Running;
}

void Normaliser::appendLine(QStringView piece)
{
    lastLineStart_ = normalisedText_.size();
    reading_.convert(piece, normalisedText_);
    // What the line became, without its last line break; nothing when it
    // was held back for ordering or dropped.
    lastLineLength_ = std::max<qsizetype>(normalisedText_.size() - lastLineStart_ - CrLf.size(), 0);
}

Normaliser::Progress Normaliser::step()
{
    if (progress_ != Progress::Running)
        return progress_;

    const bool firstLine = linePos_ == 0;
    const qsizetype from = firstLine ? 0 : linePos_ - 1;
    const qsizetype cr = findCrLf(workCopy_, from);
    if (cr < 0) {
        // No line break at all: nothing can be converted, and the text
        // stays as it is. After the last line break: the run is over.
        progress_ = firstLine ? Progress::Stalled : Progress::Finished;
        // The room reserved for tags that were not needed goes back: the
        // result may become the editor's text and live long.
        if (progress_ == Progress::Finished) {
            reading_.finish(normalisedText_);
            normalisedText_.squeeze();
        }
        return progress_;
    }

    const QStringView line = QStringView(workCopy_).sliced(from, cr - from);
    const bool stripBreaks = firstLine || (!line.isEmpty() && isBreakChar(line.back()));
    if (stripBreaks && (line.contains(Cr) || line.contains(Lf))) {
        QString piece;
        piece.reserve(line.size());
        for (const QChar c : line) {
            if (!isBreakChar(c))
                piece.append(c);
        }
        appendLine(piece);
    } else {
        appendLine(line);
    }
    linePos_ = cr + 2 + 1; // 1-based start of the next line
    return progress_;
}

void Normaliser::release()
{
    workCopy_ = QString();
    normalisedText_ = QString();
    reading_ = LrcReading(); // and the lines held for ordering
    lastLineStart_ = 0;
    lastLineLength_ = 0;
    if (progress_ == Progress::Running)
        progress_ = Progress::Finished;
}

Normaliser::Progress Normaliser::run(qsizetype maxLines)
{
    for (qsizetype i = 0; i < maxLines && progress_ == Progress::Running; ++i)
        step();
    return progress_;
}

} // namespace lrc
