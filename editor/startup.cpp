/*
 * Sets the editor window's captions from the string catalogue and runs the editor's start
 * sequence. startUp shows and paints the window first. Only then does it write the version to the
 * settings, register in the roster, add the tray icon, reset the state's scan and text fields and
 * run the first-run check. It switches the captions when the stored language is Italian, and it
 * ends by handing a non-empty command line to the special starts. applyCatalogueCaptions reads
 * only the window's locale and widgets, so it can run on a window already on screen.
 */
#include "editor/startup.h"

#include "editor/mainwindow.h"
#include "editor/roster.h"
#include "editor/specialstarts.h"
#include "editor/traycontrol.h"
#include "editor/version.h"
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "localisation/songcaptions.h"
#include "platform/settingsstore.h"
#include "platform/windowplacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

void applyCatalogueCaptions(EditorWindow& w)
{
    using localisation::Caption;
    const auto lookup = [&w](Caption caption) {
        return localisation::lookup(caption, w.services.locale);
    };
    // The command buttons in their captions' order, Save to Language.
    const auto buttons = w.commandButtons();
    // Button i gets the caption i places after Save, so the Caption enumeration must list the
    // button captions one after another in the order commandButtons returns the buttons; the third
    // button, for instance, takes Caption(Save + 2).
    for (int i = 0; i < int(buttons.size()); ++i)
        buttons[i]->setText(lookup(Caption(int(Caption::Save) + i)));
    // Each menu action paired with its caption, so one loop can set every text.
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

    using editor::SongCommand;
    using localisation::SongCaption;
    // Song captions are looked up by the catalogue language derived from the locale, not by the
    // locale itself.
    const auto song = [&w](SongCaption caption) {
        return localisation::songCaption(caption,
                                         localisation::catalogueLanguage(w.services.locale));
    };
    // songActions is indexed by the SongCommand value, so its order must follow that enumeration.
    const auto action = [&w](SongCommand command) { return w.songActions[std::size_t(command)]; };
    // The four sync-key actions are not in songActions; they are found by object name among
    // syncKeysMenu's children, so these names must match the ones the menu gives its actions.
    const std::pair<SongCaption, QAction*> songItems[] = {
        {SongCaption::PlayPauseItem, action(SongCommand::PlayPause)},
        {SongCaption::BackItem, action(SongCommand::Back)},
        {SongCaption::ForwardItem, action(SongCommand::Forward)},
        {SongCaption::SyncModeItem, action(SongCommand::SyncMode)},
        {SongCaption::AnotherSongItem, action(SongCommand::AnotherSong)},
        {SongCaption::StampItem, action(SongCommand::Stamp)},
        {SongCaption::PreviousLineItem, action(SongCommand::PreviousLine)},
        {SongCaption::NextLineItem, action(SongCommand::NextLine)},
        {SongCaption::TagEarlierItem, action(SongCommand::TagEarlier)},
        {SongCaption::TagLaterItem, action(SongCommand::TagLater)},
        {SongCaption::ReplayItem, action(SongCommand::Replay)},
        {SongCaption::SpeedItem, action(SongCommand::Speed)},
        {SongCaption::SyncBackItem, w.syncKeysMenu->findChild<QAction*>("syncBackAction")},
        {SongCaption::SyncForwardItem, w.syncKeysMenu->findChild<QAction*>("syncForwardAction")},
        {SongCaption::SyncPlayPauseItem,
         w.syncKeysMenu->findChild<QAction*>("syncPlayPauseAction")},
        {SongCaption::LeaveSyncItem, w.syncKeysMenu->findChild<QAction*>("leaveSyncAction")},
    };
    for (const auto& [caption, item] : songItems)
        item->setText(song(caption));
    w.syncKeysMenu->setTitle(song(SongCaption::SyncKeysMenu));
    // The sign is kept as text on the window rather than set on a widget here, so whatever shows
    // the sync sign later uses the new language.
    w.syncSign = song(SongCaption::SyncSign);
    w.playButton->setToolTip(song(SongCaption::PlayTip));
    w.pauseButton->setToolTip(song(SongCaption::PauseTip));
    w.positionSlider->setToolTip(song(SongCaption::SliderTip));
    w.syncLabel->setToolTip(song(SongCaption::SyncSignTip));
}

void startUp(EditorWindow& w)
{
    auto& settings = w.services.settings;
    editor::EditorState& state = w.state();
    // The state's positions are reset before the window is shown, so nothing painted during the
    // start reads values left over from before.
    state.nextLinePosition = 0;

    // The window goes on screen before anything touches the disk: the
    // settings below are read by nothing during the start, so writing them
    // a moment later changes nothing but how soon the window appears.
    platform::centreOnScreen(w);
    w.show();
    // Paint and layout events run now, but key and mouse input waits until the start is over, so
    // the user cannot act on a half-loaded window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    w.repaint();

    settings.save(localisation::SettingsApplication, localisation::SettingsSection,
                  localisation::VerKey, version::longForm());
    registerInRoster(settings);

    // The rest of loading the window.
    w.trayControl().addIcon();
    state.documentPart.clear();
    w.showState();
    // Unlike the fields cleared around it, the scan position starts at 1, not 0.
    state.scanPosition = 1;
    state.scanCharacter.clear();
    state.timeCodes.clear();
    state.textCodes.clear();
    // The first-run check runs only after the scan position and the time and text codes have been
    // reset.
    w.specialStarts().firstRunCheck();

    state.workCopy.clear();
    state.normalisedText.clear();
    state.lastNormalisedLine.clear();

    // Only the exact stored value "Italian" switches the captions; an absent key or any other
    // value leaves the captions the window was built with.
    if (settings.get(localisation::SettingsApplication, localisation::SettingsSection,
                     localisation::LangKey)
        == u"Italian")
        applyCatalogueCaptions(w);

    // Opening the command line's document comes last, so it lands in a window whose state and
    // captions are already final.
    if (!w.services.commandLine.isEmpty())
        w.specialStarts().commandLineOpen();
}
