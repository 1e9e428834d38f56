#pragma once

#include "core/tagtime.h"

#include <QString>

namespace platform {
class SettingsStore;
}

// Whether the editor writes its time tags in hundredths of a second: the
// "Hundredths" value beside "Lang" in the editor's settings, "1" for
// hundredths and "0" for whole seconds. Absent, or any other value, reads
// as whole seconds.
namespace editor {

inline const QString HundredthsKey = QStringLiteral("Hundredths");

[[nodiscard]] lrc::TagPrecision storedTagPrecision(const platform::SettingsStore& settings);
// False when the store could not keep it.
bool storeTagPrecision(platform::SettingsStore& settings, lrc::TagPrecision precision);

} // namespace editor
