#pragma once

#include "editor/textbox/lyricdocument.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QTextDocument;

// The lines of the lyric text box's document and their time tags, read
// when first asked for after a change of the text and kept until the next.
class LyricLines : public QObject {
    Q_OBJECT
public:
    explicit LyricLines(QTextDocument& document, QObject* parent = nullptr);

    [[nodiscard]] int count();
    // Where line i stands in the document, from its start to its break.
    [[nodiscard]] lyricdocument::Range range(int line);
    // The lyric text of line i, without its line break.
    [[nodiscard]] QString text(int line);
    // Each line's tag time in ms, none for an untagged line.
    [[nodiscard]] const QList<std::optional<qint64>>& times();
    // The line around a document position.
    [[nodiscard]] int lineAt(int position);

    // The text changed: read it again when next asked. A change of the
    // document does this by itself; connect the text box's own signal here
    // before anyone else's, so they never read the lines of the text before.
    void invalidate();

private:
    void refresh();

    QTextDocument& document_;
    QList<lyricdocument::Range> ranges_;
    QList<std::optional<qint64>> times_;
    bool linesRead_ = false;
    bool timesRead_ = false;
};
