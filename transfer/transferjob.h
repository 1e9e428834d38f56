#pragma once

#include "platform/drives/drives.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "transfer/sourcelist.h"
#include "transfer/transferrules.h"

#include <memory>

namespace pendrive {

// What the transfer window knows: its hidden fields, its counter and its
// three file lists.
struct TransferState {
    QString songName;                        // the song's name, "song" for song.mp3
    QString sourceFolder;                    // the song's folder, with its trailing separator
    std::optional<lrc::AudioKind> audioKind; // the attached song's kind; none until a song is taken
    int stepsDone = 0;                       // copy steps done
    int stepsInAll = 2;                      // copy steps in all
    QString lastFile = QStringLiteral("-");  // the name of the file copied last
    SourceList lyricList{QStringLiteral("*.lrc")}; // the song's lyric file
    SourceList mp3List{QStringLiteral("*.mp3")};   // its MP3 file
    SourceList wmaList{QStringLiteral("*.wma")};   // its WMA file
};

// The copy as a resumable job, one tick of the window's step timer at a
// time: a tick starts a step's copies, or looks at the copy under way, or
// ends the run. A step ends, and the count of steps done moves on, only when
// all its copies are done; a failed step leaves the count where it was, so
// the next Start
// runs that step again from its first copy.
class TransferJob {
public:
    enum class Outcome {
        Working,      // a copy is under way or a step has ended: tick again
        Completed,    // every step is done
        Failed,       // a copy failed; failure() and error() say why
        Stopped,      // the folder holds both kinds and the attached kind is neither
        NothingFound, // the total is 0: there is nothing to copy
        AskReplace,   // the drive holds other bytes under the audio file's name
    };
    // What failed, which decides where the user is sent.
    enum class Failure {
        None,
        Drive,    // the drive: not ready, full, or failing to write
        Source,   // one of the song's files is missing or unreadable
        Name,     // the drive refused a name
        TooLarge, // a file of 4 GiB or more for a FAT drive
    };

    TransferJob(platform::FileSystem& files, platform::FileCopier& copier,
                const platform::Drives& drives);
    ~TransferJob();
    TransferJob(const TransferJob&) = delete;
    TransferJob& operator=(const TransferJob&) = delete;

    [[nodiscard]] TransferState& state() { return state_; }
    [[nodiscard]] const TransferState& state() const { return state_; }

    // Points the three lists at the source folder, with the song's name and
    // each extension as their patterns, and looks at the folder again.
    void scanSource();

    // The user chose this drive: steps done on another drive count for
    // nothing here, so the steps start again from the first file.
    void driveChosen(const platform::Drive& drive);

    // Start: the run goes to this drive, from the step the count of steps
    // done shows (the first, when the steps done went to another drive).
    // Before its first copy the run removes what cut-short copies of the
    // song's own files left on the drive, refuses files the drive's file
    // system cannot hold, and finds out whether the song's audio file would
    // replace other bytes on the drive. It completes only once every file
    // of the song is found on the drive; when one is missing (the pen drive
    // was swapped for another at the same folder) the steps start again
    // from the first file, once.
    void begin(const platform::Drive& destination);
    Outcome tick();
    // The answer to AskReplace was Yes: the run goes on and replaces it.
    void allowReplace() { replaceAllowed_ = true; }

    [[nodiscard]] Failure failure() const { return failure_; }
    [[nodiscard]] const platform::FileError& error() const { return error_; }
    // What the failure or the question is about: the source file's path for
    // Source, the name on the drive otherwise.
    [[nodiscard]] const QString& subject() const { return subject_; }
    // The names on the drive that differ from the song's own, of the files
    // written so far.
    [[nodiscard]] const QStringList& renamedOnDrive() const { return renamed_; }
    // How far the copy under way has gone, in bytes; 0 of 0 between copies.
    [[nodiscard]] qint64 bytesDone() const { return task_ ? task_->bytesDone() : 0; }
    [[nodiscard]] qint64 bytesInAll() const { return task_ ? task_->bytesInAll() : 0; }
    [[nodiscard]] const platform::Drive& destination() const { return destination_; }
    [[nodiscard]] bool copying() const { return task_ != nullptr; }

    // Where a song file comes from and where it goes.
    [[nodiscard]] const SourceList& listOf(SongFile file) const;
    [[nodiscard]] QString sourcePath(SongFile file) const;
    [[nodiscard]] QString destinationPath(SongFile file) const;

private:
    Outcome runCopies();
    Outcome prepare();
    Outcome finish();
    Outcome fail(Failure failure, platform::FileError error, QString subject);
    [[nodiscard]] QList<SongFile> filesFrom(int step) const;

    platform::FileSystem& files_;
    platform::FileCopier& copier_;
    const platform::Drives& drives_;
    TransferState state_;
    platform::Drive destination_;
    platform::FileError error_;
    Failure failure_ = Failure::None;
    QString subject_;
    QStringList renamed_;
    bool prepared_ = false;       // this run has made its checks
    bool replaceAllowed_ = false; // this run may replace other bytes on the drive
    bool restarted_ = false;      // this run found a file missing and started again
    std::unique_ptr<platform::CopyTask> comparison_;
    QList<SongFile> pending_; // copies of this step still to start
    SongFile copyingNow_ = SongFile::Lyric;
    std::unique_ptr<platform::CopyTask> task_;
};

} // namespace pendrive
