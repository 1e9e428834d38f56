#pragma once

#include "core/lrcreading.h"

#include <QString>

namespace lrc {

// The LRC AutoCheck line rule as a resumable job: every untagged line that
// is not empty gets the default tag, tagged lines are read in any common
// LRC form and written in the chosen one (LrcReading), and the lines are
// joined again with CR LF. One step converts one line; the windows can
// show and read the job's input and its result so far.
//
// The input is cut into lines at every CR LF; what follows the last CR LF is
// not part of the result. In the first line, and in any line whose last
// character is a lone CR or LF, every CR and LF is deleted.
class Normaliser {
public:
    enum class Variant {
        Editor,   // an empty line stays empty
        Importer, // an empty line becomes "[00:00]"
    };
    enum class Progress {
        Running,  // more lines to go
        Finished, // no CR LF after the last line: normalisedText is the result
        Stalled,  // the input holds no CR LF at all: a step changes nothing
    };

    explicit Normaliser(Variant variant = Variant::Editor) : variant_{variant} {}

    // A new run over input: nothing produced yet, the first line next.
    // Time tags are written in whole seconds or in hundredths.
    void start(QString input, TagPrecision written = TagPrecision::Seconds);

    // One line.
    Progress step();
    // Up to maxLines lines; stops early when finished or stalled.
    Progress run(qsizetype maxLines);

    // Lets go of the input, the result and the lines held for ordering
    // (firstBadTag() too) once the caller has what it needs of them: a run that has ended would
    // otherwise keep a whole text alive until the next start. Nothing is left to step afterwards.
    void release();

    [[nodiscard]] Progress progress() const { return progress_; }
    // The input still to be processed; it is kept whole, the position of
    // the next line is nextLinePosition().
    [[nodiscard]] const QString& workCopy() const { return workCopy_; }
    // The normalised lines produced so far, each followed by CR LF.
    [[nodiscard]] const QString& normalisedText() const { return normalisedText_; }
    // The line produced by the last step.
    [[nodiscard]] QString lastLine() const
    {
        return normalisedText_.mid(lastLineStart_, lastLineLength_);
    }
    // The first tag that could not be read, as written; empty when none.
    [[nodiscard]] const QString& firstBadTag() const { return reading_.firstBadTag(); }
    // 0 before the first step; afterwards the 1-based position in workCopy
    // at which the next line starts.
    [[nodiscard]] qsizetype nextLinePosition() const { return linePos_; }

private:
    void appendLine(QStringView piece);

    Variant variant_;
    LrcReading reading_;
    QString workCopy_;
    QString normalisedText_;
    qsizetype linePos_ = 0;
    qsizetype lastLineStart_ = 0;
    qsizetype lastLineLength_ = 0;
    Progress progress_ = Progress::Finished;
};

} // namespace lrc
