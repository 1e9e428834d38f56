#pragma once

#include "core/lrcreading.h"

#include <QByteArray>
#include <QByteArrayView>

#include <string>

namespace lrc {

// lyrimport's conversion on a file's bytes as they arrive. A line that
// starts with a bracket is read whole and converted by LrcReading; every
// other line streams through with the default tag in front, so memory
// grows neither with the file nor with its longest plain line. Once a
// line with several tags has been met, the lines are held until the end to
// be put in time order. It gives the same bytes as reading the whole file
// (decodeStoredText), converting its text (importText) and writing the
// result back in the file's encoding with exactly one final CR LF.
//
// Line breaks and time tags are ASCII, so a Windows-1252 or UTF-8 file is
// converted byte by byte without being decoded, and a UTF-16 file code unit
// by code unit; a byte-order mark is written back in front.
class ImportStream {
public:
    // knownSize: the file's size, or -1 when it cannot be known (a pipe).
    // A file with a UTF-16 mark is UTF-16 only when its size is even; with
    // no size known it is taken as UTF-16, and finish() then fails if it
    // ends in half a code unit.
    // written: time tags in whole seconds or in hundredths.
    explicit ImportStream(qint64 knownSize = -1, TagPrecision written = TagPrecision::Seconds)
        : knownSize_{knownSize}, reading_{written, LrcReading::EmptyLines::GetDefaultTag}
    {
    }

    // Converts the next bytes of the file and appends the result to out.
    void feed(QByteArrayView bytes, QByteArray& out);

    // The end of the file: appends the last line, or for a file without
    // any line the lone CR LF of an empty lyric file. False when a UTF-16
    // file ends in the middle of a code unit; out is then incomplete.
    [[nodiscard]] bool finish(QByteArray& out);

    // The first tag that could not be read, as written; empty when none.
    // Of a byte file, each character stands for one byte.
    [[nodiscard]] const QString& firstBadTag() const { return reading_.firstBadTag(); }
    // The file turned out to be UTF-16: its characters are characters.
    [[nodiscard]] bool readsUtf16() const
    {
        return mode_ == Mode::Utf16Le || mode_ == Mode::Utf16Be;
    }

private:
    enum class Mode { Detect, Bytes, Utf16Le, Utf16Be };

    void detect(bool atEnd, QByteArray& out);
    void feedUtf16(QByteArrayView bytes, QByteArray& out);
    template <typename Unit, typename Out> void convertUnits(const Unit* p, qsizetype n, Out& out);
    template <typename Out> void endLine(Out& out);
    // The last line, or the CR LF of a file without any.
    template <typename Out> void endText(Out& out);

    qint64 knownSize_;
    Mode mode_ = Mode::Detect;
    QByteArray head_; // the first bytes, until the mark (or its absence) is known

    // The line under way: a line that starts with "[" (or any line, while
    // lines are held for ordering) is gathered in line_ and read whole.
    LrcReading reading_;
    bool lineStarted_ = false;
    bool gathering_ = false;
    QString line_;
    QString convertedLine_;
    bool afterCr_ = false; // the last unit was a CR: a LF next is part of its break
    bool anyLine_ = false; // some line written

    // UTF-16 only: a byte carried over to the next feed, and work buffers
    // kept between feeds.
    int carriedByte_ = -1;
    std::u16string units_;
    std::u16string converted_;
};

} // namespace lrc
