// The editor's notification icon, Minimize and Restore, and the Language
// button.

#include "editor/sidewindows/testcommand.h"
#include "editor/traycontrol.h"
#include "localisation/langwindow.h"
#include "test_textjobs_window.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using C = editor::Control;

namespace {

// The state each iconEvents row puts the editor in before the icon is used: Shown leaves it as
// init left it, Minimised goes through the Minimize button, OffScreen only hides it, Disabled
// disables and then minimises it, and NewDisabled takes only New out of the enabled controls.
enum class EditorState { Shown, Minimised, OffScreen, Disabled, NewDisabled };
// Which of the tray double's three calls a row makes: clickLeft, doubleClickLeft or clickRight.
enum class IconEvent { Left, Double, Right };
// The menu last popped up by the icon; None also covers a popped-up menu that is neither the
// restore menu nor the File menu.
enum class Menu { None, Restore, File };

} // namespace

// These declarations let the enums serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(EditorState)
Q_DECLARE_METATYPE(IconEvent)
Q_DECLARE_METATYPE(Menu)

class TestTray : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorOnDoubles> e;
    // Points into the EditorOnDoubles held by e, so it is valid only between init and cleanup,
    // which destroys that editor.
    EditorWindow* w = nullptr;

    // Only the last entry of the tray double's poppedUp list counts; an empty list gives None.
    [[nodiscard]] Menu lastMenu() const
    {
        if (e->tray.poppedUp.isEmpty())
            return Menu::None;
        const QMenu* menu = e->tray.poppedUp.back();
        // Matches by pointer against the window's own menus, so any other menu gives None.
        return menu == w->restoreMenu ? Menu::Restore
               : menu == w->fileMenu  ? Menu::File
                                      : Menu::None;
    }
    // The click must hide the editor at once, not later; processEvents then delivers whatever the
    // click posted before the test goes on.
    void minimiseByCommand()
    {
        w->minimizeButton->click();
        QVERIFY(!w->isVisible());
        QCoreApplication::processEvents();
    }

