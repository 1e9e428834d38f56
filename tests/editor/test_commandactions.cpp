// One action per command: a key runs the action whose shortcut it is, the
// menu shows that shortcut, and a button runs its menu item's action.

#include "tests/editor/song/synceditor.h"

#include "editor/song/songcommands.h"
#include "localisation/songcaptions.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using editor::SongCommand;

namespace {

// What the song commands change, in one line: a command that ran changes it.
QString look(SyncEditor& e)
{
    // Each command changes at least one of these values (sync mode, playing, position, sync line,
    // speed, text), so a key that ran a command changes the string and a key of no command leaves
    // it equal.
    return QStringLiteral("sync %1, playing %2, at %3, line %4, speed %5\n%6")
        .arg(e.w->state().syncMode)
        .arg(e.audioPlayer().isPlaying())
        .arg(e.audioPlayer().position())
        .arg(e.syncLine())
        .arg(e.w->transport().speed())
        .arg(e.text());
}

} // namespace

// Each slot builds its own editor, so no test depends on another's state.
class TestCommandActions : public QObject {
    Q_OBJECT
private slots:
    void keysRunTheirItems_data();
    void keysRunTheirItems();
    void menusShowTheActionsShortcuts();
    void buttonsRunTheirItemsActions_data();
    void buttonsRunTheirItemsActions();
    void aButtonRunsItsActionWhileTheItemIsOff();
};

void TestCommandActions::keysRunTheirItems_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("syncMode");
    QTest::addColumn<bool>("toTextBox"); // else to the window
    // The item whose action runs, and its text in the menu; "" for none.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("menuText");
    // Holds Qt::NoModifier as an int, since the columns store modifiers as ints and rows pass them
    // to keyClick.
    const int no = Qt::NoModifier;
    // An empty item means the key must run no action and change nothing.
    const auto row = [](const char* name, int key, int modifiers, bool sync, bool toTextBox,
                        const char* item, const QString& text) {
        QTest::newRow(name) << key << modifiers << sync << toTextBox << QString::fromLatin1(item)
                            << text;
    };
    row("F5", Qt::Key_F5, no, false, false, "playPauseAction", "P&lay / Pause\tF5");
    row("F6", Qt::Key_F6, no, false, false, "backAction", "&Back 2 s\tF6");
    // F7 goes to the text box to show it does not keep the key from the window's action.
    row("F7", Qt::Key_F7, no, false, true, "forwardAction", "&Forward 2 s\tF7");
    row("F8", Qt::Key_F8, no, false, false, "syncModeAction", "S&ync mode\tF8");
    // F8 runs the same action inside sync mode as outside it, toggling the mode.
    row("F8 in sync", Qt::Key_F8, no, true, false, "syncModeAction", "S&ync mode\tF8");
    row("F9 in sync", Qt::Key_F9, no, true, false, "finishAction",
        "Finis&h: write the lyrics and test them\tF9");
    row("Space", Qt::Key_Space, no, true, false, "stampAction",
        "Stamp the line, go to the next\tSpace, Enter");
    row("Return in the text", Qt::Key_Return, no, true, true, "stampAction",
        "Stamp the line, go to the next\tSpace, Enter");
    // The keypad's Enter arrives as Key_Enter with KeypadModifier and must still reach
    // stampAction.
    row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, false, "stampAction",
        "Stamp the line, go to the next\tSpace, Enter");
    row("Up", Qt::Key_Up, no, true, false, "previousLineAction", "Previous line\tUp");
    row("Down in the text", Qt::Key_Down, no, true, true, "nextLineAction", "Next line\tDown");
    row("Alt+Up", Qt::Key_Up, Qt::AltModifier, true, false, "tagEarlierAction",
        "Tag 1 s earlier\tAlt+Up");
    row("Alt+Down", Qt::Key_Down, Qt::AltModifier, true, false, "tagLaterAction",
        "Tag 1 s later\tAlt+Down");
    row("Left", Qt::Key_Left, no, true, false, "syncBackAction", "Back 2 s\tLeft");
    row("Right", Qt::Key_Right, no, true, false, "syncForwardAction", "Forward 2 s\tRight");
    row("P", Qt::Key_P, no, true, false, "syncPlayPauseAction", "Play / Pause\tP");
    // Shift+P typed in the text box must still run the P command.
    row("shift P in the text", Qt::Key_P, Qt::ShiftModifier, true, true, "syncPlayPauseAction",
        "Play / Pause\tP");
    row("R", Qt::Key_R, no, true, false, "replayAction", "Replay the line\tR");
    row("S", Qt::Key_S, no, true, false, "speedAction", "Speed 100 % / 75 % / 50 %\tS");
    row("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true, false, "undoStampAction",
        "Take the last stamp back\tCtrl+Z, Backspace");
    row("Backspace in the text", Qt::Key_Backspace, no, true, true, "undoStampAction",
        "Take the last stamp back\tCtrl+Z, Backspace");
    row("Escape", Qt::Key_Escape, no, true, false, "leaveSyncAction", "Leave sync mode\tF8, Esc");
    // Keys of no command.
    row("Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, false, false, "", "");
    // Sync-only keys must do nothing outside sync mode.
    row("Left outside sync mode", Qt::Key_Left, no, false, false, "", "");
    row("P outside sync mode", Qt::Key_P, no, false, false, "", "");
    // Only Alt+Up is bound; Ctrl+Up must run nothing.
    row("Ctrl+Up in sync", Qt::Key_Up, Qt::ControlModifier, true, false, "", "");
    row("X in sync", Qt::Key_X, no, true, false, "", "");
}

