/*
 * Reads and writes the editor's tag precision as a flag in the same settings section as the
 * language; only the exact stored value "1" means hundredths.
 */
#include "editor/tagprecisionsetting.h"

#include "localisation/language.h"
#include "platform/settingsstore.h"

namespace editor {

lrc::TagPrecision storedTagPrecision(const platform::SettingsStore& settings)
{
    return settings.get(localisation::SettingsApplication, localisation::SettingsSection,
                        HundredthsKey)
                   == u"1"
               ? lrc::TagPrecision::Hundredths
               : lrc::TagPrecision::Seconds;
}

bool storeTagPrecision(platform::SettingsStore& settings, lrc::TagPrecision precision)
{
    // Whole seconds are stored as "0", so reading back gives Seconds.
    return settings.save(
        localisation::SettingsApplication, localisation::SettingsSection, HundredthsKey,
        precision == lrc::TagPrecision::Hundredths ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace editor
