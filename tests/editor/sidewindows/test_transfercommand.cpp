// Transfer to Pen Drive from the editor: the editor steps aside while the
// transfer window is open and comes back when it closes; the window reads
// the attached song from the editor. Drives and copies are doubles.

#include "editor/traycontrol.h"
#include "platform/drives/drivelist.h"
#include "tests/editor/test_textjobs_window.h"
#include "tests/editor/transferonedit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

enum class Via { Button, MenuItem };
enum class Run { None, Completed, Failed };

} // namespace

Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Run)

class TestTransferCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorOnDoubles> e;
    EditorWindow* w = nullptr;
    std::unique_ptr<QTemporaryDir> songFolder;

    pendrive::TransferWindow* openByButton()
    {
        w->transferButton->click();
        pendrive::TransferWindow* t = openTransferWindow(*w);
        if (t && !QTest::qWaitForWindowExposed(t))
            qWarning("the transfer window was not shown");
        return t;
    }
    // The editor back in front and ready, its buttons as the user left
    // them.
    void verifyEditorBack(const QStringList& buttons)
    {
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isEnabled());
        QVERIFY(w->testAction->isEnabled());
        QVERIFY(w->transferAction->isEnabled());
        QCOMPARE(e->enabledCommands(), buttons);
        QCOMPARE(w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
    }

private slots:
    void init()
    {
        e = std::make_unique<EditorOnDoubles>();
        w = &e->w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->trayControl().addIcon();
        songFolder = std::make_unique<QTemporaryDir>();
        for (const char* name : {"song.lrc", "song.mp3", "Ballad.lrc", "Ballad.wma"}) {
            QFile file(songFolder->filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
    }
    void cleanup()
    {
        e.reset();
        songFolder.reset();
    }

    void opensOnTheAttachedSong_data()
    {
        QTest::addColumn<Via>("via");
        QTest::addColumn<QString>("lyricName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("songName");
        QTest::newRow("button, song.lrc, MP3") << Via::Button << "song.lrc"
                                               << "MP3"
                                               << "song";
        QTest::newRow("menu item, Ballad.lrc, WMA") << Via::MenuItem << "Ballad.lrc"
                                                    << "WMA"
                                                    << "Ballad";
    }
    void opensOnTheAttachedSong()
    {
        QFETCH(Via, via);
        QFETCH(QString, lyricName);
        QFETCH(QString, kind);
        QFETCH(QString, songName);
        attachRecognisedSong(*w, songFolder->path(), lyricName, kind);
        QVERIFY(!e->openedDrives); // the drives are watched only while the window is open

        if (via == Via::Button)
            w->transferButton->click();
        else
            w->transferAction->trigger();
        pendrive::TransferWindow* t = openTransferWindow(*w);
        QVERIFY(t);
        QVERIFY(t->isVisible());
        QVERIFY(!t->parentWidget()); // a window of its own, not owned by the editor
        QVERIFY(!w->isVisible());
        QVERIFY(!w->isEnabled());

        const pendrive::TransferState& s = t->state();
        QCOMPARE(s.songName, songName);
        QCOMPARE(s.sourceFolder, songFolder->path() + u'/');
        QCOMPARE(lrc::kindName(s.audioKind.value()), kind);
        QCOMPARE(t->stepsDoneLabel->text(), QStringLiteral("0"));
        QCOMPARE(t->stepsTotalLabel->text(), QStringLiteral("2"));
        QVERIFY(e->openedDrives);
        QCOMPARE(t->driveList->currentText(), QStringLiteral("PENDRIVE (/media/anna/PENDRIVE)"));

        // The disabled editor ignores its icon, and a click that was queued
        // before it stepped aside opens no second window.
        e->tray.clickLeft();
        e->tray.clickRight();
        QVERIFY(!w->isVisible());
        QVERIFY(e->tray.poppedUp.isEmpty());
        w->transferCommand().Transfer();
        QCOMPARE(openTransferWindow(*w), t);
    }

    void closeBringsTheEditorBack_data()
    {
        QTest::addColumn<Run>("run");
        QTest::newRow("no run") << Run::None;
        QTest::newRow("after a completed run") << Run::Completed;
        QTest::newRow("after a failed run") << Run::Failed;
    }
    void closeBringsTheEditorBack()
    {
        QFETCH(Run, run);
        attachRecognisedSong(*w, songFolder->path());
        const QStringList buttons = e->enabledCommands();
        QVERIFY(buttons.contains(QStringLiteral("transferButton")));
        QPointer<pendrive::TransferWindow> t = openByButton();
        QVERIFY(t);
        if (run == Run::Failed)
            e->scriptedCopier.failTo(QStringLiteral("/media/anna/PENDRIVE/song.lrc"),
                                     platform::FileError::fromErrno(ENOSPC));
        if (run != Run::None) {
            t->startButton->click();
            for (int i = 0; i < 10 && t->stepTimer.isActive(); ++i)
                t->stepTick();
            QCOMPARE(e->messages.last().title, run == Run::Completed
                                                   ? QStringLiteral("Operation complete")
                                                   : QStringLiteral("Error"));
        }
        QVERIFY(!w->isVisible()); // still away while the user reads the outcome
        const QPointer<platform::testing::FakeDrives> drives = e->openedDrives;

        t->closeButton->click();
        verifyEditorBack(buttons);
        // The window and its drives go.
        QTRY_VERIFY(!t);
        QVERIFY(!drives);

        // The next Transfer watches the drives afresh.
        QVERIFY(openByButton());
        QVERIFY(e->openedDrives);
        QVERIFY(!w->isVisible());
    }

    void speaksTheEditorsLanguage()
    {
        // Italian texts need the setting and an Italian desktop.
        e->setLang(QStringLiteral("Italian"));
        e->desktop.locale.lang = QLocale::Italian;
        attachRecognisedSong(*w, songFolder->path());
        pendrive::TransferWindow* t = openByButton();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(),
                 QStringLiteral("(^.^) Trasferisci file MP3-WMA e LRC su Pen Drive (^.^)"));
        QCOMPARE(t->startButton->text(), QStringLiteral("Trasferisci"));
    }

    // The session ends while the transfer window is open and a copy runs:
    // the window, its copy and its drives go with the editor.
    void editorTakesAnOpenWindowWithIt()
    {
        attachRecognisedSong(*w, songFolder->path());
        e->scriptedCopier.looksToFinish = 1000;
        const QPointer<pendrive::TransferWindow> t = openByButton();
        QVERIFY(t);
        t->startButton->click();
        t->stepTick();
        QCOMPARE(e->scriptedCopier.running, 1);
        const QPointer<platform::testing::FakeDrives> drives = e->openedDrives;

        w->close();
        QCOMPARE(e->desktop.quitter.quits, 1);
        e.reset(); // the program's end
        QVERIFY(!t);
        QVERIFY(!drives);
    }
};

QTEST_MAIN(TestTransferCommand)
#include "test_transfercommand.moc"
