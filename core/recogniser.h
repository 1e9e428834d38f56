#pragma once

#include <QString>

namespace lrc {

// Recognize Text as a resumable scan: splits a tagged text into its time
// codes (timeCodes: "MM:SS" per tag, concatenated) and text codes (textCodes: the
// text between a tag's "]" and the next "[", less the line break of one
// empty line in front of the next tag).
//
// At "[" a step takes the five characters after it and jumps to where the
// tag's "]" must stand; at "]" it takes the text up to the next "[" and
// jumps there. The scan completes after the text of the last tag, at a CR
// where a bracket should be, and where a step would read before the start
// of the text or take a negative count. It is refused when the text fails
// the final-line-break test, or when a step lands on anything but a
// bracket or CR.
class Recogniser {
public:
    enum class Outcome {
        Running,
        RefusedNotStandard, // fails the final-line-break test
        RefusedWrongFormat, // a step landed on something other than "[", "]" or CR
        Completed,
    };

    // scan_pos := 1; temp, timeCodes and textCodes := empty. car keeps its value
    // until the pass completes.
    void start(QString text);

    Outcome step();
    // Up to maxSteps steps; stops early when the pass ends.
    Outcome run(qsizetype maxSteps);

    // Empties the columns (temp, timeCodes, textCodes) without touching car.
    void clearColumns();

    // Lets go of the text and the columns once a pass has ended and the
    // caller has taken the columns: the text is the editor's, and after
    // the next edit this would be a dead copy of it. The outcome and car
    // stay. A pass under way keeps everything.
    void release();

    [[nodiscard]] Outcome outcome() const { return outcome_; }
    [[nodiscard]] qsizetype scan_pos() const { return scanPos_; }
    [[nodiscard]] QString temp() const { return hasTemp_ ? QString(tempChar_) : QString(); }
    [[nodiscard]] const QString& timeCodes() const { return timeCodes_; }
    [[nodiscard]] const QString& textCodes() const { return textCodes_; }
    // The length of textCodes in decimal digits, set when a pass completes.
    [[nodiscard]] const QString& car() const { return car_; }
    [[nodiscard]] const QString& text() const { return text_; }

private:
    Outcome complete();

    QString text_;
    QChar tempChar_;
    bool hasTemp_ = false; // empty when the scan position lies past the end
    QString timeCodes_;
    QString textCodes_;
    QString car_ = QStringLiteral("car");
    qsizetype scanPos_ = 1;
    Outcome outcome_ = Outcome::Completed;
};

} // namespace lrc
