#include "transfer/transferjob.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace pendrive {

TransferJob::TransferJob(platform::FileSystem& files, platform::FileCopier& copier,
                         const platform::Drives& drives)
    : files_{files}, copier_{copier}, drives_{drives}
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
        list->refresh(files_);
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

void TransferJob::driveChosen(const platform::Drive& drive)
{
    if (drive.root != destination_.root)
        state_.stepsDone = 0;
}

void TransferJob::begin(const platform::Drive& destination)
{
    driveChosen(destination);
    destination_ = destination;
    error_ = {};
    failure_ = Failure::None;
    subject_.clear();
    pending_.clear();
    task_.reset();
    comparison_.reset();
    prepared_ = false;
    replaceAllowed_ = false;
    restarted_ = false;
}

// The files the steps from this one on copy, in order.
QList<SongFile> TransferJob::filesFrom(int first) const
{
    QList<SongFile> files;
    for (int step = first; step < state_.stepsInAll; ++step) {
        const StepPlan plan = planStep(step, state_.mp3List.count() == 1,
                                       state_.wmaList.count() == 1, state_.audioKind);
        if (plan.stop)
            break;
        for (SongFile file : plan.copies)
            if (!files.contains(file))
                files.append(file);
    }
    return files;
}

// The checks before the run's first copy; Working when the run may go on.
TransferJob::Outcome TransferJob::prepare()
{
    if (!prepared_) {
        prepared_ = true;
        // A drive that cannot be written (pulled out, write-protected) is
        // refused before anything else, with its reason.
        if (platform::FileError notReady = drives_.notReady(destination_); !notReady.ok())
            return fail(Failure::Drive, std::move(notReady), {});
        // Copies of the song's files cut short earlier (a drive pulled
        // out, the program killed) left their temporary files; they would
        // fill the drive for good. Anyone else's files stay, whatever
        // their names.
        QStringList names;
        for (SongFile file : filesFrom(0))
            names.append(QFileInfo(destinationPath(file)).fileName());
        copier_.removeLeftovers(destination_.root, names);
        const QList<SongFile> files = filesFrom(state_.stepsDone);
        for (SongFile file : files) {
            if (listOf(file).count() == 1 && platform::isFatFileSystem(destination_.fileSystem)
                && QFileInfo(sourcePath(file)).size() >= platform::FatFileSizeLimit)
                return fail(Failure::TooLarge, platform::FileError::fromErrno(EFBIG),
                            listOf(file).name());
        }
        for (SongFile file : files) {
            if (file != SongFile::Lyric && listOf(file).count() == 1 && !replaceAllowed_) {
                subject_ = QFileInfo(destinationPath(file)).fileName();
                comparison_ = copier_.startComparison(sourcePath(file), destinationPath(file));
                break;
            }
        }
    }
    if (comparison_) {
        if (!comparison_->finished())
            return Outcome::Working;
        const bool otherBytes = comparison_->result().error.code == EEXIST;
        comparison_.reset();
        if (otherBytes && !replaceAllowed_)
            return Outcome::AskReplace;
    }
    return Outcome::Working;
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
        return finish();
    if (const Outcome prepared = prepare(); prepared != Outcome::Working || comparison_)
        return prepared;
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
            const platform::CopyResult result = task_->result();
            task_.reset();
            switch (result.fault) {
            case platform::CopyFault::None:
                break;
            case platform::CopyFault::Source:
                return fail(Failure::Source, result.error, sourcePath(copyingNow_));
            case platform::CopyFault::Name:
                return fail(Failure::Name, result.error,
                            QFileInfo(destinationPath(copyingNow_)).fileName());
            case platform::CopyFault::Destination:
                return fail(Failure::Drive, result.error, {});
            }
            state_.lastFile = listOf(copyingNow_).name();
            const QString onDrive = destinationBase(state_.songName) + extensionOf(copyingNow_);
            if (onDrive != state_.songName + extensionOf(copyingNow_)
                && !renamed_.contains(onDrive))
                renamed_.append(onDrive);
        }
        if (pending_.isEmpty())
            break;
        copyingNow_ = pending_.takeFirst();
        if (listOf(copyingNow_).count() == 0)
            return fail(Failure::Source, platform::FileError::fromErrno(ENOENT),
                        QDir(state_.sourceFolder).filePath(listOf(copyingNow_).pattern()));
        if (platform::FileError notReady = drives_.notReady(destination_); !notReady.ok())
            return fail(Failure::Drive, std::move(notReady), {});
        task_ = copier_.start(sourcePath(copyingNow_), destinationPath(copyingNow_));
    }
    ++state_.stepsDone;
    return Outcome::Working;
}

// Every file of the song must be on the drive the run wrote to before the
// user is told to pull it out.
TransferJob::Outcome TransferJob::finish()
{
    for (SongFile file : filesFrom(0)) {
        if (copier_.holdsCopy(sourcePath(file), destinationPath(file)))
            continue;
        if (restarted_)
            return fail(Failure::Drive, platform::FileError::fromErrno(ENOENT), {});
        restarted_ = true;
        state_.stepsDone = 0;
        return Outcome::Working;
    }
    return Outcome::Completed;
}

TransferJob::Outcome TransferJob::fail(Failure failure, platform::FileError error, QString subject)
{
    failure_ = failure;
    error_ = std::move(error);
    subject_ = std::move(subject);
    pending_.clear();
    return Outcome::Failed;
}

} // namespace pendrive