private slots:
    // Each test gets a new editor, shown and exposed before its icon is added, so no state carries
    // over between tests.
    void init()
    {
        e = std::make_unique<EditorOnDoubles>();
        w = &e->w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->trayControl().addIcon();
    }
    void cleanup() { e.reset(); }

    // init added the icon exactly once; the tip carries the program's name and version, and the
    // icon shares the window icon's cache key.
    void iconAddedAndRemoved()
    {
        QCOMPARE(e->tray.added, 1);
        QVERIFY(e->tray.visible());
        QCOMPARE(e->tray.tip, QStringLiteral("Dravik© Songlade v1.7"));
        QCOMPARE(e->tray.icon.cacheKey(), w->windowIcon().cacheKey());
        w->trayControl().removeIcon();
        QCOMPARE(e->tray.removed, 1);
        QVERIFY(!e->tray.visible());
    }

    // Each row names a state, an icon event, whether the editor is visible afterwards and which
    // menu was popped up last.
    void iconEvents_data()
    {
        QTest::addColumn<EditorState>("state");
        QTest::addColumn<IconEvent>("event");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<Menu>("menu");
        using S = EditorState;
        using I = IconEvent;
        QTest::newRow("shown, left") << S::Shown << I::Left << true << Menu::None;
        QTest::newRow("shown, double") << S::Shown << I::Double << true << Menu::None;
        QTest::newRow("shown, right") << S::Shown << I::Right << true << Menu::File;
        QTest::newRow("minimised, left") << S::Minimised << I::Left << true << Menu::None;
        QTest::newRow("minimised, double") << S::Minimised << I::Double << true << Menu::None;
        // A right click on a minimised editor offers the restore menu and leaves the editor
        // hidden.
        QTest::newRow("minimised, right") << S::Minimised << I::Right << false << Menu::Restore;
        // Off the screen without being minimised, as a window manager may
        // leave an editor it was still minimising when it was hidden.
        QTest::newRow("off screen, left") << S::OffScreen << I::Left << true << Menu::None;
        QTest::newRow("off screen, right") << S::OffScreen << I::Right << false << Menu::Restore;
        // A disabled editor ignores all three icon events: it stays hidden and no menu appears.
        QTest::newRow("disabled, left") << S::Disabled << I::Left << false << Menu::None;
        QTest::newRow("disabled, double") << S::Disabled << I::Double << false << Menu::None;
        QTest::newRow("disabled, right") << S::Disabled << I::Right << false << Menu::None;
        // With only New disabled the editor stays shown, but a right click pops up no menu.
        QTest::newRow("New disabled, right") << S::NewDisabled << I::Right << true << Menu::None;
        QTest::newRow("New disabled, left") << S::NewDisabled << I::Left << true << Menu::None;
    }
    void iconEvents()
    {
        QFETCH(EditorState, state);
        QFETCH(IconEvent, event);
        QFETCH(bool, shownAfter);
        QFETCH(Menu, menu);
        switch (state) {
        case EditorState::Shown:
            break;
        case EditorState::Minimised:
            minimiseByCommand();
            break;
        case EditorState::OffScreen:
            w->hide();
            break;
        case EditorState::Disabled: // as while the test player is open
            w->setEnabled(false);
            w->showMinimized();
            // Minimising through the window is not immediate, so the hide is awaited with QTRY.
            QTRY_VERIFY(!w->isVisible());
            break;
        case EditorState::NewDisabled: // as while a job runs
            // The first list enables nothing and the second takes New out; showState then applies
            // the changed state to the widgets.
            w->state().enabled = w->state().enabled.with({}, {editor::Control::New});
            w->showState();
            break;
        }
        switch (event) {
        case IconEvent::Left:
            e->tray.clickLeft();
            break;
        case IconEvent::Double:
            e->tray.doubleClickLeft();
            break;
        case IconEvent::Right:
            e->tray.clickRight();
            break;
        }
        // A shown editor must also be out of the minimised state, and a single icon event pops up
        // at most one menu.
        QCOMPARE(w->isVisible(), shownAfter);
        if (shownAfter)
            QVERIFY(!w->isMinimized());
        QCOMPARE(lastMenu(), menu);
        QVERIFY(e->tray.poppedUp.size() <= 1);
    }

    // Minimize takes the editor off the screen at once, without asking the
    // window manager to minimise it first: a hide that follows a minimise
    // races the window manager, which then may keep the editor hidden at
    // the next click on the icon.
    void minimizeLeavesAtOnce()
    {
        // Counts every WindowStateChange the window receives and returns false so that each event
        // still reaches the window.
        struct StateSpy : QObject {
            int stateChanges = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::WindowStateChange)
                    ++stateChanges;
                return false;
            }
        } spy;
        w->installEventFilter(&spy);
        // Three rounds show that repeating Minimize and a left click on the icon still brings the
        // editor back each time.
        for (int i = 0; i < 3; ++i) {
            w->minimizeButton->click();
            QVERIFY(!w->isVisible());
            e->tray.clickLeft();
            QVERIFY(w->isVisible());
            QVERIFY(!w->isMinimized());
        }
        // Zero means that neither the hide nor the restoring click changed the window state.
        QCOMPARE(spy.stateChanges, 0);
    }

    // While hidden, the Minimize action's caption reads as Restore in the chosen language and goes
    // back to Minimize after restoring; for the "ITALIAN" value both captions are expected to be
    // empty.
    void minWinCaptionFollowsLang_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("whileMinimised");
        QTest::addColumn<QString>("afterRestore");
        QTest::newRow("English") << ""
                                 << "&Restore"
                                 << "M&inimize";
        QTest::newRow("Italian") << "Italian"
                                 << "&Ripristina finestra"
                                 << "R&iduci";
        QTest::newRow("other") << "ITALIAN"
                               << ""
                               << "";
    }
    void minWinCaptionFollowsLang()
    {
        QFETCH(QString, lang);
        QFETCH(QString, whileMinimised);
        QFETCH(QString, afterRestore);
        // The Lang value is written before minimising, so both captions are set under it.
        e->setLang(lang);
        minimiseByCommand();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->minimizeAction->text(), whileMinimised);
        w->restoreAction->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->minimizeAction->text(), afterRestore);
    }

    // Triggering the Minimize action while the editor is hidden restores it rather than minimising
    // it again.
    void minimizeTwinRestoresAMinimisedEditor()
    {
        minimiseByCommand();
        w->minimizeAction->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->minimizeAction->text(), QStringLiteral("M&inimize"));
    }

    // Minimising by any means hides the editor, as when the test player
    // opens.
    void anyMinimiseHides()
    {
        // This minimise comes through the window rather than the Minimize button, so the hide is
        // awaited.
        w->showMinimized();
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(w->minimizeAction->text(), QStringLiteral("M&inimize"));
        e->tray.clickLeft();
        QVERIFY(w->isVisible());
    }

    // Without a notification area nothing could bring a hidden editor
    // back, so a minimised editor stays in the task bar.
    void withoutNotificationAreaStaysInTaskBar()
    {
        // With no notification area the Minimize button minimises the editor instead of hiding it,
        // and a second click brings it back.
        e->tray.setAvailable(false);
        w->minimizeButton->click();
        QVERIFY(w->isMinimized());
        // After pending events are handled the editor is still visible, so the minimise does not
        // turn into a hide.
        QCoreApplication::processEvents();
        QVERIFY(w->isVisible());
        w->minimizeButton->click();
        QVERIFY(!w->isMinimized());
    }

    // The test player and the transfer window take the editor's place
    // while they are open, and give it back when they close.
    void stepAsideAndComeBack()
    {
        // These controls are enabled first, so the checks after stepAside show that it turned them
        // off.
        w->state().enabled = w->state().enabled.with(
            {editor::Control::Test, editor::Control::TestItem, editor::Control::TransferItem});
        w->showState();
        w->stepAside(editor::SideWindow::Transfer);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->isEnabled());
        QVERIFY(!w->testAction->isEnabled());
        QVERIFY(!w->transferAction->isEnabled());
        // isEnabledTo(w) ignores the disabled window and so reads the button's own enabled flag.
        QVERIFY(w->testButton->isEnabledTo(w)); // the buttons stay as they were
        QCOMPARE(w->minimizeAction->text(), QStringLiteral("M&inimize"));
        e->tray.clickLeft(); // a disabled editor ignores the icon
        e->tray.clickRight();
        QVERIFY(!w->isVisible());
        QVERIFY(e->tray.poppedUp.isEmpty());

        // comeBack undoes every effect stepAside had: visible, not minimised, enabled, and both
        // actions on again.
        w->comeBack(editor::SideWindow::Transfer);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isEnabled());
        QVERIFY(w->testAction->isEnabled());
        QVERIFY(w->transferAction->isEnabled());
    }

    // The end of the welcome demonstration: an empty document, ready.
    void endOfDemonstration()
    {
        // The state is filled in as the demonstration leaves it: a recognised one-line sheet, a
        // song, and controls locked for a Recognize job with the File menu off.
        editor::EditorState& state = w->state();
        w->textBox->setLyricText(QStringLiteral("[00:01]Welcome\r\n"));
        state.documentTitle = state.documentName = QStringLiteral("Welcome.lrc");
        state.song = lrc::songOf(QStringLiteral("/program/Welcome.MP3"));
        state.sheet = {{lrc::TagTime{1000}, QStringLiteral("Welcome")}};
        state.textStatus = editor::TextStatus::Recognised;
        state.enabled = editor::lockedForJob(state.enabled, editor::LockedJob::Recognize)
                            .with({}, {editor::Control::FileMenu});
        w->showState();
        // The test player takes the editor's place before its closing calls are made.
        w->stepAside(editor::SideWindow::TestPlayer);

        // What the test player's closing tells the editor, in its order.
        w->testCommand().resetAfterDemonstration();
        w->testCommand().bringBack();
        QVERIFY(w->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Songlade v1.7"));
        for (int panel = 1; panel <= 3; ++panel)
            QCOMPARE(w->panelText(panel), QString());
        QCOMPARE(w->textBox->lyricText(), QString());
        QVERIFY(state.sheet.isEmpty());
        QVERIFY(!state.song);
        QCOMPARE(state.textStatus, editor::TextStatus::Loaded);
        // Only these command buttons are left enabled once the document is reset.
        QCOMPARE(e->enabledCommands(), commandNames({C::Open, C::Exit, C::New, C::Info, C::Clear,
                                                     C::Minimize, C::Language}));
        QVERIFY(w->fileMenu->isEnabled());
        QVERIFY(w->textBox->isEnabled());
        QVERIFY(!w->testAction->isEnabled());
        QVERIFY(!w->transferAction->isEnabled());
    }

    // The editor is disabled while the language window is open and enabled and active again once
    // OK is clicked.
    void languageButtonOpensLanguageWindow()
    {
        w->languageButton->click();
        auto* lang = w->findChild<localisation::LangWindow*>();
        QVERIFY(lang);
        QVERIFY(lang->isVisible());
        QVERIFY(!w->isEnabled());
        QVERIFY(w->isVisible()); // the language window opens over the editor
        lang->okButton->click();
        QVERIFY(w->isEnabled());
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
};

// QTEST_MAIN builds a full application, which the widgets and the window-exposure waits need.
QTEST_MAIN(TestTray)
#include "test_tray.moc"
