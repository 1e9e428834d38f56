#pragma once

#include "localisation/language.h"
#include "platform/settingsstore.h"

// Sets "Lang" for a test: "" removes the key; any other text is stored as
// it is.
inline void setLangSetting(platform::SettingsStore& settings, const QString& lang)
{
    using namespace localisation;
    if (lang.isEmpty())
        settings.remove(SettingsApplication, SettingsSection, LangKey);
    else
        settings.save(SettingsApplication, SettingsSection, LangKey, lang);
}
