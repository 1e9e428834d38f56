#pragma once

#include "platform/files/filecopy.h"

#include <QList>
#include <QMap>
#include <QSet>

namespace platform::testing {

// Copies nothing: it records each copy and answers from a script. A copy
// finishes after the window has looked at it `looksToFinish` times, so a
// test can watch what happens while a copy is under way; its bytes done
// grow evenly over those looks. A comparison finishes at the first look.
class ScriptedFileCopier final : public FileCopier {
public:
    struct Copy {
        QString source;
        QString destination;
        friend bool operator==(const Copy&, const Copy&) = default;
    };

    // Copies to this destination fail with this error until cleared.
    void failTo(const QString& destination, const FileError& error,
                CopyFault fault = CopyFault::Destination)
    {
        failures_.insert(destination, {error, fault});
    }
    void clearFailures() { failures_.clear(); }
    // The drive holds other bytes under this name: a comparison says so.
    void holdOtherBytes(const QString& destination) { otherBytes_.insert(destination); }
    // The size a copy of this source reports.
    void setSize(const QString& source, qint64 bytes) { sizes_.insert(source, bytes); }

    [[nodiscard]] std::unique_ptr<CopyTask> start(const QString& source,
                                                  const QString& destination) override;
    [[nodiscard]] std::unique_ptr<CopyTask> startComparison(const QString& source,
                                                            const QString& destination) override;
    void removeLeftovers(const QString& folder, const QStringList& names) override
    {
        cleaned.append(folder);
        cleanedNames = names;
    }
    // The drive holds what copies to it completed, less what a test lost.
    [[nodiscard]] bool holdsCopy(const QString& source, const QString& destination) override;
    // The file went from the drive (a pen drive swapped for another).
    void lose(const QString& destination) { lost_.insert(destination); }
    [[nodiscard]] FileError flushFolder(const QString& folder) override;

    int looksToFinish = 0;
    QList<Copy> started;      // every copy, in order
    QList<Copy> completed;    // the copies that succeeded
    QList<Copy> compared;     // every comparison, in order
    QStringList cleaned;      // folders cleared of leftovers
    QStringList cleanedNames; // the names whose leftovers went, the last time
    QStringList flushed;      // folders flushed
    int running = 0;          // tasks alive now

private:
    QMap<QString, CopyResult> failures_;
    QSet<QString> otherBytes_;
    QMap<QString, qint64> sizes_;
    QSet<QString> lost_;
};

} // namespace platform::testing
