/*
 * Builds the editor's error and welcome messages for audio files and for files named on the
 * command line, each written in English and Italian. The localisation helpers choose which
 * language to show from the settings store. Messages end with a title and an icon, and their lines
 * are joined with CR LF. The two command-line messages also pass the work copy's path on to
 * bufferedMessage. welcome asks for the message language itself and builds a message with an Ok
 * button.
 */
#include "editor/audiomessages.h"

#include "localisation/language.h"
#include "platform/audiomodule.h"
#include "platform/audioplayer.h"

#include <QFileInfo>

using platform::MessageIcon;

namespace editor_messages {

namespace {
// Every message breaks its lines with CR LF rather than a bare LF.
const QString CrLf = QStringLiteral("\r\n");
}

platform::Message unsupportedAudio(const platform::SettingsStore& settings, const QString& path)
{
    // Takes the last three characters, upper-cased: "track.ogg" gives "OGG".
    const QString ext = path.right(3).toUpper();
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("Format ") + ext
             + QStringLiteral(" is invalid. Open only an MP3-WMA audio file format.") + CrLf
             + QStringLiteral("Try again."),
         QStringLiteral("Il formato ") + ext
             + QStringLiteral(" non è valido. Aprire solo i file audio MP3-WMA.") + CrLf
             + QStringLiteral("Riprova.")},
        {QStringLiteral("Unsupported file"), QStringLiteral("File non supportato")},
        MessageIcon::Error);
}

platform::Message audioNotFound(const platform::SettingsStore& settings, const QString& path)
{
    // The whole path is upper-cased, folders included: "C:\Music\a.mp3" is shown as
    // "C:\MUSIC\A.MP3".
    const QString name = path.toUpper();
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("File ") + name + QStringLiteral(" doesn't exist.") + CrLf
             + QStringLiteral("Try again!"),
         QStringLiteral("Il file ") + name + QStringLiteral(" non esiste.") + CrLf
             + QStringLiteral("Riprova!")},
        {QStringLiteral("File not found"), QStringLiteral("File non trovato")}, MessageIcon::Error);
}

platform::Message cannotPlay(const platform::SettingsStore& settings, const QString& path,
                             const platform::AudioError& error)
{
    using Kind = platform::AudioError::Kind;
    const QString module = QLatin1String(platform::AudioModuleName);
    // This is the default reason. It is used when the error is neither a missing module nor a
    // missing file and carries no detail.
    localisation::Bilingual reason{QStringLiteral("not an audio file that can be played"),
                                   QStringLiteral("non è un file audio riproducibile")};
    // A detail from the player goes into both languages as it is, untranslated.
    if (error.kind == Kind::ModuleMissing)
        reason = {QStringLiteral("the audio module ") + module
                      + QStringLiteral(" is missing or cannot be loaded"),
                  QStringLiteral("il modulo audio ") + module
                      + QStringLiteral(" manca o non può essere caricato")};
    else if (error.kind == Kind::FileMissing)
        reason = {QStringLiteral("the file does not exist"), QStringLiteral("il file non esiste")};
    else if (!error.detail.isEmpty())
        reason = {error.detail, error.detail};
    // Only the file's name is shown, without its folder.
    const QString name = QFileInfo(path).fileName();
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("Cannot play ") + name + QStringLiteral(": ") + reason.english,
         QStringLiteral("Impossibile riprodurre ") + name + QStringLiteral(": ") + reason.italian},
        localisation::Bilingual{QStringLiteral("Songlade")}, MessageIcon::Error);
}

platform::Message commandLineNotFound(const platform::SettingsStore& settings,
                                      const QString& missing, const QString& song,
                                      const QString& workCopy)
{
    // The paths as they are: on this system a path in other letters is
    // another file.
    const QString english = QStringLiteral("File ") + missing + QStringLiteral(" doesn't exist.");
    // The missing path goes in both languages as it is, with no change of case.
    const QString italian = QStringLiteral("Il file ") + missing + QStringLiteral(" non esiste.");
    // With no song, both pieces are empty and the text runs from "doesn't exist." straight to "Try
    // again!". With a song, a line "It should hold the lyrics of" and the song's path sits between
    // them.
    const localisation::Bilingual forSong =
        song.isEmpty() ? localisation::Bilingual{QString(), QString()}
                       : localisation::Bilingual{QStringLiteral("It should hold the lyrics of ")
                                                     + song + QStringLiteral(".") + CrLf,
                                                 QStringLiteral("Dovrebbe contenere il testo di ")
                                                     + song + QStringLiteral(".") + CrLf};
    return localisation::bufferedMessage(
        settings,
        {english + CrLf + forSong.english + QStringLiteral("Try again!"),
         italian + CrLf + forSong.italian + QStringLiteral("Riprova!")},
        workCopy, {QStringLiteral("File not found"), QStringLiteral("File non trovato")},
        MessageIcon::Error);
}

platform::Message commandLineUnreadable(const platform::SettingsStore& settings,
                                        const QString& path, const QString& reason,
                                        const QString& workCopy)
{
    // The reason text goes into both languages unchanged.
    return localisation::bufferedMessage(
        settings,
        {QStringLiteral("File ") + path + QStringLiteral(" cannot be read: ") + reason + CrLf
             + QStringLiteral("Try again!"),
         QStringLiteral("Il file ") + path + QStringLiteral(" non può essere letto: ") + reason
             + CrLf + QStringLiteral("Riprova!")},
        workCopy, {QStringLiteral("File not readable"), QStringLiteral("File non leggibile")},
        MessageIcon::Error);
}

platform::Message welcome(const platform::SettingsStore& settings)
{
    // Only MessageLanguage::Italian gives the Italian text; any other value falls through to
    // English.
    if (localisation::messageLanguage(settings) == localisation::MessageLanguage::Italian)
        return {QStringLiteral("Benvenuto in Dravik© Songlade.") + CrLf
                    + QStringLiteral("È la prima volta che avvii questo programma.") + CrLf
                    + QStringLiteral(
                        "Ora verrà riprodotto un file LRC di esempio con un file audio MP3"),
                QStringLiteral("Benvenuto in Songlade"), MessageIcon::Information,
                platform::MessageButtons::Ok};
    return {
        QStringLiteral("Welcome to Dravik© Songlade.") + CrLf
            + QStringLiteral("This is the first time that you start this program.") + CrLf
            + QStringLiteral("Now, will be reproduced an LRC example file with a MP3 audio file"),
        QStringLiteral("Welcome to Songlade"), MessageIcon::Information,
        platform::MessageButtons::Ok};
}

} // namespace editor_messages
