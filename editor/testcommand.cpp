#include "editor/testcommand.h"

#include "editor/commandstates.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "player/testwindow.h"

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

void TestCommand::handOver()
{
    if (window_)
        return;
    player::TestPlayerWindow* w = open();
    w->setUpForHandOver();
    w->show();
}

QString TestCommand::documentPart() const
{
    return state_.documentPart;
}

QString TestCommand::panelText(int panel) const
{
    return state_.panel(panel);
}

QString TestCommand::filepath() const
{
    return state_.audioFolder;
}

QString TestCommand::programFolder() const
{
    return services_.programFolder;
}

QString TestCommand::timeCodes() const
{
    return state_.timeCodes;
}

QString TestCommand::textCodes() const
{
    return state_.textCodes;
}

QString TestCommand::car() const
{
    return state_.textCodesLengthText();
}

QString TestCommand::load_file() const
{
    return state_.fileWaitsForTestText();
}

void TestCommand::setLoad_file(const QString& value)
{
    state_.fileWaitsForTest = value == u"1";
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
