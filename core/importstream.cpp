/*
 * Converts a lyric file's bytes into the suite's tagged lines as they arrive, chunk by chunk.
 * feed() first collects up to a UTF-8 mark's length of bytes in head_ to choose byte or UTF-16
 * mode, then passes each chunk to convertUnits. That function streams plain lines straight out
 * behind TagText and gathers bracket lines, or every line while reading_ holds, into line_ for
 * LrcReading. UTF-16 chunks are decoded into units_, converted into converted_ and written back in
 * their byte order, with an odd byte carried to the next feed. ByteOut and UnitOut give the
 * templates one set of output calls, and finish() must come last.
 */
#include "core/importstream.h"

#include "core/lyricrules.h"
#include "core/storedtext.h"
#include "core/tagtime.h"

#include <QtEndian>

namespace lrc {

namespace {

constexpr char TagText[] = "[00:00]";
constexpr char CrLfText[] = "\r\n";

// Where converted bytes go: straight into the output.
struct ByteOut {
    QByteArray& bytes;
    void put(const uchar* p, qsizetype n) { bytes.append(reinterpret_cast<const char*>(p), n); }
    void putHeld(const char16_t* p, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes.append(static_cast<char>(p[i])); // held bytes are below 256
    }
    template <qsizetype N> void putAscii(const char (&text)[N]) { bytes.append(text, N - 1); }
    // Converted lines of a byte file: each character stands for one byte.
    void putConverted(QStringView text)
    {
        // Characters of a byte line come from QLatin1String, so each value fits one byte, and the
        // tags added around them are ASCII.
        const qsizetype start = bytes.size();
        bytes.resize(start + text.size());
        char* to = bytes.data() + start;
        for (const QChar c : text)
            *to++ = static_cast<char>(c.unicode());
    }
};

// Where converted UTF-16 units go, before they are put in byte order.
struct UnitOut {
    std::u16string& units;
    void put(const char16_t* p, qsizetype n) { units.append(p, static_cast<size_t>(n)); }
    void putHeld(const char16_t* p, int n) { units.append(p, static_cast<size_t>(n)); }
    template <qsizetype N> void putAscii(const char (&text)[N])
    {
        for (qsizetype i = 0; i + 1 < N; ++i)
            units.push_back(static_cast<char16_t>(text[i]));
    }
    void putConverted(QStringView text)
    {
        units.append(QStringView(text).utf16(), size_t(text.size()));
    }
};

// A line's units as characters: a byte as the character of its value.
void appendUnits(QString& line, const uchar* p, qsizetype n)
{
    line.append(QLatin1String(reinterpret_cast<const char*>(p), n));
}
void appendUnits(QString& line, const char16_t* p, qsizetype n)
{
    line.append(QStringView(p, n));
}

bool isPrefixOfMark(QByteArrayView head)
{
    return Utf8Bom.startsWith(head) || Utf16LeBom.startsWith(head) || Utf16BeBom.startsWith(head);
}

} // namespace

template <typename Out> void ImportStream::endLine(Out& out)
{
    // A gathered line goes through reading_ whole. A streamed line already has its tag and text
    // out, so it only needs its CR LF. A line with nothing in it gets TagText, as GetDefaultTag
    // gives inside reading_.
    if (gathering_ || reading_.holding()) {
        convertedLine_.resize(0);
        reading_.convert(line_, convertedLine_);
        out.putConverted(convertedLine_);
        line_.resize(0);
        anyLine_ = anyLine_ || !convertedLine_.isEmpty();
    } else if (lineStarted_) {
        out.putAscii(CrLfText);
        anyLine_ = true;
    } else {
        out.putAscii(TagText); // an empty line
        out.putAscii(CrLfText);
        anyLine_ = true;
    }
    lineStarted_ = false;
    gathering_ = false;
}

template <typename Unit, typename Out>
void ImportStream::convertUnits(const Unit* p, qsizetype n, Out& out)
{
    qsizetype i = 0;
    while (i < n) {
        // afterCr_ survives between feeds, so "a\r" followed by "\nb" counts as one break, not
        // two.
        if (afterCr_) {
            afterCr_ = false;
            if (p[i] == u'\n') {
                ++i;
                continue;
            }
        }
        if (!lineStarted_) {
            const Unit u = p[i];
            if (u == u'\r' || u == u'\n') {
                endLine(out);
                afterCr_ = u == u'\r';
                ++i;
                continue;
            }
            // Only a line that starts with a bracket can carry a tag.
            lineStarted_ = true;
            // While reading_ holds, every line must reach it so that it joins the held groups.
            gathering_ = reading_.holding() || u == u'[';
            if (!gathering_)
                out.putAscii(TagText);
        }
        // A line cut by the chunk's end stays open: lineStarted_ remains set, and the next feed
        // continues it without a second tag.
        qsizetype end = i;
        while (end < n && p[end] != u'\r' && p[end] != u'\n')
            ++end;
        if (gathering_) {
            appendUnits(line_, p + i, end - i);
        } else {
            out.put(p + i, end - i);
        }
        if (end == n)
            return;
        endLine(out);
        afterCr_ = p[end] == u'\r';
        i = end + 1;
    }
}

void ImportStream::detect(bool atEnd, QByteArray& out)
{
    // Waits while fewer than three bytes have come and they could still begin a mark; at the end
    // it decides on what it has.
    if (!atEnd && head_.size() < Utf8Bom.size() && isPrefixOfMark(head_))
        return; // a mark may still be coming
    // An odd known size rules out UTF-16, so a 5-byte file starting with the UTF-16 LE mark is
    // read as bytes.
    const bool evenSize = knownSize_ < 0 || knownSize_ % 2 == 0;
    QByteArrayView rest = head_;
    if (evenSize && head_.startsWith(Utf16LeBom)) {
        mode_ = Mode::Utf16Le;
    } else if (evenSize && head_.startsWith(Utf16BeBom)) {
        mode_ = Mode::Utf16Be;
    } else {
        mode_ = Mode::Bytes;
        if (head_.startsWith(Utf8Bom)) {
            out.append(Utf8Bom);
            rest = rest.sliced(Utf8Bom.size());
        }
    }
    // The UTF-16 mark's two bytes are written back as they stand, ahead of the converted text.
    if (mode_ != Mode::Bytes) {
        out.append(rest.first(2));
        rest = rest.sliced(2);
    }
    // rest views head_, so it is copied before head_ is cleared and re-fed in the chosen mode.
    const QByteArray held = rest.toByteArray();
    head_.clear();
    feed(held, out);
}

void ImportStream::feed(QByteArrayView bytes, QByteArray& out)
{
    switch (mode_) {
    case Mode::Detect: {
        // Only the bytes still missing from the mark's length go to head_; the rest is fed again
        // once the mode is set.
        const qsizetype take = std::min(bytes.size(), Utf8Bom.size() - head_.size());
        head_.append(bytes.first(take));
        if (head_.size() < Utf8Bom.size() && isPrefixOfMark(head_))
            return;
        detect(false, out);
        feed(bytes.sliced(take), out);
        return;
    }
    case Mode::Bytes: {
        ByteOut sink{out};
        convertUnits(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), sink);
        return;
    }
    case Mode::Utf16Le:
    case Mode::Utf16Be:
        feedUtf16(bytes, out);
        return;
    }
}

