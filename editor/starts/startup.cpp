#include "editor/starts/startup.h"

#include "editor/mainwindow.h"
#include "editor/starts/roster.h"
#include "editor/starts/specialstarts.h"
#include "editor/traycontrol.h"
#include "editor/version.h"
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "localisation/songcaptions.h"
#include "platform/desktop/windowplacement.h"
#include "platform/settingsstore.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

void applyCatalogueCaptions(EditorWindow& w)
{
    using localisation::Caption;
    const auto lookup = [&w](Caption caption) {
        return localisation::lookup(caption, w.services.locale);
    };
    // The command buttons in their captions' order, Save to Language.
    const auto buttons = w.commandButtons();
    for (int i = 0; i < int(buttons.size()); ++i)
        buttons[i]->setText(lookup(Caption(int(Caption::Save) + i)));
    const std::pair<Caption, QAction*> items[] = {
        {Caption::NewItem, w.newAction},
        {Caption::SaveItem, w.saveAction},
        {Caption::RecognizeItem, w.recognizeAction},
        {Caption::TransferItem, w.transferAction},
        {Caption::InfoItem, w.infoAction},
        {Caption::RestoreItem, w.restoreAction},
        {Caption::TestItem, w.testAction},
        {Caption::AttachItem, w.attachAction},
        {Caption::ExitItem, w.exitAction},
        {Caption::ClearItem, w.clearAction},
        {Caption::OpenItem, w.openAction},
        {Caption::MinimizeItem, w.minimizeAction},
    };
    for (const auto& [caption, item] : items)
        item->setText(lookup(caption));
    w.makerLabel->setToolTip(lookup(Caption::MakerTooltip));

    w.showSongCaptions();
}

void startUp(EditorWindow& w)
{
    auto& settings = w.services.settings;
    editor::EditorState& state = w.state();
    // The window goes on screen before anything touches the disk: the
    // settings below are read by nothing during the start, so writing them
    // a moment later changes nothing but how soon the window appears.
    platform::centreOnScreen(w);
    w.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    w.repaint();

    localisation::takeDesktopLanguage(settings, w.services.locale);
    settings.save(localisation::SettingsApplication, localisation::SettingsSection,
                  localisation::VerKey, version::longForm());
    registerInRoster(settings);
    // The captions of the chosen language before anything is shown over
    // the window (the welcome).
    if (localisation::messageLanguage(settings) == localisation::MessageLanguage::Italian)
        applyCatalogueCaptions(w);

    // The rest of loading the window.
    w.trayControl().addIcon();
    state.documentTitle.clear();
    w.showState();
    state.sheet.clear();
    w.specialStarts().firstRunCheck();

    state.workCopy.clear();
    state.normalisedText.clear();

    if (!w.services.commandLine.isEmpty())
        w.specialStarts().commandLineStart();
}
