#include "transfer/transfermessages.h"

#include "localisation/language.h"

namespace pendrive {

using localisation::Bilingual;
using localisation::twoLanguageMessage;
using platform::MessageIcon;

platform::Message completedMessage(const platform::SettingsStore& settings,
                                   const QString& driveText)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("All files are transfered to Pen Drive ") + driveText,
         QStringLiteral("Tutti i file sono stati trasferiti sulla Pen Drive ") + driveText},
        {QStringLiteral("Operation complete"), QStringLiteral("Operazione completata")},
        MessageIcon::Information);
}

platform::Message failedMessage(const platform::SettingsStore& settings,
                                const platform::FileError& error)
{
    const QString details = QString::number(error.code) + QStringLiteral(" - ") + error.text;
    return twoLanguageMessage(
        settings,
        {QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                        "Error details: ")
             + details,
         QString::fromUtf8("Unità non pronta - Connetti\\Svuota la tua Pen Drive e riprova\r\n"
                           "Dettagli errore: ")
             + details},
        {QStringLiteral("Error"), QStringLiteral("Errore")}, MessageIcon::Error);
}

platform::Message nothingFoundMessage(const platform::SettingsStore& settings)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("Nothing file was found."), QStringLiteral("Nessun file trovato.")},
        {QStringLiteral("Operation aborted"), QStringLiteral("Operation annullata")},
        MessageIcon::Warning);
}

} // namespace pendrive
