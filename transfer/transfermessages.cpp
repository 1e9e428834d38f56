/*
 * Builds the message boxes and the progress line of a transfer run. Each message function fills a
 * catalogue text with the drive, file name or error details, then passes it with a title, an icon
 * and, for one question, Yes and No buttons to twoLanguageMessage together with the settings.
 * fileProgressText instead picks the English or Italian text itself, from the language the
 * settings give.
 */
#include "transfer/transfermessages.h"

#include "localisation/messagetexts.h"

namespace pendrive {

using localisation::MessageText;
using localisation::messageText;
using localisation::twoLanguageMessage;
using platform::MessageIcon;

namespace {

QString details(const platform::FileError& error)
{
    // Gives the error's number, a dash and its text: code 5 with text "Access denied" gives "5 -
    // Access denied".
    return QString::number(error.code) + QStringLiteral(" - ") + error.text;
}

} // namespace

platform::Message completedMessage(const platform::SettingsStore& settings,
                                   const QString& driveText, const QStringList& renamedOnDrive)
{
    // An empty list chooses the plain completion text. Otherwise the renamed names go into the
    // second text joined by ", ", so ["A.lrc", "B.mp3"] becomes "A.lrc, B.mp3".
    return twoLanguageMessage(
        settings,
        renamedOnDrive.isEmpty() ? messageText(MessageText::TransferComplete, driveText)
                                 : messageText(MessageText::TransferCompleteRenamed, driveText,
                                               renamedOnDrive.join(QStringLiteral(", "))),
        messageText(MessageText::OperationCompleteTitle), MessageIcon::Information);
}

platform::Message failedMessage(const platform::SettingsStore& settings,
                                const platform::FileError& error)
{
    // Any write failure that has no more specific message lands here, shown as the drive not being
    // ready, with the error details.
    return twoLanguageMessage(settings, messageText(MessageText::DriveNotReady, details(error)),
                              messageText(MessageText::ErrorTitle), MessageIcon::Error);
}

platform::Message nothingFoundMessage(const platform::SettingsStore& settings)
{
    return twoLanguageMessage(settings, messageText(MessageText::NothingFound),
                              messageText(MessageText::NothingFoundTitle), MessageIcon::Warning);
}

platform::Message sourceFailedMessage(const platform::SettingsStore& settings, const QString& path,
                                      const platform::FileError& error)
{
    return twoLanguageMessage(settings,
                              messageText(MessageText::SourceUnreadable, path, details(error)),
                              messageText(MessageText::ErrorTitle), MessageIcon::Error);
}

platform::Message nameRefusedMessage(const platform::SettingsStore& settings, const QString& name,
                                     const platform::FileError& error)
{
    return twoLanguageMessage(settings, messageText(MessageText::NameRefused, name, details(error)),
                              messageText(MessageText::ErrorTitle), MessageIcon::Error);
}

platform::Message tooLargeMessage(const platform::SettingsStore& settings, const QString& name)
{
    return twoLanguageMessage(settings, messageText(MessageText::TooLarge, name),
                              messageText(MessageText::ErrorTitle), MessageIcon::Error);
}

platform::Message replaceQuestion(const platform::SettingsStore& settings, const QString& name)
{
    // This is the only message with Yes and No buttons; the caller acts on the answer the box
    // returns.
    return twoLanguageMessage(settings, messageText(MessageText::ReplaceQuestion, name),
                              messageText(MessageText::ReplaceTitle), MessageIcon::Warning,
                              platform::MessageButtons::YesNo);
}

platform::Message notReplacedMessage(const platform::SettingsStore& settings, const QString& name)
{
    return twoLanguageMessage(settings, messageText(MessageText::NotReplaced, name),
                              messageText(MessageText::NotReplacedTitle), MessageIcon::Information);
}

QString fileProgressText(const platform::SettingsStore& settings, qint64 done, qint64 inAll)
{
    const auto megabytes = [](qint64 bytes) {
        // Converts bytes to MiB with one decimal: 13107200 bytes gives "12.5".
        return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
    };
    const bool italian =
        localisation::messageLanguage(settings) == localisation::MessageLanguage::Italian;
    const localisation::Bilingual copied =
        messageText(MessageText::CopiedOf, megabytes(done), megabytes(inAll));
    // Only the chosen language's half of the bilingual text is returned, not both.
    QString text = italian ? copied.italian : copied.english;
    // Italian takes a decimal comma, so every dot in the text is replaced: "12.5" becomes "12,5".
    if (italian)
        text.replace(u'.', u',');
    return text;
}

} // namespace pendrive
