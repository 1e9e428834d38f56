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
    if (!firstBadTag_.isEmpty())
        return;
    qsizetype cut = std::min(tag.size(), LongestNamedBadTag);
    // A file read byte by byte has a character of many bytes: the name
    // ends before it rather than inside it.
    const auto continuesCharacter = [](QChar c) { return c >= u'\x80' && c < u'\xC0'; };
    if (cut < tag.size()) {
        while (cut > 0 && continuesCharacter(tag[cut]))
            --cut;
    }
    firstBadTag_ = tag.first(cut).toString();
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
    // While lines are held, the last group is the first copy of the last
    // timed line: the line joins it.
    QString& target = holding_ ? heldText_ : out;
    const qsizetype before = target.size();
    if (tagged)
        target.append(DefaultTag);
    target.append(line);
    target.append(CrLf);
    if (holding_)
        held_.back().length += target.size() - before;
}

void LrcReading::emitTimed(QStringView line, QStringView words, QString& out)
{
    const bool hundredths = written_ == TagPrecision::Hundredths;
    // Word tags go in whole seconds; in hundredths they stay, written as
    // the line's own tags are ("[MM:SS.xx]", which Recognize Text reads)
    // and moved by the offset like them.
    QString rewritten;
    if (holdsWordTags(words))
        rewritten = hundredths ? withWordTagsMoved(words, offset_) : withoutWordTags(words);
    const QStringView shown = rewritten.isNull() ? words : QStringView(rewritten);
    if (timed_.size() > 1)
        holding_ = true;
    const auto write = [&](const Timed& tag, QString& target) {
        if (tag.keepAsWritten)
            target.append(line.sliced(tag.from, tag.length));
        else
            target.append(formatTag({tag.milliseconds, written_}));
        target.append(shown).append(CrLf);
    };
    if (!holding_) {
        write(timed_.front(), out);
        return;
    }
    // The first copy goes last, so that the lines that follow can join it.
    const qsizetype firstOrder = held_.size();
    for (qsizetype i = timed_.size() - 1; i >= 0; --i) {
        const qsizetype from = heldText_.size();
        write(timed_[i], heldText_);
        held_.append({timed_[i].milliseconds, firstOrder + i, from, heldText_.size() - from});
    }
}

void LrcReading::convert(QStringView line, QString& out)
{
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
    const QStringView words = line.sliced(wordsFrom);
    // Each copy repeats the words: a text copies no more than so much.
    const qsizetype copies = timed_.size() - 1;
    if (copies > 0) {
        const qsizetype copied = copies * (words.size() + HundredthsTagLength + CrLf.size());
        if (copied > MostCopiedCharacters - copiedCharacters_) {
            const Timed& firstCopy = timed_[1];
            noteBadTag(line.sliced(firstCopy.from, firstCopy.length));
            emitUntimed(line, false, out); // kept as it is written
            return;
        }
        copiedCharacters_ += copied;
    }
    emitTimed(line, words, out);
}

void LrcReading::finish(QString& out)
{
    finish([&out](QStringView piece) { out.append(piece); });
}

void LrcReading::finish(const std::function<void(QStringView)>& put)
{
    std::sort(held_.begin(), held_.end(), [](const HeldGroup& a, const HeldGroup& b) {
        return a.milliseconds != b.milliseconds ? a.milliseconds < b.milliseconds
                                                : a.order < b.order;
    });
    for (const HeldGroup& group : std::as_const(held_))
        put(QStringView(heldText_).sliced(group.from, group.length));
    held_ = {};
    heldText_ = QString();
    holding_ = false;
}

} // namespace lrc
