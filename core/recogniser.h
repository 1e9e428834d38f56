#pragma once

#include "core/lyricsheet.h"

#include <QString>

namespace lrc {

// Recognize Text as a resumable scan that decides whether a tagged text is
// well formed, and on success reads it into a lyric sheet.
//
// The scan walks from bracket to bracket. At "[" a step jumps to where the
// tag's "]" must stand: six characters on for "[MM:SS]", nine for
// "[MM:SS.xx]", and the end of a line that is an identification tag
// ("[ar:Artist]"); at "]" it jumps to the next "["
// (or ends the scan when there is none). The scan completes after the text
// of the last tag, at a CR where a bracket should be, and where a step would
// read before the start of the text. It is refused when the text fails the
// final-line-break test, or when a step lands on anything but a bracket or
// CR.
class Recogniser {
public:
    enum class Outcome {
        Running,
        RefusedNotStandard, // fails the final-line-break test
        RefusedWrongFormat, // a step landed on something other than "[", "]" or CR
        Completed,
    };

    // A new pass over a text; the sheet of the pass before goes.
    void start(QString text);

    Outcome step();
    // Up to maxSteps steps; stops early when the pass ends.
    Outcome run(qsizetype maxSteps);

    // Lets go of the text once a pass has ended: the text is the editor's,
    // and after the next edit this would be a dead copy of it. The outcome
    // and the sheet stay. A pass under way keeps everything.
    void release();

    [[nodiscard]] Outcome outcome() const { return outcome_; }
    // The lines of the text of a completed pass; empty otherwise.
    [[nodiscard]] const LyricSheet& sheet() const { return sheet_; }
    // Hands the sheet of a completed pass over, leaving none here.
    [[nodiscard]] LyricSheet takeSheet() { return std::move(sheet_); }

private:
    Outcome complete();

    QString text_;
    LyricSheet sheet_;
    qsizetype scanPos_ = 1; // 1-based
    Outcome outcome_ = Outcome::Completed;
};

} // namespace lrc
