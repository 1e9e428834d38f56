#pragma once

#include <QString>

namespace platform {
class SystemLocale;
}

namespace localisation {

// The editor's 35 numbered texts, in English and Italian, used exactly as
// listed (spaces and "&" access-key marks included).
enum class CatalogueLanguage { English, Italian };

// The text of one id (1 to 35) in the given language; empty for an
// unknown id.
[[nodiscard]] QString catalogueText(int id, CatalogueLanguage language);

// The catalogue's language for the user's environment: Italian in an
// Italian environment, English in every other.
[[nodiscard]] CatalogueLanguage catalogueLanguage(const platform::SystemLocale& locale);

// The lookup the windows use, in the environment's language.
[[nodiscard]] QString lookup(int id, const platform::SystemLocale& locale);

} // namespace localisation
