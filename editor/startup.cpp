#include "editor/startup.h"

#include "editor/mainwindow.h"
#include "editor/roster.h"
#include "editor/specialstarts.h"
#include "editor/traycontrol.h"
#include "editor/version.h"
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/settingsstore.h"
#include "platform/windowplacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

void applyCatalogueCaptions(MAIN& w)
{
    const auto lookup = [&w](int id) { return localisation::lookup(id, w.services.locale); };
    const auto buttons = w.commandButtons(); // Command1..Command12 take ids 1..12
    for (int i = 0; i < int(buttons.size()); ++i)
        buttons[i]->setText(lookup(i + 1));
    const std::pair<int, QAction*> items[] = {
        {15, w.newLRC},  {16, w.saveLRC},  {17, w.recLRC},  {18, w.transferLRC},
        {19, w.infoLRC}, {20, w.restwin},  {21, w.testLRC}, {22, w.attLRC},
        {23, w.exitLRC}, {24, w.clearLRC}, {25, w.openLRC}, {26, w.min_win},
    };
    for (const auto& [id, item] : items)
        item->setText(lookup(id));
    w.Label2->setToolTip(lookup(35));
}

void startUp(MAIN& w)
{
    auto& settings = w.services.settings;
    editor::EditorState& state = w.state();
    state.roster_slot = 1;
    state.line_pos = 0;

    // The window goes on screen before anything touches the disk: the
    // settings below are read by nothing during the start, so writing them
    // a moment later changes nothing but how soon the window appears.
    platform::centreOnScreen(w);
    w.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    w.repaint();

    settings.save(localisation::SettingsApplication, localisation::SettingsSection,
                  localisation::VerKey, version::longForm());
    registerInRoster(settings);

    // The rest of loading the window.
    w.trayControl().addIcon();
    state.documentPart.clear();
    w.showState();
    state.scan_pos = 1;
    state.temp.clear();
    state.tempo.clear();
    state.testo.clear();
    w.specialStarts().firstRunCheck();

    state.testo4.clear();
    state.testo5.clear();
    state.stringa1.clear();
    state.stringa3.clear();

    if (settings.get(localisation::SettingsApplication, localisation::SettingsSection,
                     localisation::LangKey)
        == u"Italian")
        applyCatalogueCaptions(w);

    if (!w.services.commandLine.isEmpty())
        w.specialStarts().commandLineOpen();
}
