#pragma once

#include "platform/dialogs/messagebox.h"

#include <QString>

namespace platform {
class SettingsStore;
class SystemLocale;
} // namespace platform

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

// The editor's first start for a user takes the desktop's language: when
// no start has recorded "Ver" yet and "Lang" is empty, an Italian desktop
// gets "Lang" = "Italian", so that captions and messages are Italian from
// the first window on; any other desktop keeps the English start. Later
// starts leave "Lang" to the language window. Call it before "Ver" is
// written; returns whether it stored "Italian".
bool takeDesktopLanguage(platform::SettingsStore& settings, const platform::SystemLocale& desktop);

// The English or Italian text; the empty text for Neither.
[[nodiscard]] QString pick(MessageLanguage language, const QString& english,
                           const QString& italian);

// A text of a message in both languages, or a fixed text that exists in one
// language only, as messageText() fills it from the message table. A fixed
// text is shown whatever "Lang" holds, so a title that is fixed in one
// language stays even when no language is chosen.
struct Bilingual {
    Bilingual(QString englishText, QString italianText)
        : english{std::move(englishText)}, italian{std::move(italianText)}
    {
    }
    explicit Bilingual(QString fixedText) : english{std::move(fixedText)}, fixed{true} {}

    QString english;
    QString italian;
    bool fixed = false;
};

// The text a message shows under the given language: a fixed text always,
// otherwise as pick() chooses.
[[nodiscard]] QString pick(MessageLanguage language, const Bilingual& text);

// Every window builds its two-language messages here, reading "Lang" at the
// moment of the call, and passes the result straight to MessageBoxes::show:
//
//   messages.show(this, localisation::twoLanguageMessage(
//       settings, messageText(MessageText::FileNotFound, path),
//       messageText(MessageText::FileNotFoundTitle), platform::MessageIcon::Error));
//
// With "Lang" neither empty nor "Italian" the text and a two-language title
// are empty; icon and buttons never depend on the language, and the answer
// to such a question counts as usual.
[[nodiscard]] platform::Message
twoLanguageMessage(const platform::SettingsStore& settings, const Bilingual& text,
                   const Bilingual& title, platform::MessageIcon icon,
                   platform::MessageButtons buttons = platform::MessageButtons::Ok);

// For a message whose text is composed in a work buffer (`workCopy`,
// `normalisedText`) before it is shown. When "Lang" picks neither language nothing
// is written to the buffer, so the box shows what the buffer already holds:
// pass its current content as bufferContent. The returned text is also what
// the caller should leave in the buffer afterwards.
[[nodiscard]] platform::Message
bufferedMessage(const platform::SettingsStore& settings, const Bilingual& text,
                const QString& bufferContent, const Bilingual& title, platform::MessageIcon icon,
                platform::MessageButtons buttons = platform::MessageButtons::Ok);

} // namespace localisation
