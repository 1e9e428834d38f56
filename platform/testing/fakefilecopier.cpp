/*
 * Fakes file copying with ScriptedTask objects that report finished only after a set number of
 * finished() calls, each carrying the outcome chosen when it started. ScriptedFileCopier counts
 * live tasks in running and keeps lists of the copies started, completed and compared and of the
 * folders flushed; holdsCopy() answers from completed, less the destinations marked lost.
 */
#include "platform/testing/fakefilecopier.h"

#include <algorithm>
#include <cerrno>

namespace platform::testing {

namespace {

class ScriptedTask final : public CopyTask {
public:
    // record: where a successful end is written down, if anywhere.
    ScriptedTask(ScriptedFileCopier& owner, ScriptedFileCopier::Copy copy, CopyResult outcome,
                 qint64 size, int looks, QList<ScriptedFileCopier::Copy>* record)
        : owner_{owner}, copy_{std::move(copy)}, outcome_{std::move(outcome)}, size_{size},
          looks_{looks}, looksLeft_{looks}, record_{record}
    {
        // running follows task lifetime, so the copier must outlive every task it hands out.
        ++owner_.running;
    }
    ~ScriptedTask() override { --owner_.running; }

    [[nodiscard]] bool finished() const override
    {
        // Each call uses up one look; with looksToFinish at 3, the fourth call returns true.
        if (looksLeft_ > 0) {
            --looksLeft_;
            return false;
        }
        // A success is appended once, on the first call that finds the task finished, however
        // often it is asked afterwards.
        if (!recorded_) {
            recorded_ = true;
            if (outcome_.ok() && record_)
                record_->append(copy_);
        }
        return true;
    }
    [[nodiscard]] CopyResult result() const override { return outcome_; }
    void wait() override
    {
        // Waiting uses up every look left, so the task finishes and is recorded at once.
        looksLeft_ = 0;
        (void)finished();
    }
    [[nodiscard]] qint64 bytesDone() const override
    {
        // Example: size 1000 over 4 looks is 250 after one look; with no looks the whole size is
        // done at once.
        return looks_ == 0 ? size_ : size_ * (looks_ - looksLeft_) / looks_;
    }
    [[nodiscard]] qint64 bytesInAll() const override { return size_; }

private:
    ScriptedFileCopier& owner_;
    ScriptedFileCopier::Copy copy_;
    CopyResult outcome_;
    qint64 size_;
    int looks_;
    mutable int looksLeft_;
    QList<ScriptedFileCopier::Copy>* record_;
    mutable bool recorded_ = false;
};

} // namespace

std::unique_ptr<CopyTask> ScriptedFileCopier::start(const QString& source,
                                                    const QString& destination)
{
    Copy copy{source, destination};
    started.append(copy);
    // A fresh copy to a lost destination can make it held again once it succeeds.
    lost_.remove(destination);
    // A destination with no scripted failure gets a default-constructed CopyResult, and a source
    // with no size reports 0 bytes.
    return std::make_unique<ScriptedTask>(*this, std::move(copy), failures_.value(destination),
                                          sizes_.value(source), looksToFinish, &completed);
}

std::unique_ptr<CopyTask> ScriptedFileCopier::startComparison(const QString& source,
                                                              const QString& destination)
{
    Copy copy{source, destination};
    compared.append(copy);
    CopyResult outcome;
    if (otherBytes_.contains(destination))
        outcome = {FileError::fromErrno(EEXIST), CopyFault::Destination};
    // Comparisons finish at the first look and are never added to completed.
    return std::make_unique<ScriptedTask>(*this, std::move(copy), outcome, sizes_.value(source), 0,
                                          nullptr);
}

bool ScriptedFileCopier::holdsCopy(const QString& source, const QString& destination)
{
    if (lost_.contains(destination))
        return false;
    return std::any_of(completed.cbegin(), completed.cend(), [&](const Copy& copy) {
        return copy.source == source && copy.destination == destination;
    });
}

FileError ScriptedFileCopier::flushFolder(const QString& folder)
{
    flushed.append(folder);
    return {};
}

} // namespace platform::testing
