#pragma once

#include <QString>

// A deliberately plain model of the test player's line step and of its two
// timers, written the slow way: the text codes cut with InStr and Mid one
// line at a time, car read as the count Mid is given, and both timers
// ticking every millisecond. The differential test runs it beside the fast
// sheet and the real window; they must agree exactly.
namespace literal {

// Val(text): the leading decimal digits of a text after any blanks; 0 when
// there are none.
qint64 val(const QString& text);

class KaraokeModel {
public:
    // Window load, step 6: timeCodePosition = 1, awaitedTimeCode and
    // nextLine empty, lineText = textCodes, then the first line cut.
    void start(const QString& timeCodes, const QString& textCodes, const QString& car);
    // One tick of the line step against the position display.
    void tick(const QString& positionLabel);

    QString lineLabel;              // `NOME_FILE`: with the CR of its line, as cut
    QString awaitedTimeCode;        // `temp`
    QString nextLine;               // `tmp`: the next line to show, with its CR
    QString lineText;               // `testo3`: the lines still to cut
    qsizetype timeCodePosition = 1; // `time_pos`
    // A cut that cannot be made (Mid given a negative count) stops the
    // line step for good.
    bool failed = false;

private:
    bool cut();
    QString timeCodes_;
    QString car_;
};

// The window around it, opened by the Test command: it waits for a click,
// plays a file of the given length, and ticks every millisecond.
class TestWindowModel {
public:
    TestWindowModel(const QString& baseName, qint32 length);
    void load(const QString& timeCodes, const QString& textCodes, const QString& car);
    // A click at time t.
    void click(qint64 t);
    // The ticks of the position display and the line step at time t, in
    // that order.
    void tick(qint64 t);

    QString positionLabel = QStringLiteral("00:00");
    QString statusLabel = QStringLiteral("Stop"); // `STATUS`
    QString playingFlag = QStringLiteral("0");    // `Label5`
    bool positionTimerOn = false;                 // `Timer`
    bool lineStepOn = false;                      // `karaoke`
    KaraokeModel lines;

private:
    [[nodiscard]] qint64 position(qint64 t) const;
    qint32 length_;
    bool playing_ = false;
    qint64 base_ = 0;
    qint64 startedAt_ = 0;
};

// What a display label shows of a cut line: the line without its CR.
QString shown(const QString& line);

} // namespace literal
