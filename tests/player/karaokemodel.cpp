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

void KaraokeModel::start(const QString& tempo, const QString& testo, const QString& car)
{
    tempo_ = tempo;
    car_ = car;
    time_pos = 1;
    temp.clear();
    tmp.clear();
    testo3 = testo;
    failed = !cut();
}

// n = InStr(testo3, CR); tmp = Left(testo3, n);
// testo3 = Mid(testo3, n + 2, car - n)
bool KaraokeModel::cut()
{
    const qsizetype n = inStr(1, testo3, QStringLiteral("\r"));
    tmp = mid(testo3, 1, n);
    const qint64 count = val(car_) - n;
    if (count < 0)
        return false;
    testo3 = mid(testo3, n + 2, count);
    return true;
}

void KaraokeModel::tick(const QString& Label1)
{
    if (failed)
        return;
    temp = mid(tempo_, time_pos, 5);
    if (right(Label1, 5) != temp)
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

void TestWindowModel::load(const QString& tempo, const QString& testo, const QString& car)
{
    const QString name = lines.NOME_FILE;
    lines.start(tempo, testo, car);
    lines.NOME_FILE = name;
}

qint64 TestWindowModel::position(qint64 t) const
{
    return playing_ ? qMin<qint64>(length_, base_ + (t - startedAt_)) : base_;
}

void TestWindowModel::click(qint64 t)
{
    if (Label5 == u"0") {
        Label5 = QStringLiteral("1");
        karaokeOn = true;
        playing_ = true;
        startedAt_ = t;
        STATUS = QStringLiteral("Play");
        TimerOn = true;
    } else {
        Label5 = QStringLiteral("0");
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
        Label1 = lrc::positionText(position(t));
    if (karaokeOn)
        lines.tick(Label1);
}

QString shown(const QString& line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace literal
