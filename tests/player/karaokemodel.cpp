/*
 * Implements the plain reference model of the line step and the test window. val reads the leading
 * digits of a text; KaraokeModel cuts the text codes one CR-ended line at a time with the
 * one-based inStr and mid helpers, and its tick shows the cut line once the last five characters
 * of the position label equal the next five-character time code. TestWindowModel adds the play
 * flag and a position worked out from elapsed time, and its tick refreshes the position label
 * before the line step compares against it.
 */
#include "karaokemodel.h"

#include "../core/literalmodel.h"
#include "core/positiontext.h"

namespace literal {

// Worked: "  42ab" skips two blanks, reads 4 then 42, and stops at 'a'; a text starting with a
// sign or a letter gives 0.
qint64 val(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qint64 value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        value = value * 10 + (text[i++].unicode() - u'0');
    return value;
}

void KaraokeModel::start(const QString& timeCodes, const QString& textCodes, const QString& car)
{
    timeCodes_ = timeCodes;
    car_ = car;
    timeCodePosition = 1;
    awaitedTimeCode.clear();
    nextLine.clear();
    lineText = textCodes;
    failed = !cut();
}

// n = InStr(lineText, CR); nextLine = Left(lineText, n);
// lineText = Mid(lineText, n + 2, car - n)
bool KaraokeModel::cut()
{
    // Worked: lineText "ab\r\ncd" with car "6": n is 3, nextLine is "ab\r" with its CR, the count
    // is 6 − 3 = 3, and mid from position 5 leaves "cd".
    const qsizetype n = inStr(1, lineText, QStringLiteral("\r"));
    nextLine = mid(lineText, 1, n);
    const qint64 count = val(car_) - n;
    // A car below the CR position, e.g. a non-numeric car read as 0 once a CR is found, gives a
    // negative count; start and tick then set failed.
    if (count < 0)
        return false;
    lineText = mid(lineText, n + 2, count);
    return true;
}

void KaraokeModel::tick(const QString& positionLabel)
{
    if (failed)
        return;
    awaitedTimeCode = mid(timeCodes_, timeCodePosition, 5);
    // Only MM:SS of the label is compared, so the step waits until the display shows exactly the
    // awaited code; a code that never appears on the display holds the step there.
    if (right(positionLabel, 5) != awaitedTimeCode)
        return;
    lineLabel = nextLine;
    timeCodePosition += 5;
    if (!cut())
        failed = true;
}

TestWindowModel::TestWindowModel(const QString& baseName, qint32 length) : length_{length}
{
    lines.lineLabel = baseName;
}

void TestWindowModel::load(const QString& timeCodes, const QString& textCodes, const QString& car)
{
    const QString name = lines.lineLabel;
    lines.start(timeCodes, textCodes, car);
    lines.lineLabel = name;
}

qint64 TestWindowModel::position(qint64 t) const
{
    // Worked: started at t = 1000 from base 2000, at t = 1500 it reads 2500, never past the
    // length; while paused it stays at base.
    return playing_ ? qMin<qint64>(length_, base_ + (t - startedAt_)) : base_;
}

void TestWindowModel::click(qint64 t)
{
    if (playingFlag == u"0") {
        playingFlag = QStringLiteral("1");
        lineStepOn = true;
        playing_ = true;
        startedAt_ = t;
        statusLabel = QStringLiteral("Play");
        positionTimerOn = true;
    } else {
        playingFlag = QStringLiteral("0");
        positionTimerOn = false;
        // The position is frozen before playing_ is cleared, because position reads playing_.
        base_ = position(t);
        playing_ = false;
        statusLabel = QStringLiteral("Pause");
        lineStepOn = false;
    }
}

void TestWindowModel::tick(qint64 t)
{
    // The label is refreshed first, so the line step compares against this tick's position.
    if (positionTimerOn)
        positionLabel = lrc::positionText(position(t));
    if (lineStepOn)
        lines.tick(positionLabel);
}

QString shown(const QString& line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace literal
