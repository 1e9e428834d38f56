#pragma once

#include "platform/fileerror.h"
#include "platform/messagebox.h"

namespace platform {
class SettingsStore;
}

// The messages of a transfer run, in the language "Lang" asks for when
// they are shown.
namespace pendrive {

// Every file is on the drive; driveText is the drive list's entry.
[[nodiscard]] platform::Message completedMessage(const platform::SettingsStore& settings,
                                                 const QString& driveText);

// A copy step failed, with the error's number and description.
[[nodiscard]] platform::Message failedMessage(const platform::SettingsStore& settings,
                                              const platform::FileError& error);

// The source folder holds none of the song's files.
[[nodiscard]] platform::Message nothingFoundMessage(const platform::SettingsStore& settings);

} // namespace pendrive
