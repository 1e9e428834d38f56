#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

namespace localisation {

// Where the editor keeps its own settings.
inline const QString SettingsApplication = QStringLiteral("Songlade");
inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString LangKey = QStringLiteral("Lang");
inline const QString VerKey = QStringLiteral("Ver");

// Which text a two-language message shows, read from "Lang" at the moment
// the message is shown: English when it is empty or absent, Italian when it
// is exactly "Italian", and no text at all for any other value.
enum class MessageLanguage { English, Italian, Neither };

[[nodiscard]] MessageLanguage messageLanguage(const platform::SettingsStore& settings);

// The English or Italian text; the empty text for Neither.
[[nodiscard]] QString pick(MessageLanguage language, const QString& english,
                           const QString& italian);

} // namespace localisation
