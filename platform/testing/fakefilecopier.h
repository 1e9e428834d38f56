#pragma once

#include "platform/filecopy.h"

#include <QList>
#include <QMap>

namespace platform::testing {

// Copies nothing: it records each copy and answers from a script. A copy
// finishes after the window has looked at it `looksToFinish` times, so a
// test can watch what happens while a copy is under way.
class ScriptedFileCopier final : public FileCopier {
public:
    struct Copy {
        QString source;
        QString destination;
        friend bool operator==(const Copy&, const Copy&) = default;
    };

    // Copies to this destination fail with this error until cleared.
    void failTo(const QString& destination, const FileError& error)
    {
        failures_.insert(destination, error);
    }
    void clearFailures() { failures_.clear(); }

    [[nodiscard]] std::unique_ptr<CopyTask> start(const QString& source,
                                                  const QString& destination) override;
    [[nodiscard]] FileError flushFolder(const QString& folder) override;

    int looksToFinish = 0;
    QList<Copy> started;   // every copy, in order
    QList<Copy> completed; // the copies that succeeded
    QStringList flushed;   // folders flushed
    int running = 0;       // tasks alive now

private:
    QMap<QString, FileError> failures_;
};

} // namespace platform::testing
