#pragma once

// An editor window on test doubles: dialogs answer from a script, message
// boxes are recorded, settings live in memory, the icon is a fake.

#include "editor/mainwindow.h"
#include "editor/textbox/lyricedit.h"
#include "editordoubles.h"
#include "langsetting.h"

#include <QDir>
#include <QPushButton>

struct EditorOnDoubles : EditorDoubles {
    platform::LocalFileSystem files;
    EditorWindow w{services(files, QDir::tempPath())};

    // "" for English, or any other value of "Lang".
    void setLang(const QString& lang) { setLangSetting(settings, lang); }

    // The names of the buttons saveButton..languageButton that are enabled.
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

// The object names of these controls, in the order the buttons stand in
// commandButtons().
inline QStringList commandNames(std::initializer_list<editor::Control> controls)
{
    QStringList names;
    for (editor::Control control : controls)
        names << editor::controlName(control);
    return names;
}
