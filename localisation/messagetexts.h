#pragma once

#include "localisation/language.h"
#include "localisation/texttable.h"

#include <QString>

// The texts of the programs' messages, in English and Italian, shown in the
// language "Lang" picks. A text's blanks (%1, %2) take the file names and
// error details of the moment; a title without an Italian text is the same
// in every language.
namespace localisation {

enum class MessageText {
    // Opening and saving lyric files.
    UnsupportedFormat, // %1: the file's extension
    UnsupportedFormatTitle,
    FileNotFound, // %1: the path
    FileNotFoundTitle,
    CannotRead, // %1: the path, %2: the reason
    OpenErrorTitle,
    CannotWrite, // %1: the path, %2: the reason
    SaveErrorTitle,
    NotSaved,
    NotSavedTitle,
    BackupWritten, // %1: the backup's path
    BackupWrittenTitle,
    WorkNotSaved,
    WorkNotSavedTitle,
    Farewell,
    FarewellTitle,
    NotStandardWrongFormat,
    NotStandard,
    NotStandardTitle, // fixed
    // Songs and the command line.
    UnsupportedAudio, // %1: the file's extension
    UnsupportedAudioTitle,
    CannotPlay,              // %1: the file's name
    CannotPlayModuleMissing, // %1: the file's name, %2: the audio module
    CannotPlayFileMissing,   // %1: the file's name
    CannotPlayDetail,        // %1: the file's name, %2: the player's own words
    ProgramTitle,            // fixed
    LyricsNotFoundForSong,   // %1: the lyric file, %2: the song
    CommandLineUnreadable,   // %1: the path, %2: the reason
    NotReadableTitle,
    Welcome,
    WelcomeTitle,
    // The tray's window item.
    RestoreWindowItem,
    MinimizeWindowItem,
    // The transfer to a pen drive.
    TransferComplete,        // %1: the drive
    TransferCompleteRenamed, // %1: the drive, %2: the names on the drive
    OperationCompleteTitle,
    DriveNotReady, // %1: the error's details
    ErrorTitle,
    NothingFound,
    NothingFoundTitle,
    SourceUnreadable, // %1: the song's path, %2: the error's details
    NameRefused,      // %1: the name, %2: the error's details
    TooLarge,         // %1: the name
    ReplaceQuestion,  // %1: the name
    ReplaceTitle,
    NotReplaced, // %1: the name
    NotReplacedTitle,
    NoPenDriveConnected, // the drive list's word when it is empty
    CopiedOf,            // %1 and %2: megabytes copied and in all
    // LRC AutoCheck's word in the status bar.
    TagNotRead, // %1: the first tag it could not read
};
inline constexpr int MessageTextCount = static_cast<int>(MessageText::TagNotRead) + 1;

// The row as the table holds it, its blanks unfilled.
[[nodiscard]] const BilingualText& messageRow(MessageText text);

// The text with its blanks filled in one pass, so a "%1" inside a file name
// stays as it is; a fixed row gives a fixed text.
template <typename... Fills>
[[nodiscard]] Bilingual messageText(MessageText text, const Fills&... fills)
{
    const BilingualText& row = messageRow(text);
    const auto filled = [&](const char16_t* utf16) {
        QString unfilled = QString::fromUtf16(utf16);
        if constexpr (sizeof...(Fills) == 0)
            return unfilled;
        else
            return unfilled.arg(fills...);
    };
    if (row.isFixed())
        return Bilingual{filled(row.english)};
    return Bilingual{filled(row.english), filled(row.italian)};
}

} // namespace localisation
