#pragma once

#include <QString>

namespace localisation {

// The editor's 35 numbered texts, in English and Italian, used exactly as
// listed (spaces and "&" access-key marks included).
enum class CatalogueLanguage { English, Italian };

// The text of one id (1 to 35) in the given language; empty for an
// unknown id.
[[nodiscard]] QString catalogueText(int id, CatalogueLanguage language);

// True when the user's environment language (the system locale) is Italian.
[[nodiscard]] bool environmentIsItalian();

// The lookup the windows use: Italian in an Italian environment, English in
// every other.
[[nodiscard]] QString lookup(int id);

} // namespace localisation
