#pragma once

#include "core/song.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of Transfer to Pen Drive that need no window: under which names
// a song goes to the drive, and what each step copies.
namespace pendrive {

// Names on the drive are at most this long before their extension.
inline constexpr qsizetype BaseNameLength = 27;

// The base of the names on the drive: the song's name, cut to its first 27
// characters when it is longer, with every character a FAT drive cannot
// hold in a name replaced by "_": " * : < > ? \ |, control characters, and
// dots and spaces at the end. The lyric file and the audio file take the
// same base, so a player still pairs them.
[[nodiscard]] QString destinationBase(const QString& songName);

// The three files of a song.
enum class SongFile { Lyric, Mp3, Wma };

// ".lrc", ".mp3", ".wma": the names on the drive always take these in
// lower case.
[[nodiscard]] QString extensionOf(SongFile file);

// What one copy step does.
struct StepPlan {
    bool stop = false;      // stop the run without a word (no song kind is known)
    QList<SongFile> copies; // in this order
    friend bool operator==(const StepPlan&, const StepPlan&) = default;
};

// The copies of step stepsDone. Step 0 copies the lyric file, step 1 the
// audio file. When the folder holds both an MP3 and a WMA file of the song,
// the attached kind chooses between them, and that audio file is copied at
// both steps. When it holds neither, step 1 still copies the attached
// kind's file, so that its absence fails the run instead of passing for a
// song on the drive.
[[nodiscard]] StepPlan planStep(int stepsDone, bool mp3Listed, bool wmaListed,
                                std::optional<lrc::AudioKind> kind);

} // namespace pendrive
