#pragma once

#include "platform/drives.h"
#include "platform/filecopy.h"
#include "transfer/sourcelist.h"
#include "transfer/transferrules.h"

#include <memory>

namespace pendrive {

// What the transfer window knows: its hidden fields, its counter and its
// three file lists.
struct TransferState {
    QString songName = QStringLiteral("file_name");     // `Label6`
    QString sourceFolder = QStringLiteral("file_path"); // `Label7`, with its trailing separator
    QString audioKind = QStringLiteral("est");     // `est001`: the attached kind, "MP3" or "WMA"
    int stepsDone = 0;                             // `x`: copy steps done
    int stepsInAll = 2;                            // `y`: copy steps in all
    QString lastFile = QStringLiteral("-");        // `Label4`: the name of the file copied last
    SourceList lyricList{QStringLiteral("*.lrc")}; // `CopFile1`: the song's lyric file
    SourceList mp3List{QStringLiteral("*.mp3")};   // `CopFile2`: its MP3 file
    SourceList wmaList{QStringLiteral("*.wma")};   // `CopFile3`: its WMA file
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
        Failed,       // a copy failed; error() says why
        Stopped,      // the folder holds both kinds and the attached kind is neither
        NothingFound, // the total is 0: there is nothing to copy
    };

    TransferJob(platform::FileCopier& copier, const platform::Drives& drives);
    ~TransferJob();
    TransferJob(const TransferJob&) = delete;
    TransferJob& operator=(const TransferJob&) = delete;

    [[nodiscard]] TransferState& state() { return state_; }
    [[nodiscard]] const TransferState& state() const { return state_; }

    // Points the three lists at the source folder, with the song's name and
    // each extension as their patterns, and looks at the folder again.
    void scanSource();

    // Start: the run goes to this drive, from the step the count of steps done shows.
    void begin(const platform::Drive& destination);
    Outcome tick();

    [[nodiscard]] const platform::FileError& error() const { return error_; }
    [[nodiscard]] const platform::Drive& destination() const { return destination_; }
    [[nodiscard]] bool copying() const { return task_ != nullptr; }

    // Where a song file comes from and where it goes.
    [[nodiscard]] const SourceList& listOf(SongFile file) const;
    [[nodiscard]] QString sourcePath(SongFile file) const;
    [[nodiscard]] QString destinationPath(SongFile file) const;

private:
    Outcome runCopies();
    Outcome fail(platform::FileError error);

    platform::FileCopier& copier_;
    const platform::Drives& drives_;
    TransferState state_;
    platform::Drive destination_;
    platform::FileError error_;
    QList<SongFile> pending_; // copies of this step still to start
    SongFile copyingNow_ = SongFile::Lyric;
    std::unique_ptr<platform::CopyTask> task_;
};

} // namespace pendrive
