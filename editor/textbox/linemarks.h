#pragma once

#include "editor/textbox/lyricdocument.h"

#include <optional>

class QPlainTextEdit;

// The two lines the lyric text box marks with a background colour, not a
// selection, so the text and its history stay as they are: the line whose
// tag is playing, and in sync mode the line the next stamp goes to.
class LineMarks {
public:
    explicit LineMarks(QPlainTextEdit& textBox) : textBox_{textBox} {}

    // Document ranges of the lines, or none. Each setting draws the marks
    // anew from the ranges: the cursors of the marks drawn before move with
    // the text and may stand anywhere after it changed.
    void setSungLine(std::optional<lyricdocument::Range> line);
    void setSyncLine(std::optional<lyricdocument::Range> line);

    [[nodiscard]] const std::optional<lyricdocument::Range>& sungLine() const { return sung_; }
    [[nodiscard]] const std::optional<lyricdocument::Range>& syncLine() const { return sync_; }

private:
    void show();

    QPlainTextEdit& textBox_;
    std::optional<lyricdocument::Range> sung_;
    std::optional<lyricdocument::Range> sync_;
};
