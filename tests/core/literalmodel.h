#pragma once

#include "core/lrcreading.h"

#include <QString>

// A deliberately plain model of the AutoCheck step, of the lyrimport text
// preparation and of the Recognize Text step, written the slow way: 1-based
// positions, a search like InStr, a Mid that clips at the end, and the work
// buffer workCopy losing its first CR after every step. The differential test
// runs it beside the fast core on many texts; they must agree exactly.
namespace literal {

// InStr(start, text, what): 1-based position of the first occurrence at or
// after start; 0 when there is none or start lies beyond the end.
qsizetype inStr(qsizetype start, const QString& text, const QString& what);
// Mid(text, start, length): up to length characters from 1-based start.
QString mid(const QString& text, qsizetype start, qsizetype length);
// Mid(text, start): every character from 1-based start.
QString mid(const QString& text, qsizetype start);
// Right(text, length): the last length characters.
QString right(const QString& text, qsizetype length);

bool isNumericPair(const QString& pair);
bool isTaggedLine(const QString& line);
bool passesFinalLineBreakTest(const QString& text);

class NormaliserModel {
public:
    enum class State { Running, Finished, Stalled };

    explicit NormaliserModel(bool importer)
        : importer_{importer}, reading_{lrc::TagPrecision::Seconds,
                                        importer ? lrc::LrcReading::EmptyLines::GetDefaultTag
                                                 : lrc::LrcReading::EmptyLines::StayEmpty}
    {
    }
    void start(const QString& input);
    // One tick of the timer. Stalled: the step did nothing because workCopy
    // holds no CR LF at all.
    State step();

    QString workCopy;
    QString normalisedText;
    QString lastLine;
    qsizetype nextLinePosition = 0;

private:
    bool importer_;
    // What a line becomes is the reading's rule, tested on its own; this
    // model checks how the text is cut into lines and stepped through.
    lrc::LrcReading reading_;
    bool finished_ = false;
};

// lyrimport's text preparation: every CR LF, lone CR and lone LF is a line
// break, written as CR LF; a last line without its CR LF gets one.
QString prepareImportText(const QString& text);

class RecogniserModel {
public:
    enum class State { Running, RefusedNotStandard, RefusedWrongFormat, Completed };

    void start(const QString& text);
    State step();

    QString T;
    qsizetype scanPosition = 1;
    QString temp;
    QString timeCodes;
    QString textCodes;
    QString textCodesLength;

private:
    State complete();
};

} // namespace literal
