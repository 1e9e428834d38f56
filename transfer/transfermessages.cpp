#include "transfer/transfermessages.h"

#include "localisation/language.h"

namespace pendrive {

using localisation::Bilingual;
using localisation::twoLanguageMessage;
using platform::MessageIcon;

namespace {

QString details(const platform::FileError& error)
{
    return QString::number(error.code) + QStringLiteral(" - ") + error.text;
}

} // namespace

platform::Message completedMessage(const platform::SettingsStore& settings,
                                   const QString& driveText, const QStringList& renamedOnDrive)
{
    QString english = QStringLiteral("All files are transfered to Pen Drive ") + driveText;
    QString italian =
        QStringLiteral("Tutti i file sono stati trasferiti sulla Pen Drive ") + driveText;
    if (!renamedOnDrive.isEmpty()) {
        const QString names = renamedOnDrive.join(QStringLiteral(", "));
        english += QStringLiteral("\r\nOn the Pen Drive as: ") + names;
        italian += QStringLiteral("\r\nSulla Pen Drive come: ") + names;
    }
    return twoLanguageMessage(
        settings, {english, italian},
        {QStringLiteral("Operation complete"), QStringLiteral("Operazione completata")},
        MessageIcon::Information);
}

platform::Message failedMessage(const platform::SettingsStore& settings,
                                const platform::FileError& error)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                        "Error details: ")
             + details(error),
         QString::fromUtf8("Unità non pronta - Connetti\\Svuota la tua Pen Drive e riprova\r\n"
                           "Dettagli errore: ")
             + details(error)},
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

platform::Message sourceFailedMessage(const platform::SettingsStore& settings, const QString& path,
                                      const platform::FileError& error)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("The song's file ") + path
             + QStringLiteral(" cannot be read: it was not transferred to the Pen Drive.\r\n"
                              "Error details: ")
             + details(error),
         QStringLiteral("Il file del brano ") + path
             + QString::fromUtf8(" non si può leggere: non è stato trasferito sulla Pen Drive.\r\n"
                                 "Dettagli errore: ")
             + details(error)},
        {QStringLiteral("Error"), QStringLiteral("Errore")}, MessageIcon::Error);
}

platform::Message nameRefusedMessage(const platform::SettingsStore& settings, const QString& name,
                                     const platform::FileError& error)
{
    return twoLanguageMessage(settings,
                              {QStringLiteral("The Pen Drive does not accept the file name ") + name
                                   + QStringLiteral("\r\nError details: ") + details(error),
                               QStringLiteral("La Pen Drive non accetta il nome di file ") + name
                                   + QStringLiteral("\r\nDettagli errore: ") + details(error)},
                              {QStringLiteral("Error"), QStringLiteral("Errore")},
                              MessageIcon::Error);
}

platform::Message tooLargeMessage(const platform::SettingsStore& settings, const QString& name)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("The file ") + name
             + QStringLiteral(" is too large for the file system of this Pen Drive (FAT holds "
                              "files smaller than 4 GB). Nothing was copied."),
         QStringLiteral("Il file ") + name
             + QString::fromUtf8(" è troppo grande per il file system di questa Pen Drive (FAT "
                                 "contiene file più piccoli di 4 GB). Non è stato copiato nulla.")},
        {QStringLiteral("Error"), QStringLiteral("Errore")}, MessageIcon::Error);
}

platform::Message replaceQuestion(const platform::SettingsStore& settings, const QString& name)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("The Pen Drive already holds a different audio file named ") + name
             + QStringLiteral(", perhaps of another song. Replace it?"),
         QString::fromUtf8("La Pen Drive contiene già un file audio diverso di nome ") + name
             + QStringLiteral(", forse di un altro brano. Sostituirlo?")},
        {QStringLiteral("Replace file"), QStringLiteral("Sostituisci file")}, MessageIcon::Warning,
        platform::MessageButtons::YesNo);
}

platform::Message notReplacedMessage(const platform::SettingsStore& settings, const QString& name)
{
    return twoLanguageMessage(
        settings,
        {QStringLiteral("Nothing was copied: ") + name
             + QStringLiteral(" on the Pen Drive was left as it was."),
         QStringLiteral("Non è stato copiato nulla: ") + name
             + QString::fromUtf8(" sulla Pen Drive è rimasto com'era.")},
        {QStringLiteral("Operation aborted"), QStringLiteral("Operazione annullata")},
        MessageIcon::Information);
}

QString fileProgressText(const platform::SettingsStore& settings, qint64 done, qint64 inAll)
{
    const auto megabytes = [](qint64 bytes) {
        return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
    };
    const bool italian =
        localisation::messageLanguage(settings) == localisation::MessageLanguage::Italian;
    QString text = megabytes(done) + (italian ? QStringLiteral(" di ") : QStringLiteral(" of "))
                   + megabytes(inAll) + QStringLiteral(" MB");
    if (italian)
        text.replace(u'.', u',');
    return text;
}

} // namespace pendrive
