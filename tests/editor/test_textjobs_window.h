#pragma once

// An editor window on test doubles: dialogs answer from a script, message
// boxes are recorded, settings live in memory, the icon is a fake.

#include "editor/editorservices.h"
#include "editor/lyricedit.h"
#include "editor/mainwindow.h"
#include "langsetting.h"
#include "platform/filesystem.h"
#include "platform/testing/fakes.h"
#include "platform/testing/faketrayicon.h"

#include <QDir>
#include <QPushButton>

struct EditorOnDoubles {
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::LocalFileSystem files;
    platform::testing::FakeTrayIcon tray;
    MAIN w{EditorServices{dialogs, messages, settings, files, tray, QDir::tempPath(), {}}};

    // "" for English, or any other value of "Lang".
    void setLang(const QString& lang) { setLangSetting(settings, lang); }

    // The names of the buttons Command1..Command12 that are enabled.
    [[nodiscard]] QStringList enabledCommands() const
    {
        QStringList names;
        for (const QPushButton* button : w.commandButtons()) {
            if (button->isEnabled())
                names << button->objectName();
        }
        return names;
    }
};

inline QStringList commandNames(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("Command%1").arg(n);
    return names;
}
