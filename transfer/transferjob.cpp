#include "transfer/transferjob.h"

#include <QDir>

#include <cerrno>

namespace pendrive {

TransferJob::TransferJob(platform::FileCopier& copier, const platform::Drives& drives)
    : copier_{copier}, drives_{drives}
{
}

// A copy still under way is stopped, and what it wrote is removed.
TransferJob::~TransferJob() = default;

void TransferJob::scanSource()
{
    const std::pair<SourceList*, SongFile> lists[] = {
        {&state_.lyricList, SongFile::Lyric},
        {&state_.mp3List, SongFile::Mp3},
        {&state_.wmaList, SongFile::Wma},
    };
    for (const auto& [list, file] : lists) {
        list->setFolder(state_.sourceFolder);
        list->setPattern(state_.songName + extensionOf(file));
        list->refresh();
    }
}

const SourceList& TransferJob::listOf(SongFile file) const
{
    switch (file) {
    case SongFile::Lyric:
        return state_.lyricList;
    case SongFile::Mp3:
        return state_.mp3List;
    case SongFile::Wma:
        break;
    }
    return state_.wmaList;
}

QString TransferJob::sourcePath(SongFile file) const
{
    return QDir(state_.sourceFolder).filePath(listOf(file).name());
}

QString TransferJob::destinationPath(SongFile file) const
{
    return QDir(destination_.root).filePath(destinationBase(state_.songName) + extensionOf(file));
}

void TransferJob::begin(const platform::Drive& destination)
{
    destination_ = destination;
    error_ = {};
    pending_.clear();
    task_.reset();
}

TransferJob::Outcome TransferJob::tick()
{
    if (task_) {
        if (!task_->finished())
            return Outcome::Working;
        return runCopies();
    }
    if (state_.stepsInAll == 0)
        return Outcome::NothingFound;
    if (state_.stepsDone == state_.stepsInAll)
        return Outcome::Completed;
    const StepPlan plan = planStep(state_.stepsDone, state_.mp3List.count() == 1,
                                   state_.wmaList.count() == 1, state_.audioKind);
    if (plan.stop)
        return Outcome::Stopped;
    pending_ = plan.copies;
    return runCopies();
}

// Takes the result of the copy under way, if any, then starts the step's
// next copies while they finish at once; the step ends when none is left.
TransferJob::Outcome TransferJob::runCopies()
{
    for (;;) {
        if (task_) {
            if (!task_->finished())
                return Outcome::Working;
            const platform::FileError result = task_->result();
            task_.reset();
            if (!result.ok())
                return fail(result);
            state_.lastFile = listOf(copyingNow_).name();
        }
        if (pending_.isEmpty())
            break;
        copyingNow_ = pending_.takeFirst();
        if (listOf(copyingNow_).count() == 0)
            return fail(platform::FileError::fromErrno(ENOENT));
        if (platform::FileError notReady = drives_.notReady(destination_); !notReady.ok())
            return fail(std::move(notReady));
        task_ = copier_.start(sourcePath(copyingNow_), destinationPath(copyingNow_));
    }
    ++state_.stepsDone;
    return Outcome::Working;
}

TransferJob::Outcome TransferJob::fail(platform::FileError error)
{
    error_ = std::move(error);
    pending_.clear();
    return Outcome::Failed;
}

} // namespace pendrive
