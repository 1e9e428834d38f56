#include "core/lrcreading.h"

#include "core/lrcforms.h"
#include "core/lyricrules.h"

#include <algorithm>

namespace lrc {

namespace {

// The latest time a tag can be written with: "[99:59.99]" or "[99:59]".
constexpr qint64 LatestWrittenMilliseconds = LatestTagMilliseconds + 999;

bool isOffsetKey(QStringView key)
{
    return key.compare(u"offset", Qt::CaseInsensitive) == 0;
}

} // namespace

void LrcReading::noteBadTag(QStringView tag)
{
    if (firstBadTag_.isEmpty())
        firstBadTag_ = tag.first(std::min(tag.size(), LongestNamedBadTag)).toString();
}

LrcReading::LeadingTags LrcReading::readLeadingTags(QStringView line, qsizetype& wordsFrom)
{
    timed_.clear();
    qsizetype pos = 0;
    while (pos < line.size() && line[pos] == u'[') {
        const QStringView rest = line.sliced(pos);
        const TimeTagReading reading = readTimeTag(rest);
        if (reading.kind == TimeTagReading::Kind::None)
            break;
        if (timed_.size() == MostTagsOnALine) {
            noteBadTag(rest.first(reading.length));
            return LeadingTags::TooMany;
        }
        const qint64 milliseconds = std::max<qint64>(reading.milliseconds - offset_, 0);
        const bool keep = offset_ == 0 && reading.writtenForm
                          && (written_ == TagPrecision::Hundredths || !reading.hundredthsForm);
        // A time past the last one a tag can be written with is bad, unless
        // the tag stays as it is written: "[99:99]" is a tag as it always was.
        if (reading.kind == TimeTagReading::Kind::Bad
            || (!keep && milliseconds > LatestWrittenMilliseconds)) {
            // The bad tag and what follows it are the line's words.
            noteBadTag(rest.first(reading.length));
            break;
        }
        timed_.append({pos, reading.length, milliseconds, keep});
        pos += reading.length;
    }
    wordsFrom = pos;
    return LeadingTags::Read;
}

void LrcReading::emitUntimed(QStringView line, bool tagged, QString& out)
{
    QString& target = holding_ && joinGroup_ >= 0 ? held_[joinGroup_].lines : out;
    if (tagged)
        target.append(DefaultTag);
    target.append(line);
    target.append(CrLf);
}

void LrcReading::emitTimed(QStringView line, QStringView words)
{
    const bool hundredths = written_ == TagPrecision::Hundredths;
    const QString stripped =
        !hundredths && holdsWordTags(words) ? withoutWordTags(words) : QString();
    const QStringView shown = stripped.isNull() ? words : QStringView(stripped);
    if (timed_.size() > 1)
        holding_ = true;
    bool first = true;
    for (const Timed& tag : std::as_const(timed_)) {
        if (holding_) {
            held_.append(HeldGroup{tag.milliseconds, QString()});
            if (first)
                joinGroup_ = held_.size() - 1;
        }
        QString& target = holding_ ? held_.back().lines : *out_;
        if (tag.keepAsWritten)
            target.append(line.sliced(tag.from, tag.length));
        else
            target.append(formatTag({tag.milliseconds, written_}));
        target.append(shown).append(CrLf);
        first = false;
    }
}

void LrcReading::convert(QStringView line, QString& out)
{
    out_ = &out;
    if (line.isEmpty()) {
        emitUntimed(line, emptyLines_ == EmptyLines::GetDefaultTag, out);
        return;
    }
    if (line[0] != u'[') {
        emitUntimed(line, true, out);
        return;
    }
    if (const std::optional<IdTag> id = idTagOf(line)) {
        if (isOffsetKey(id->key)) {
            if (const std::optional<qint64> offset = offsetValue(id->value)) {
                offset_ = *offset; // the times now carry it: the line goes
                return;
            }
            noteBadTag(line);
        }
        emitUntimed(line, false, out);
        return;
    }
    qsizetype wordsFrom = 0;
    if (readLeadingTags(line, wordsFrom) == LeadingTags::TooMany) {
        emitUntimed(line, false, out); // kept as it is written
        return;
    }
    if (timed_.isEmpty()) {
        emitUntimed(line, true, out);
        return;
    }
    emitTimed(line, line.sliced(wordsFrom));
}

void LrcReading::finish(QString& out)
{
    std::stable_sort(held_.begin(), held_.end(), [](const HeldGroup& a, const HeldGroup& b) {
        return a.milliseconds < b.milliseconds;
    });
    for (const HeldGroup& group : std::as_const(held_))
        out.append(group.lines);
    held_.clear();
    held_.squeeze();
    holding_ = false;
    joinGroup_ = -1;
}

} // namespace lrc
