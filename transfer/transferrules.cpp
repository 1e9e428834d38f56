/*
 * Turns a song's name into the base of its names on the drive and decides what each copy step
 * copies. destinationBase cuts and cleans the name, extensionOf adds the lower-case extension, and
 * planStep chooses the files from the steps already done, the audio kinds found in the folder and
 * the attached kind.
 */
#include "transfer/transferrules.h"

namespace pendrive {

QString destinationBase(const QString& songName)
{
    // Characters as the user sees them: a character beyond the 16-bit range
    // is never cut in half.
    qsizetype units = 0;
    // Counts characters rather than UTF-16 units: a valid surrogate pair advances units by 2, so a
    // 30-character name keeps its first 27 characters even if some lie outside the 16-bit range.
    for (qsizetype characters = 0; units < songName.size() && characters < BaseNameLength;
         ++characters)
        units += songName.at(units).isHighSurrogate() && units + 1 < songName.size()
                         && songName.at(units + 1).isLowSurrogate()
                     ? 2
                     : 1;
    QString base = songName.left(units);
    static const QString refused = QStringLiteral("\"*:<>?\\|");
    for (QChar& c : base) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            c = u'_';
    }
    // Walks back from the end and stops at the first character that is neither a dot nor a space:
    // "Song. " becomes "Song__".
    for (qsizetype i = base.size() - 1; i >= 0 && (base[i] == u'.' || base[i] == u' '); --i)
        base[i] = u'_';
    return base;
}

QString extensionOf(SongFile file)
{
    switch (file) {
    case SongFile::Lyric:
        return QStringLiteral(".lrc");
    case SongFile::Mp3:
        return QStringLiteral(".mp3");
    case SongFile::Wma:
        break;
    }
    return QStringLiteral(".wma");
}

StepPlan planStep(int stepsDone, bool mp3Listed, bool wmaListed, std::optional<lrc::AudioKind> kind)
{
    // Both kinds listed with no attached kind stops the run. Otherwise step 0 copies the lyric
    // file then the chosen audio file, and each later step copies that audio file again.
    if (mp3Listed && wmaListed) {
        if (!kind)
            return {true, {}};
        const bool mp3 = *kind == lrc::AudioKind::Mp3;
        StepPlan plan;
        if (stepsDone == 0)
            plan.copies.append(SongFile::Lyric);
        plan.copies.append(mp3 ? SongFile::Mp3 : SongFile::Wma);
        return plan;
    }
    if (stepsDone == 0)
        return {false, {SongFile::Lyric}};
    if (stepsDone == 1 && mp3Listed)
        return {false, {SongFile::Mp3}};
    if (stepsDone == 1 && wmaListed)
        return {false, {SongFile::Wma}};
    if (stepsDone == 1)
        return {false, {kind == lrc::AudioKind::Wma ? SongFile::Wma : SongFile::Mp3}};
    // Step 2 and beyond have nothing to copy.
    return {};
}

} // namespace pendrive
