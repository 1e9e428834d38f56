#include "core/recogniser.h"

#include "core/lyricrules.h"

namespace lrc {

void Recogniser::start(QString text)
{
    text_ = std::move(text);
    clearColumns();
    // The columns take disjoint pieces of the text, five characters per
    // "[" for timeCodes: reserving once keeps a long pass from copying them
    // over and over as they grow.
    textCodes_.reserve(text_.size());
    timeCodes_.reserve(5 * text_.count(u'['));
    scanPos_ = 1;
    outcome_ = Outcome::Running;
}

void Recogniser::clearColumns()
{
    hasTemp_ = false;
    timeCodes_.clear();
    textCodes_.clear();
}

void Recogniser::release()
{
    if (outcome_ == Outcome::Running)
        return; // a pass under way still needs all of it
    text_ = QString();
    timeCodes_ = QString();
    textCodes_ = QString();
    hasTemp_ = false;
}

Recogniser::Outcome Recogniser::complete()
{
    // The columns stay until the next pass; the room reserved for them
    // beyond what the text gave goes back.
    textCodes_.squeeze();
    timeCodes_.squeeze();
    car_ = QString::number(textCodes_.size());
    outcome_ = Outcome::Completed;
    return outcome_;
}

Recogniser::Outcome Recogniser::step()
{
    if (outcome_ != Outcome::Running)
        return outcome_;

    const QStringView t = text_;
    const qsizetype n = t.size();
    const qsizetype p = scanPos_; // 1-based
    const QChar c = p <= n ? t[p - 1] : QChar();
    tempChar_ = c;
    hasTemp_ = p <= n;

    if (n == 0)
        return complete();
    if (!passesFinalLineBreakTest(t))
        return outcome_ = Outcome::RefusedNotStandard;

    if (c == u'[') {
        timeCodes_.append(t.mid(p, 5));
        scanPos_ = p + 6;
        return outcome_;
    }
    if (c == u']') {
        const qsizetype next = t.indexOf(u'[', p); // 0-based, searched after p
        if (next < 0) {
            textCodes_.append(t.mid(p));
            return complete();
        }
        const qsizetype q = next + 1;
        if (q - 3 < 1)
            return complete();
        if (t[q - 3 - 1] == Lf) {
            const qsizetype count = q - p - 3;
            if (count < 0)
                return complete();
            textCodes_.append(t.mid(p, count));
        } else {
            textCodes_.append(t.mid(p, q - p - 1));
        }
        scanPos_ = q;
        return outcome_;
    }
    if (c == Cr)
        return complete();
    return outcome_ = Outcome::RefusedWrongFormat;
}

Recogniser::Outcome Recogniser::run(qsizetype maxSteps)
{
    for (qsizetype i = 0; i < maxSteps && outcome_ == Outcome::Running; ++i)
        step();
    return outcome_;
}

} // namespace lrc
