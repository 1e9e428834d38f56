#include "karaokemodel.h"

#include "../core/literalmodel.h"
#include "core/positiontext.h"

namespace literal {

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
    time_pos = 1;
    temp.clear();
    tmp.clear();
    lineText = textCodes;
    failed = !cut();
}

// n = InStr(lineText, CR); tmp = Left(lineText, n);
// lineText = Mid(lineText, n + 2, car - n)
bool KaraokeModel::cut()
{
    const qsizetype n = inStr(1, lineText, QStringLiteral("\r"));
    tmp = mid(lineText, 1, n);
    const qint64 count = val(car_) - n;
    if (count < 0)
        return false;
    lineText = mid(lineText, n + 2, count);
    return true;
}

void KaraokeModel::tick(const QString& positionLabel)
{
    if (failed)
        return;
    temp = mid(timeCodes_, time_pos, 5);
    if (right(positionLabel, 5) != temp)
        return;
    NOME_FILE = tmp;
    time_pos += 5;
    if (!cut())
        failed = true;
}

TestWindowModel::TestWindowModel(const QString& baseName, qint32 length) : length_{length}
{
    lines.NOME_FILE = baseName;
}

void TestWindowModel::load(const QString& timeCodes, const QString& textCodes, const QString& car)
{
    const QString name = lines.NOME_FILE;
    lines.start(timeCodes, textCodes, car);
    lines.NOME_FILE = name;
}

qint64 TestWindowModel::position(qint64 t) const
{
    return playing_ ? qMin<qint64>(length_, base_ + (t - startedAt_)) : base_;
}

void TestWindowModel::click(qint64 t)
{
    if (playingFlag == u"0") {
        playingFlag = QStringLiteral("1");
        karaokeOn = true;
        playing_ = true;
        startedAt_ = t;
        STATUS = QStringLiteral("Play");
        TimerOn = true;
    } else {
        playingFlag = QStringLiteral("0");
        TimerOn = false;
        base_ = position(t);
        playing_ = false;
        STATUS = QStringLiteral("Pause");
        karaokeOn = false;
    }
}

void TestWindowModel::tick(qint64 t)
{
    if (TimerOn)
        positionLabel = lrc::positionText(position(t));
    if (karaokeOn)
        lines.tick(positionLabel);
}

QString shown(const QString& line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace literal
