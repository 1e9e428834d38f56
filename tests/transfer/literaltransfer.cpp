/*
 * Models the transfer's step timer with its counter and total held as text. tick copies the lyric
 * at step 0 and the audio at step 1, and moves the counter on only after a step succeeds. copyFile
 * builds each destination from the cut and cleaned song name, asks copyWorks whether the copy
 * succeeds, and on success records it in copies and lastFile.
 */
#include "literaltransfer.h"

namespace literal {

bool TransferModel::copyFile(const QString& listed, const QString& extension)
{
    if (listed.isEmpty())
        return false; // the list holds no file to copy
    // Names of 28 characters or more keep only their first 27, so a 40-character title gives 27
    // characters before the extension.
    QString base = songName.size() < 28 ? songName : songName.left(27);
    // What a FAT drive cannot hold in a name becomes "_".
    for (qsizetype i = 0; i < base.size(); ++i)
        if (QStringLiteral("\"*:<>?\\|").contains(base[i]) || base[i] < QChar(32)
            || base[i] == QChar(127))
            base[i] = QChar(u'_');
    // Trailing dots and spaces become "_" instead of being dropped: "ends in a dot." gives "ends
    // in a dot_".
    qsizetype end = base.size();
    while (end > 0 && (base[end - 1] == QChar(u'.') || base[end - 1] == QChar(u' '))) {
        base[end - 1] = QChar(u'_');
        --end;
    }
    const TransferCopy copy{sourceFolder + listed, drive + QStringLiteral("/") + base + extension};
    if (!copyWorks(copy))
        return false;
    copies.append(copy);
    lastFile = listed;
    return true;
}

TransferModel::Tick TransferModel::tick()
{
    const int m = M.isEmpty() ? 0 : 1;
    const int w = W.isEmpty() ? 0 : 1;
    if (stepsInAll == QStringLiteral("0"))
        return Tick::Abort;
    if (stepsDone == stepsInAll)
        return Tick::Finish;
    if (m == 1 && w == 1) {
        // With both audio lists filled, the kind must read exactly "MP3" or "WMA"; a lower-case
        // "mp3" stops the run.
        if (audioKind != QStringLiteral("MP3") && audioKind != QStringLiteral("WMA"))
            return Tick::Stop;
        if (stepsDone == QStringLiteral("0") && !copyFile(L, QStringLiteral(".lrc")))
            return Tick::Error;
        if (audioKind == QStringLiteral("MP3") && !copyFile(M, QStringLiteral(".mp3")))
            return Tick::Error;
        if (audioKind == QStringLiteral("WMA") && !copyFile(W, QStringLiteral(".wma")))
            return Tick::Error;
    } else {
        if (stepsDone == QStringLiteral("0") && !copyFile(L, QStringLiteral(".lrc")))
            return Tick::Error;
        if (stepsDone == QStringLiteral("1")) {
            if (w == 0 && m == 1) {
                if (!copyFile(M, QStringLiteral(".mp3")))
                    return Tick::Error;
            } else if (m == 0 && w == 1) {
                if (!copyFile(W, QStringLiteral(".wma")))
                    return Tick::Error;
            } else {
                return Tick::Error; // no audio file: the song is not on the drive
            }
        }
    }
    // A failed copy returns before this line, so the counter stays put and the next Start repeats
    // the same step.
    stepsDone = QString::number(stepsDone.toInt() + 1);
    return Tick::Step;
}

} // namespace literal
