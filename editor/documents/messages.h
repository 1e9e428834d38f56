#pragma once

#include "platform/dialogs/messagebox.h"

#include <QString>

namespace platform {
class SettingsStore;
}

// The messages of the editor's document commands. Each reads "Lang" when it
// is built, so build it right before showing it.
namespace editor_messages {

// Open: the chosen name does not end in ".lrc". The text is composed in the
// work buffer normalisedText: pass its content, and leave the returned text there.
[[nodiscard]] platform::Message unsupportedFormat(const platform::SettingsStore& settings,
                                                  const QString& path,
                                                  const QString& normalisedText);
// Open: the file is there but cannot be read (a pipe, a device, no
// permission); reason is the system's.
[[nodiscard]] platform::Message cannotRead(const platform::SettingsStore& settings,
                                           const QString& path, const QString& reason);
// Open: the file is missing.
[[nodiscard]] platform::Message fileNotFound(const platform::SettingsStore& settings,
                                             const QString& path);
// Save: the chosen file cannot be written; reason is the system's
// ("No space left on device").
[[nodiscard]] platform::Message cannotWrite(const platform::SettingsStore& settings,
                                            const QString& path, const QString& reason);
// Clear and closing: the question whether to save a text that is not empty.
[[nodiscard]] platform::Message notSaved(const platform::SettingsStore& settings);
// The backup was written; backupPath is its full path.
[[nodiscard]] platform::Message backupWritten(const platform::SettingsStore& settings,
                                              const QString& backupPath);
// Neither the chosen file nor any backup could be written.
[[nodiscard]] platform::Message workNotSaved(const platform::SettingsStore& settings);
[[nodiscard]] platform::Message farewell(const platform::SettingsStore& settings);
// The status bar's note after a conversion: the first tag it could not
// read stays in the text. Empty when "Lang" picks neither language.
[[nodiscard]] QString tagNotRead(const platform::SettingsStore& settings, const QString& tag);
// English whatever "Lang" holds.
[[nodiscard]] platform::Message about();

} // namespace editor_messages
