/*
 * Builds the messages about audio files and about files named on the command line. The texts come
 * from the messageText table, looked up by a MessageText key and filled in with arguments. They
 * are handed, with the settings, either to twoLanguageMessage or, when a work copy comes along, to
 * bufferedMessage. welcome alone picks one language itself and builds its Message directly.
 */
#include "editor/song/audiomessages.h"

#include "localisation/messagetexts.h"
#include "platform/audio/audiomodule.h"
#include "platform/audio/audioplayer.h"

#include <QFileInfo>

using localisation::MessageText;
using localisation::messageText;
using platform::MessageIcon;

namespace editor_messages {

// The extension is the last three letters, upper-cased: "track.ogg" gives "OGG".
platform::Message unsupportedAudio(const platform::SettingsStore& settings, const QString& path)
{
    return localisation::twoLanguageMessage(
        settings, messageText(MessageText::UnsupportedAudio, path.right(3).toUpper()),
        messageText(MessageText::UnsupportedAudioTitle), MessageIcon::Error);
}

// The whole path is upper-cased in the text. commandLineNotFound, by contrast, keeps the path's
// letter case.
platform::Message audioNotFound(const platform::SettingsStore& settings, const QString& path)
{
    return localisation::twoLanguageMessage(
        settings, messageText(MessageText::FileNotFound, path.toUpper()),
        messageText(MessageText::FileNotFoundTitle), MessageIcon::Error);
}

platform::Message cannotPlay(const platform::SettingsStore& settings, const QString& path,
                             const platform::AudioError& error)
{
    using Kind = platform::AudioError::Kind;
    // Only the file name appears in the text: "/music/song.mp3" gives "song.mp3".
    const QString name = QFileInfo(path).fileName();
    localisation::Bilingual text = messageText(MessageText::CannotPlay, name);
    // The generic text stays unless one of these cases applies. A missing module names the module,
    // and a missing file gets its own text. Any other kind shows the detail when there is one; an
    // empty detail keeps the generic text.
    if (error.kind == Kind::ModuleMissing)
        text = messageText(MessageText::CannotPlayModuleMissing, name,
                           QString::fromLatin1(platform::AudioModuleName));
    else if (error.kind == Kind::FileMissing)
        text = messageText(MessageText::CannotPlayFileMissing, name);
    else if (!error.detail.isEmpty())
        text = messageText(MessageText::CannotPlayDetail, name, error.detail);
    // Every case shares the program's title and the error icon.
    return localisation::twoLanguageMessage(settings, text, messageText(MessageText::ProgramTitle),
                                            MessageIcon::Error);
}

// An empty song gives the plain not-found text; otherwise the text names both the missing lyrics
// and the song. The work copy is passed on to bufferedMessage.
platform::Message commandLineNotFound(const platform::SettingsStore& settings,
                                      const QString& missing, const QString& song,
                                      const QString& workCopy)
{
    // The paths as they are: on this system a path in other letters is
    // another file.
    return localisation::bufferedMessage(
        settings,
        song.isEmpty() ? messageText(MessageText::FileNotFound, missing)
                       : messageText(MessageText::LyricsNotFoundForSong, missing, song),
        workCopy, messageText(MessageText::FileNotFoundTitle), MessageIcon::Error);
}

// The path and the reason both go into the text; the work copy is passed on as in
// commandLineNotFound.
platform::Message commandLineUnreadable(const platform::SettingsStore& settings,
                                        const QString& path, const QString& reason,
                                        const QString& workCopy)
{
    return localisation::bufferedMessage(
        settings, messageText(MessageText::CommandLineUnreadable, path, reason), workCopy,
        messageText(MessageText::NotReadableTitle), MessageIcon::Error);
}

platform::Message welcome(const platform::SettingsStore& settings)
{
    // English unless Italian is chosen: the welcome shows even when "Lang"
    // picks neither language.
    const bool italian =
        localisation::messageLanguage(settings) == localisation::MessageLanguage::Italian;
    // Both language pairs are fetched, and only one side of each is used.
    const localisation::Bilingual text = messageText(MessageText::Welcome);
    const localisation::Bilingual title = messageText(MessageText::WelcomeTitle);
    // A single-language message with an information icon and an OK button, built without a
    // two-language helper.
    return {italian ? text.italian : text.english, italian ? title.italian : title.english,
            MessageIcon::Information, platform::MessageButtons::Ok};
}

} // namespace editor_messages
