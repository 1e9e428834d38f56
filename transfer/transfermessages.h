#pragma once

#include "platform/dialogs/messagebox.h"
#include "platform/files/fileerror.h"

#include <QStringList>

namespace platform {
class SettingsStore;
}

// The messages of a transfer run, in the language "Lang" asks for when
// they are shown.
namespace pendrive {

// Every file is on the drive; driveText is the drive list's entry. Names
// on the drive that are not the song's own (cut short, or with characters
// the drive cannot hold replaced) are named on a second line.
[[nodiscard]] platform::Message completedMessage(const platform::SettingsStore& settings,
                                                 const QString& driveText,
                                                 const QStringList& renamedOnDrive = {});

// Writing to the drive failed, with the error's number and description.
[[nodiscard]] platform::Message failedMessage(const platform::SettingsStore& settings,
                                              const platform::FileError& error);

// One of the song's files is missing or cannot be read (path: where it was
// looked for).
[[nodiscard]] platform::Message sourceFailedMessage(const platform::SettingsStore& settings,
                                                    const QString& path,
                                                    const platform::FileError& error);

// The drive refused a file's name.
[[nodiscard]] platform::Message nameRefusedMessage(const platform::SettingsStore& settings,
                                                   const QString& name,
                                                   const platform::FileError& error);

// A file of 4 GiB or more and a FAT drive, found before anything is copied.
[[nodiscard]] platform::Message tooLargeMessage(const platform::SettingsStore& settings,
                                                const QString& name);

// The drive holds another audio file under the song's name: Yes replaces it.
[[nodiscard]] platform::Message replaceQuestion(const platform::SettingsStore& settings,
                                                const QString& name);

// The answer was No: nothing was copied.
[[nodiscard]] platform::Message notReplacedMessage(const platform::SettingsStore& settings,
                                                   const QString& name);

// How far the file under way has gone: "12.5 of 50.0 MB".
[[nodiscard]] QString fileProgressText(const platform::SettingsStore& settings, qint64 done,
                                       qint64 inAll);

// The source folder holds none of the song's files.
[[nodiscard]] platform::Message nothingFoundMessage(const platform::SettingsStore& settings);

} // namespace pendrive
