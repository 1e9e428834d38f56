#pragma once

#include "core/normaliser.h"

#include <QString>

namespace lrc {

// Plain text to LRC, as lyrimport does it: the normaliser's line rule in
// which an empty line becomes "[00:00]", on a text made ready first:
// - CR LF, every lone CR and every lone LF is a line break, written as
//   CR LF, so that no CR or LF is left inside a line (players would read
//   one as a line break without a tag);
// - a last line without a final line break is carried over as a line.
[[nodiscard]] QString prepareImportText(const QString& text);

// The whole conversion as a resumable job, so a window can run it in steps.
class ImportJob {
public:
    // Time tags are written in whole seconds or in hundredths.
    void start(const QString& text, TagPrecision written = TagPrecision::Seconds);
    // Converts up to maxLines lines; true once the result is complete.
    bool run(qsizetype maxLines);
    [[nodiscard]] bool finished() const;
    // The converted lines, each followed by CR LF.
    [[nodiscard]] const QString& result() const { return normaliser_.normalisedText(); }
    [[nodiscard]] const Normaliser& normaliser() const { return normaliser_; }
    // The first tag that could not be read, as written; empty when none.
    [[nodiscard]] const QString& firstBadTag() const { return normaliser_.firstBadTag(); }

private:
    Normaliser normaliser_{Normaliser::Variant::Importer};
};

// The whole conversion at once; firstBadTag, when given, receives the first
// tag that could not be read (empty when none).
[[nodiscard]] QString importText(const QString& text, TagPrecision written = TagPrecision::Seconds,
                                 QString* firstBadTag = nullptr);

} // namespace lrc
