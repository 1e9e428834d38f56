#include "editor/sidewindows/testcommand.h"

#include "editor/commandstates.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/song/audiomessages.h"
#include "platform/dialogs/messagebox.h"
#include "player/testwindow.h"

#include <utility>

TestCommand::TestCommand(editor::EditorState& state, const EditorServices& services,
                         editor::EditorView& view)
    : state_{state}, services_{services}, view_{view}
{
}

TestCommand::~TestCommand()
{
    // The editor is going, and the program with it: the window goes too,
    // without its unload, which would speak to an editor that is no more.
    delete window_;
}

player::TestPlayerWindow* TestCommand::window() const
{
    return static_cast<player::TestPlayerWindow*>(window_.data());
}

player::TestPlayerWindow* TestCommand::open()
{
    view_.stepAside(editor::SideWindow::TestPlayer);
    auto* w = new player::TestPlayerWindow({services_.audio, services_.timers, services_.files,
                                            services_.settings, services_.locale, *this});
    window_ = w;
    return w;
}

void TestCommand::Test()
{
    // One test player at a time; its menu item is off while it is open.
    if (window_)
        return;
    player::TestPlayerWindow* w = open();
    w->setUpForTestCommand();
    w->show();
}

void TestCommand::testPlaying()
{
    Test();
    if (player::TestPlayerWindow* w = window(); w && !w->playing)
        w->clickPlayer();
}

void TestCommand::handOver()
{
    if (window_)
        return;
    player::TestPlayerWindow* w = open();
    w->setUpForHandOver();
    w->show();
}

QString TestCommand::lyricName() const
{
    return state_.documentTitle;
}

QString TestCommand::audioPath() const
{
    return state_.song ? state_.song->path : QString();
}

bool TestCommand::demonstrationRunning() const
{
    return state_.demonstrationRunning;
}

lrc::LyricSheet TestCommand::lyricSheet() const
{
    return state_.sheet;
}

bool TestCommand::takeCommandLineFile()
{
    return std::exchange(state_.fileWaitsForTest, false);
}

void TestCommand::enableTestMenuItems()
{
    state_.enabled = editor::afterTestOrTransferCloses(state_.enabled);
    view_.showState();
}

void TestCommand::resetAfterDemonstration()
{
    // Later passes of the recogniser in this run unlock the commands again.
    state_.demonstrationRunning = false;
    emit demonstrationEnded();
}

void TestCommand::bringBack()
{
    view_.comeBack(editor::SideWindow::TestPlayer);
}

void TestCommand::audioFailed(const QString& audioPath, const platform::AudioError& error)
{
    services_.messages.show(view_.dialogParent(),
                            editor_messages::cannotPlay(services_.settings, audioPath, error));
}
