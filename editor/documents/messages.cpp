/*
 * Builds the dialogs of the document commands as platform::Message values, and one status-bar
 * note. Each builder takes its texts from messageText() and hands them, with the settings, to a
 * localisation helper that decides the language. Most go through twoLanguageMessage() with an
 * icon. unsupportedFormat() goes through bufferedMessage(), tagNotRead() returns a bare text, and
 * about() uses no settings at all.
 */
#include "editor/documents/messages.h"

#include "editor/version.h"
#include "localisation/messagetexts.h"

#include <QStringList>

using localisation::MessageText;
using localisation::messageText;
using platform::MessageButtons;
using platform::MessageIcon;

namespace editor_messages {

namespace {
// The separator about() puts between its lines, so each blank entry there becomes an empty line.
const QString CrLf = QStringLiteral("\r\n");
}

// The extension shown is the last three characters of the path in upper case. For "song.txt" that
// is "TXT"; a path shorter than three characters is shown whole.
platform::Message unsupportedFormat(const platform::SettingsStore& settings, const QString& path,
                                    const QString& normalisedText)
{
    return localisation::bufferedMessage(
        settings, messageText(MessageText::UnsupportedFormat, path.right(3).toUpper()),
        normalisedText, messageText(MessageText::UnsupportedFormatTitle), MessageIcon::Error);
}

// The missing path goes into the text as given.
platform::Message fileNotFound(const platform::SettingsStore& settings, const QString& path)
{
    return localisation::twoLanguageMessage(settings, messageText(MessageText::FileNotFound, path),
                                            messageText(MessageText::FileNotFoundTitle),
                                            MessageIcon::Error);
}

// Shares its title with the other Open errors; reason is inserted next to the path.
platform::Message cannotRead(const platform::SettingsStore& settings, const QString& path,
                             const QString& reason)
{
    return localisation::twoLanguageMessage(
        settings, messageText(MessageText::CannotRead, path, reason),
        messageText(MessageText::OpenErrorTitle), MessageIcon::Error);
}

// Same form as cannotRead, under the Save error title.
platform::Message cannotWrite(const platform::SettingsStore& settings, const QString& path,
                              const QString& reason)
{
    return localisation::twoLanguageMessage(
        settings, messageText(MessageText::CannotWrite, path, reason),
        messageText(MessageText::SaveErrorTitle), MessageIcon::Error);
}

// No icon, and Yes/No buttons, so the caller gets an answer back.
platform::Message notSaved(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(settings, messageText(MessageText::NotSaved),
                                            messageText(MessageText::NotSavedTitle),
                                            MessageIcon::None, MessageButtons::YesNo);
}

// A warning, not an error: the work reached a backup file, whose full path is named.
platform::Message backupWritten(const platform::SettingsStore& settings, const QString& backupPath)
{
    return localisation::twoLanguageMessage(
        settings, messageText(MessageText::BackupWritten, backupPath),
        messageText(MessageText::BackupWrittenTitle), MessageIcon::Warning);
}

platform::Message workNotSaved(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(settings, messageText(MessageText::WorkNotSaved),
                                            messageText(MessageText::WorkNotSavedTitle),
                                            MessageIcon::Error);
}

platform::Message farewell(const platform::SettingsStore& settings)
{
    return localisation::twoLanguageMessage(settings, messageText(MessageText::Farewell),
                                            messageText(MessageText::FarewellTitle),
                                            MessageIcon::Information);
}

// A note, not a dialog: pick() chooses the text for the language that the settings name.
QString tagNotRead(const platform::SettingsStore& settings, const QString& tag)
{
    return localisation::pick(localisation::messageLanguage(settings),
                              messageText(MessageText::TagNotRead, tag));
}

// Reads no settings. The long version goes into the body and the short one into the title.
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
    // A single Ok button.
    return {lines.join(CrLf), QStringLiteral("About Dravik© Songlade v") + version::shortForm(),
            MessageIcon::Information, MessageButtons::Ok};
}

} // namespace editor_messages
