#include "core/recogniser.h"

#include "core/lrcforms.h"
#include "core/lyricrules.h"

namespace lrc {

namespace {

// How far the "]" of the tag at at stands from its "[": nine places for a
// tag in hundredths, the end of an identification tag that makes up its
// line, and six places for anything else, where the tag "[MM:SS]" has it.
qsizetype closingDistance(QStringView text, qsizetype at)
{
    const QStringView rest = text.sliced(at);
    if (tagLength(rest) == HundredthsTagLength)
        return HundredthsTagLength - 1;
    const bool lineStart = at == 0 || text[at - 1] == Lf;
    if (lineStart && rest.size() > 1 && (rest[1].isLetter() || rest[1] == u'#')) {
        const qsizetype lineBreak = rest.indexOf(CrLf);
        const QStringView line = lineBreak < 0 ? rest : rest.first(lineBreak);
        if (idTagOf(line))
            return line.lastIndexOf(u']');
    }
    return TagLength - 1;
}

} // namespace

void Recogniser::start(QString text)
{
    text_ = std::move(text);
    sheet_.clear();
    scanPos_ = 1;
    outcome_ = Outcome::Running;
}

void Recogniser::release()
{
    if (outcome_ == Outcome::Running)
        return; // a pass under way still needs all of it
    text_ = QString();
}

Recogniser::Outcome Recogniser::complete()
{
    sheet_ = sheetOfText(text_);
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

    if (n == 0)
        return complete();
    if (!passesFinalLineBreakTest(t))
        return outcome_ = Outcome::RefusedNotStandard;

    if (c == u'[') {
        scanPos_ = p + closingDistance(t, p - 1);
        return outcome_;
    }
    if (c == u']') {
        const qsizetype next = t.indexOf(u'[', p); // 0-based, searched after p
        if (next < 0)
            return complete();
        const qsizetype q = next + 1;
        // A "[" among the first three characters of the text, or a line
        // break right behind this "]" and in front of the next "[", ends
        // the pass where the walk would read back past its own bracket.
        if (q - 3 < 1 || (t[q - 3 - 1] == Lf && q - p - 3 < 0))
            return complete();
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
