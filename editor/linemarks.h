#pragma once

#include "editor/lyricdocument.h"

#include <optional>

class QPlainTextEdit;

// The two lines the lyric text box marks with a background colour, not a
// selection, so the text and its history stay as they are: the line whose
// tag is playing, and in sync mode the line the next stamp goes to.
class LineMarks {
public:
    explicit LineMarks(QPlainTextEdit& textBox) : textBox_{textBox} {}

    // Document ranges of the lines, or none.
    void setSungLine(std::optional<lyricdocument::Range> line);
    void setSyncLine(std::optional<lyricdocument::Range> line);

    // The text changed: the marks move with it and may now stand anywhere,
    // so the next setting shows them again even where the ranges are the
    // same.
    void textChanged() { stale_ = true; }

    [[nodiscard]] const std::optional<lyricdocument::Range>& sungLine() const { return sung_; }
    [[nodiscard]] const std::optional<lyricdocument::Range>& syncLine() const { return sync_; }

private:
    void show();

    QPlainTextEdit& textBox_;
    std::optional<lyricdocument::Range> sung_;
    std::optional<lyricdocument::Range> sync_;
    bool stale_ = false;
};