void ImportStream::feedUtf16(QByteArrayView bytes, QByteArray& out)
{
    if (bytes.isEmpty())
        return;
    const bool little = mode_ == Mode::Utf16Le;
    units_.clear();
    qsizetype i = 0;
    // The byte carried from the last feed and this chunk's first byte make one unit, e.g.
    // little-endian 0x41 then 0x00 gives 0x0041.
    if (carriedByte_ >= 0) {
        const auto next = static_cast<uchar>(bytes[0]);
        const auto first = static_cast<uchar>(carriedByte_);
        units_.push_back(little ? char16_t(first | next << 8) : char16_t(first << 8 | next));
        carriedByte_ = -1;
        i = 1;
    }
    const qsizetype whole = (bytes.size() - i) / 2;
    const size_t start = units_.size();
    units_.resize(start + static_cast<size_t>(whole));
    if (whole > 0 && little)
        qFromLittleEndian<char16_t>(bytes.data() + i, whole, units_.data() + start);
    else if (whole > 0)
        qFromBigEndian<char16_t>(bytes.data() + i, whole, units_.data() + start);
    // An odd byte left over waits for its partner in the next feed.
    if ((bytes.size() - i) % 2 != 0)
        carriedByte_ = static_cast<uchar>(bytes.back());

    converted_.clear();
    UnitOut sink{converted_};
    convertUnits(units_.data(), static_cast<qsizetype>(units_.size()), sink);
    appendUtf16(converted_, little ? TextEncoding::Utf16Le : TextEncoding::Utf16Be, out);
}

template <typename Out> void ImportStream::endText(Out& out)
{
    // A last line without a break still ends here; then reading_ hands over its held lines in time
    // order.
    if (lineStarted_)
        endLine(out);
    reading_.finish([&](QStringView piece) {
        out.putConverted(piece);
        anyLine_ = anyLine_ || !piece.isEmpty();
    });
    if (!anyLine_)
        out.putAscii(CrLfText);
}

bool ImportStream::finish(QByteArray& out)
{
    if (mode_ == Mode::Detect)
        detect(true, out);
    // A carried byte means the file stopped in the middle of a code unit.
    if (carriedByte_ >= 0)
        return false;
    if (mode_ == Mode::Bytes) {
        ByteOut sink{out};
        endText(sink);
        return true;
    }
    converted_.clear();
    UnitOut sink{converted_};
    endText(sink);
    appendUtf16(converted_, mode_ == Mode::Utf16Le ? TextEncoding::Utf16Le : TextEncoding::Utf16Be,
                out);
    return true;
}

} // namespace lrc
