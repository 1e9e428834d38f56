/*
 * Turns the stored "Lang" setting into a message language and picks the text a message shows from
 * its English and Italian forms. Every message function reads "Lang" again at each call, so a
 * change made in the language window applies to the next message. takeDesktopLanguage only writes
 * "Lang" when neither "Ver" nor "Lang" holds anything yet.
 */
#include "localisation/language.h"

#include "localisation/catalogue.h"
#include "platform/settingsstore.h"

namespace localisation {

namespace {

// "Lang" as stored, empty when absent: the one place that reads it.
QString langSetting(const platform::SettingsStore& settings)
{
    return settings.get(SettingsApplication, SettingsSection, LangKey);
}

} // namespace

// The comparison is exact and case-sensitive: "Italian" gives Italian, while "italian" or "French"
// gives Neither.
MessageLanguage messageLanguage(const platform::SettingsStore& settings)
{
    const QString lang = langSetting(settings);
    if (lang.isEmpty())
        return MessageLanguage::English;
    if (lang == u"Italian")
        return MessageLanguage::Italian;
    return MessageLanguage::Neither;
}

bool takeDesktopLanguage(platform::SettingsStore& settings, const platform::SystemLocale& desktop)
{
    // Any one of three conditions stops it: "Ver" is already set, "Lang" is already set, or the
    // desktop is not Italian. Only an empty "Ver" and "Lang" on an Italian desktop reach the save,
    // and true is returned after that call.
    if (!settings.get(SettingsApplication, SettingsSection, VerKey).isEmpty()
        || !langSetting(settings).isEmpty()
        || catalogueLanguage(desktop) != CatalogueLanguage::Italian)
        return false;
    settings.save(SettingsApplication, SettingsSection, LangKey, QStringLiteral("Italian"));
    return true;
}

QString pick(MessageLanguage language, const QString& english, const QString& italian)
{
    switch (language) {
    case MessageLanguage::English:
        return english;
    case MessageLanguage::Italian:
        return italian;
    case MessageLanguage::Neither:
        break;
    }
    return {};
}

QString pick(MessageLanguage language, const Bilingual& text)
{
    // A fixed text ignores the language, so it still shows under Neither.
    return text.fixed ? text.english : pick(language, text.english, text.italian);
}

platform::Message twoLanguageMessage(const platform::SettingsStore& settings, const Bilingual& text,
                                     const Bilingual& title, platform::MessageIcon icon,
                                     platform::MessageButtons buttons)
{
    const MessageLanguage language = messageLanguage(settings);
    return {pick(language, text), pick(language, title), icon, buttons};
}

platform::Message bufferedMessage(const platform::SettingsStore& settings, const Bilingual& text,
                                  const QString& bufferContent, const Bilingual& title,
                                  platform::MessageIcon icon, platform::MessageButtons buttons)
{
    const MessageLanguage language = messageLanguage(settings);
    // With Neither and a non-fixed text, the box shows bufferContent unchanged; the title still
    // goes through pick, so a two-language title comes out empty.
    const bool chosen = text.fixed || language != MessageLanguage::Neither;
    return {chosen ? pick(language, text) : bufferContent, pick(language, title), icon, buttons};
}

} // namespace localisation
