/*
 * Connects the Language button so each click opens the language window over the main window, with
 * its settings and messages.
 */
#include "editor/languagebutton.h"

#include "editor/mainwindow.h"
#include "localisation/langwindow.h"

#include <QPushButton>

void connectLanguageButton(MAIN& window)
{
    QObject::connect(window.Command12, &QPushButton::clicked, &window, [&window] {
        localisation::openLanguageWindow(&window, window.services.settings,
                                         window.services.messages);
    });
}
