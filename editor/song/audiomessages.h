#pragma once

#include "platform/dialogs/messagebox.h"

#include <QString>

namespace platform {
class SettingsStore;
struct AudioError;
} // namespace platform

// The messages of Attach, of the transport and the test player, and of the
// two starts that end in the test player.
// Each two-language message reads "Lang" when it is built, so build it
// right before showing it.
namespace editor_messages {

// Attach: the chosen file's name ends neither in ".mp3" nor in ".wma"
// (letter case counts); path is the chosen full name.
[[nodiscard]] platform::Message unsupportedAudio(const platform::SettingsStore& settings,
                                                 const QString& path);
// Attach: the chosen file does not exist.
[[nodiscard]] platform::Message audioNotFound(const platform::SettingsStore& settings,
                                              const QString& path);

// The attached song, or the test player's, cannot be played: the file's
// name (path is its full path) and the reason, the backend's own words
// where it gave any.
[[nodiscard]] platform::Message cannotPlay(const platform::SettingsStore& settings,
                                           const QString& path, const platform::AudioError& error);

// A start with a file on the command line whose file is missing: the one
// named (song empty), or the lyric file beside the song named. The text is
// composed in the work buffer workCopy: pass its content, and leave the
// returned text there.
[[nodiscard]] platform::Message commandLineNotFound(const platform::SettingsStore& settings,
                                                    const QString& missing, const QString& song,
                                                    const QString& workCopy);

// The lyric file of a start with a file on the command line is there but
// cannot be read, for the system's reason; composed in workCopy as above.
[[nodiscard]] platform::Message commandLineUnreadable(const platform::SettingsStore& settings,
                                                      const QString& path, const QString& reason,
                                                      const QString& workCopy);

// The first start's greeting: Italian when "Lang" is "Italian", English
// for any other value, so that it always says something.
[[nodiscard]] platform::Message welcome(const platform::SettingsStore& settings);

} // namespace editor_messages
