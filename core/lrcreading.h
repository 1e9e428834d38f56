#pragma once

#include "core/tagtime.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Lines of an LRC text as other programs write them, turned line by line
// into the lines this suite writes: every time tag in the chosen form, one
// line for each of a line's tags, the offset applied, identification tags
// kept, and every other line with the default tag. LRC AutoCheck and
// lyrimport convert through it.
namespace lrc {

class LrcReading {
public:
    enum class EmptyLines {
        StayEmpty,     // the editor keeps an empty line empty
        GetDefaultTag, // lyrimport tags it "[00:00]"
    };

    // More tags than this at the start of one line are not read: the line
    // stays as it is written.
    static constexpr qsizetype MostTagsOnALine = 1000;
    // The most characters the copies of lines with several tags may add to
    // a text; a line that would go past it stays as it is written.
    static constexpr qsizetype MostCopiedCharacters = qsizetype{32} * 1024 * 1024;
    // How much of a bad tag the status message names.
    static constexpr qsizetype LongestNamedBadTag = 24;

    explicit LrcReading(TagPrecision written = TagPrecision::Seconds,
                        EmptyLines emptyLines = EmptyLines::StayEmpty)
        : written_{written}, emptyLines_{emptyLines}
    {
    }

    // Converts one line, given without its line break, and appends what it
    // becomes to out: no line at all (an offset), one line, or one line for
    // each of its tags, each followed by CR LF. From the first line with
    // several tags on, the lines are held back instead, to be put in time
    // order by finish().
    void convert(QStringView line, QString& out);

    // Appends the lines held back, in time order. A line without a time
    // tag of its own stays after the line it followed.
    void finish(QString& out);
    // The same, handed over piece by piece, so that the lines need not be
    // held twice.
    void finish(const std::function<void(QStringView)>& put);

    // Whether lines are being held back for finish().
    [[nodiscard]] bool holding() const { return holding_; }
    // The first bad tag met, as written (cut to LongestNamedBadTag
    // characters); empty when every tag could be read.
    [[nodiscard]] const QString& firstBadTag() const { return firstBadTag_; }

private:
    struct Timed {
        qsizetype from = 0; // where the tag stands in the line
        qsizetype length = 0;
        qint64 milliseconds = 0; // the offset applied
        bool keepAsWritten = false;
    };
    // A timed line and the lines without a time of their own that follow
    // it, as a stretch of heldText_; order keeps equal times in the order
    // they were written.
    struct HeldGroup {
        qint64 milliseconds = 0;
        qsizetype order = 0;
        qsizetype from = 0;
        qsizetype length = 0;
    };

    enum class LeadingTags { Read, TooMany };
    // The line's leading time tags into timed_, up to a bad one; wordsFrom
    // is where the words start.
    LeadingTags readLeadingTags(QStringView line, qsizetype& wordsFrom);
    void emitTimed(QStringView line, QStringView words, QString& out);
    // A line without a time of its own, with the default tag in front when
    // tagged is set.
    void emitUntimed(QStringView line, bool tagged, QString& out);
    void noteBadTag(QStringView tag);

    TagPrecision written_;
    EmptyLines emptyLines_;
    qint64 offset_ = 0;
    bool holding_ = false;
    QString firstBadTag_;
    QList<Timed> timed_;
    QString heldText_;
    QList<HeldGroup> held_;
    qsizetype copiedCharacters_ = 0;
};

} // namespace lrc