void TestCommandActions::keysRunTheirItems()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, syncMode);
    QFETCH(bool, toTextBox);
    QFETCH(QString, item);
    QFETCH(QString, menuText);

    // Playing at 12 s, the first line stamped at 10 s and the second at
    // 12 s, back on the second: every command has something to change.
    SyncEditor e(QStringLiteral("[00:00]One\r\n[00:00]Two\r\n[00:00]Three\r\n"));
    // Playback starts before the optional sync steps, so the position is 10 s whichever branch
    // runs.
    e.w->runSongCommand(SongCommand::PlayPause);
    e.playTo(10'000);
    if (syncMode) {
        e.w->runSongCommand(SongCommand::SyncMode);
        e.w->runSongCommand(SongCommand::Stamp);
        e.playTo(12'000);
        e.w->runSongCommand(SongCommand::Stamp);
        // Stepping back gives Up and Down somewhere to move and leaves a later line for the
        // commands to act on.
        e.w->runSongCommand(SongCommand::PreviousLine);
    }
    // One spy per action, in songItemActions() order, so spies[i] belongs to songItemActions()[i];
    // this needs both calls to return the same list.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* action : e.w->songItemActions())
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    // Taken after the spies exist and before the key, so only the key's effect is compared.
    const QString before = look(e);

    // The cast gives both branches one type; the text box and the window differ.
    QWidget* target = toTextBox ? static_cast<QWidget*>(e.w->textBox) : e.w.get();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QStringList ran;
    for (std::size_t i = 0; i < spies.size(); ++i)
        if (!spies[i]->isEmpty())
            ran << e.w->songItemActions()[i]->objectName();
    // Joins the names of every action that fired, so two firing gives "a b" and fails against a
    // single name.
    QCOMPARE(ran.join(u' '), item);
    if (item.isEmpty()) {
        QCOMPARE(look(e), before);
        return;
    }
    QVERIFY2(look(e) != before, "the command changed nothing");
    // Found by objectName, which the data rows give.
    const auto* action = e.w->findChild<QAction*>(item);
    QCOMPARE(action->text(), menuText);
    // The action must sit in the File menu or the sync keys menu, the menus this test covers.
    QVERIFY(e.w->fileMenu->actions().contains(action)
            || e.w->syncKeysMenu->actions().contains(action));
}

// The key column of a song item is its action's shortcuts; the text box's
// own menu offers the File menu's very actions.
void TestCommandActions::menusShowTheActionsShortcuts()
{
    SyncEditor e;
    for (QAction* action : e.w->songItemActions()) {
        // section returns the text after the first tab, or an empty string when there is none.
        const QString keys = action->text().section(u'\t', 1);
        QCOMPARE(keys, localisation::keysText(action->shortcuts(),
                                              localisation::CatalogueLanguage::English));
        // Only AnotherSong may have no key text.
        QCOMPARE(keys.isEmpty(), action == e.w->songActions[std::size_t(SongCommand::AnotherSong)]);
    }
    // Stamp holds exactly these two shortcuts, in this order.
    QCOMPARE(e.w->findChild<QAction*>(QStringLiteral("stampAction"))->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Enter)}));

    // menuExtras holds action pointers, so contains passes only for the File menu's very objects,
    // not copies with the same texts.
    const QList<QAction*> offered = e.w->textBox->menuExtras();
    for (SongCommand command : {SongCommand::AnotherSong, SongCommand::PlayPause, SongCommand::Back,
                                SongCommand::Forward, SongCommand::SyncMode, SongCommand::Finish}) {
        QAction* action = e.w->songActions[std::size_t(command)];
        QVERIFY(e.w->fileMenu->actions().contains(action));
        QVERIFY2(offered.contains(action), qPrintable(action->objectName()));
    }
    // The sync keys submenu is offered through its menuAction.
    QVERIFY(offered.contains(e.w->syncKeysMenu->menuAction()));
}

void TestCommandActions::buttonsRunTheirItemsActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::newRow("New") << "newButton"
                         << "newAction";
    QTest::newRow("Clear") << "clearButton"
                           << "clearAction";
    QTest::newRow("Info") << "infoButton"
                          << "infoAction";
}

void TestCommandActions::buttonsRunTheirItemsActions()
{
    QFETCH(QString, button);
    QFETCH(QString, item);
    DocumentsEditor e;
    // Every button holds the File menu's action of its command.
    for (const auto& [action, twin] : e.w->menuButtons()) {
        QCOMPARE(twin->actions(), QList<QAction*>{action});
        QVERIFY(e.w->fileMenu->actions().contains(action));
    }
    auto* pushButton = e.w->findChild<QPushButton*>(button);
    auto* action = e.w->findChild<QAction*>(item);
    QVERIFY(pushButton->actions().contains(action));
    QSignalSpy ran(action, &QAction::triggered);
    // The click must trigger the action exactly once; zero or two fail.
    pushButton->click();
    QCOMPARE(ran.size(), 1);
}

// After New with no template the Save button is on and the menu's Save is
// off: the button still saves, through the same action.
void TestCommandActions::aButtonRunsItsActionWhileTheItemIsOff()
{
    DocumentsEditor e;
    e.w->newButton->click();
    QVERIFY(e.w->saveButton->isEnabled());
    // The menu item is off while the button is on, so the click must reach saveAction by a route
    // that does not check the action's enabled state.
    QVERIFY(!e.w->saveAction->isEnabled());
    QSignalSpy ran(e.w->saveAction, &QAction::triggered);
    // Set before the click, since the dialog opens during it; exactly one shown dialog then proves
    // that Save ran.
    e.dialogs.cancel();
    e.w->saveButton->click();
    QCOMPARE(ran.size(), 1);
    QCOMPARE(e.dialogs.shown.size(), 1);
}

// Creates the application and runs the test slots; the moc include compiles the Q_OBJECT class
// declared here.
QTEST_MAIN(TestCommandActions)
#include "test_commandactions.moc"
