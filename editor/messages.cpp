/*
 * Builds the editor's user-facing messages, each as a ready platform::Message that the caller
 * shows. Most functions put together an English and an Italian body and title, in that order in
 * each pair, and hand them with the settings to a localisation helper together with an icon and,
 * where needed, buttons. unsupportedFormat also passes the normalised text on, through
 * bufferedMessage. about() alone builds its Message directly, in English only and without the
 * settings. The functions keep no state and may be called in any order; the only thing they share
 * is the line-break constant.
 */
#include "editor/messages.h"

#include "editor/version.h"
#include "localisation/language.h"

#include <QStringList>

using localisation::Bilingual;
using platform::MessageButtons;
using platform::MessageIcon;

namespace editor_messages {

namespace {
// The line break placed inside message bodies and used to join the lines of about(), so every
// multi-line text breaks the same way.
const QString CrLf = QStringLiteral("\r\n");
}

platform::Message unsupportedFormat(const platform::SettingsStore& settings, const QString& path,
                                    const QString& normalisedText)
{
    // The last three characters of the path, upper-cased, stand for the format: "lyrics.txt" gives
    // "TXT". A path shorter than three characters is taken whole.
    const QString x = path.right(3).toUpper();
    // bufferedMessage takes the normalised text next to the bilingual body; the same extension is
    // inserted into both the English and the Italian text.
    return localisation::bufferedMessage(
        settings,
        {QStringLiteral("Format ") + x
             + QStringLiteral(" is invalid. Open only an LRC KaraOKe file format.") + CrLf
             + QStringLiteral("Try again."),
         QStringLiteral("Il formato ") + x
             + QStringLiteral(" non è valido. Aprire solo i file con formato LRC KaraOKe.") + CrLf
             + QStringLiteral("Riprova.")},
        normalisedText,
        {QStringLiteral("Format unsupported"), QStringLiteral("Formato non supportato")},
        MessageIcon::Error);
}

// The path is inserted exactly as given, in both languages, with the retry request on its own
// line.
platform::Message fileNotFound(const platform::SettingsStore& settings, const QString& path)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("File ") + path + QStringLiteral(" doesn't exist.") + CrLf
             + QStringLiteral("Try again!"),
         QStringLiteral("Il file ") + path + QStringLiteral(" non esiste.") + CrLf
             + QStringLiteral("Riprova!")},
        {QStringLiteral("File not found"), QStringLiteral("File non trovato")}, MessageIcon::Error);
}

// The reason sits on its own line between the path line and the retry request: "File a.lrc cannot
// be read.", CR LF, the reason, CR LF, "Try again!".
platform::Message cannotRead(const platform::SettingsStore& settings, const QString& path,
                             const QString& reason)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("File ") + path + QStringLiteral(" cannot be read.") + CrLf + reason + CrLf
             + QStringLiteral("Try again!"),
         QStringLiteral("Il file ") + path + QStringLiteral(" non può essere letto.") + CrLf
             + reason + CrLf + QStringLiteral("Riprova!")},
        {QStringLiteral("Open error"), QStringLiteral("Errore di apertura")}, MessageIcon::Error);
}

// Laid out like cannotRead, with the save-error title in place of the open-error one.
platform::Message cannotWrite(const platform::SettingsStore& settings, const QString& path,
                              const QString& reason)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("File ") + path + QStringLiteral(" cannot be written.") + CrLf + reason
             + CrLf + QStringLiteral("Try again!"),
         QStringLiteral("Il file ") + path + QStringLiteral(" non può essere scritto.") + CrLf
             + reason + CrLf + QStringLiteral("Riprova!")},
        {QStringLiteral("Save error"), QStringLiteral("Errore di salvataggio")},
        MessageIcon::Error);
}

// A question rather than a report: it has no icon and is the only message in this file that asks
// for Yes and No buttons.
platform::Message notSaved(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("The file LRC is not saved. You will save your work in a file?"),
         QStringLiteral(
             "Non è stato salvato nessun file LRC. Vuoi salvare il tuo lavoro in un file?")},
        {QStringLiteral("File not saved"), QStringLiteral("File non salvato")}, MessageIcon::None,
        MessageButtons::YesNo);
}

// A warning, not an error: the work was kept, but in the backup file named here rather than in the
// file that was chosen.
platform::Message backupWritten(const platform::SettingsStore& settings, const QString& backupPath)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("Your work is saved in this file: ") + backupPath,
         QStringLiteral("Il tuo lavoro è stato salvato in questo file: ") + backupPath},
        {QStringLiteral("Backup LRC file"), QStringLiteral("Salvataggio file LRC")},
        MessageIcon::Warning);
}

// The error for the case where both the chosen file and the backup failed, so nothing was written
// at all.
platform::Message workNotSaved(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("Your work could not be saved in any file.") + CrLf
             + QStringLiteral("Neither the chosen file nor a backup file could be written."),
         QStringLiteral("Non è stato possibile salvare il tuo lavoro in nessun file.") + CrLf
             + QStringLiteral(
                 "Né il file scelto né un file di salvataggio possono essere scritti.")},
        {QStringLiteral("Work not saved"), QStringLiteral("Lavoro non salvato")},
        MessageIcon::Error);
}

// Shown with an information icon under a Quit title.
platform::Message farewell(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(
        settings,
        {QStringLiteral("Thanks for usiyng Dravik© Songlade!"),
         QStringLiteral("Grazie per aver scelto Dravik© Songlade!")},
        {QStringLiteral("Quit"), QStringLiteral("Uscita")}, MessageIcon::Information);
}

// Takes no settings: the text is English only, the body carries the long form of the version and
// the title the short form.
platform::Message about()
{
    const QStringList lines = {
        QStringLiteral("Dravik© Songlade v") + version::longForm()
            + QStringLiteral(" is developed by Dravik© Software Development."),
        QString(),
        QStringLiteral("Dravik© and Songlade are trademarks of Dravik© Software Development."),
        QStringLiteral("Copyright © 2005 Dravik© Software Development. All rights reserved."),
        QString(),
        QStringLiteral("Visit Dravik© Software Development WebSite"),
        QStringLiteral("https://www.dravik-software.example"),
        QString(),
        QStringLiteral("For other info please read this file: README.TXT - LEGGIMI.TXT"),
    };
    // The empty QStrings in the list become blank lines once the list is joined with CR LF. The
    // Message is braced in the order body, title, icon, buttons.
    return {lines.join(CrLf), QStringLiteral("About Dravik© Songlade v") + version::shortForm(),
            MessageIcon::Information, MessageButtons::Ok};
}

} // namespace editor_messages
