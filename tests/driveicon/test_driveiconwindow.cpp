// penmark's window, with the dialogs, messages and drives played by
// doubles and a folder standing in for the drive.
#include "../support/filebytes.h"
#include "../support/fulldisk.h"
#include "driveicon/driveiconwindow.h"
#include "driveicon/iconrules.h"
#include "icofile.h"
#include "platform/drives/drivelist.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakedrives.h"
#include "platform/testing/fakes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using driveicon::CommandStates;
using driveicon::CommandTransition;
using platform::Message;
using platform::MessageIcon;

// QFETCH and the typed data columns need these two types registered with the meta-type system.
Q_DECLARE_METATYPE(CommandStates)
Q_DECLARE_METATYPE(CommandTransition)

namespace {

using testfiles::read;
using testfiles::write;

// The bytes of the program's own AUTORUN.INF: "[AUTORUN]\r\n" is 11 bytes and "ICON=ICON.ICO\r\n"
// is 15, which gives the 26 that controls checks.
const QByteArray Autorun = QByteArrayLiteral("[AUTORUN]\r\nICON=ICON.ICO\r\n");
// Shown when the chosen drive is gone or not ready. Its title is also the title of the read-only
// and full-drive messages.
const Message DriveMessage{QStringLiteral("Drive not ready or removed! Choose another drive."),
                           QStringLiteral("I/O Error"), MessageIcon::Warning};
// Remove shows this whenever it does not find both ICON.ICO and an icon entry to take out, even if
// it still deletes a lone ICON.ICO.
const Message AlreadyRemoved{QStringLiteral("Icon already removed!"), QStringLiteral("File Error"),
                             MessageIcon::Warning};
const Message Transferred{
    QStringLiteral("Operation complete! Remove and reconnect your Pen Drive for apply icon."),
    QStringLiteral("Transfer complete!"), MessageIcon::Information};
const Message Removed{
    QStringLiteral("Operation complete! Remove and reconnect your Pen Drive for apply changes."),
    QStringLiteral("Operation complete"), MessageIcon::Information};

// The window on two drives, the first a folder of the test; two icon files
// wait beside it.
struct IconWindow {
    // Holds the "pen" subfolder that acts as the drive's root, and the icon files that the dialog
    // double hands out; the folder goes away with the struct.
    QTemporaryDir dir;
    // Each queued answer is used up by one shown dialog, and every request it is shown is kept for
    // later checks.
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    // These are the real file system and copier, so transfers really write into the temporary
    // folder.
    platform::LocalFileSystem files;
    // The window's drive list comes from here: setDrives changes what it offers, and setNotReady
    // makes a root report an error.
    platform::testing::FakeDrives drives;
    platform::LocalFileCopier copier;
    // The window receives this folder, which is never created, as the dialog's starting folder;
    // openIco checks it.
    platform::testing::FakeHomeFolder home;
    // Filled in by the constructor once the "pen" folder exists, because both its text and its
    // root depend on the temporary path.
    platform::Drive pen;
    // A second drive whose root is never created. It is the drive that stays listed when the pen
    // drive is pulled out, and pickingADrive marks it not ready.
    platform::Drive other{QStringLiteral("sdc1 (/media/anna/OTHER)"),
                          QStringLiteral("/media/anna/OTHER")};
    // The two icons have different contents, so a test can tell which one was written to the
    // drive.
    QByteArray icon = icofile::file({QByteArrayLiteral("icon one")});
    QByteArray secondIcon = icofile::file({QByteArrayLiteral("the"), QByteArrayLiteral("second")});
    // Declared last, so the window is built after every double it is given and destroyed before
    // them.
    std::unique_ptr<driveicon::DriveIconWindow> w;

    IconWindow()
    {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pen")));
        pen = {QStringLiteral("PENDRIVE (%1)").arg(drivePath()), drivePath()};
        QVERIFY(write(dir.filePath(QStringLiteral("photo.ico")), icon));
        QVERIFY(write(dir.filePath(QStringLiteral("second.ico")), secondIcon));
        // The list is set before the window is built, so the window starts with pen as its first
        // and current drive.
        drives.setDrives({pen, other});
        home.folder = dir.filePath(QStringLiteral("home"));
        w = std::make_unique<driveicon::DriveIconWindow>(
            driveicon::DriveIconServices{dialogs, messages, files, drives, copier, home});
        // The window is shown so that the visibility checks and the exit check mean something.
        w->show();
    }

    [[nodiscard]] QString drivePath() const { return dir.filePath(QStringLiteral("pen")); }
    [[nodiscard]] QString onDrive(const char* name) const
    {
        return drivePath() + u'/' + QLatin1String(name);
    }
    // Hidden files are listed too, and names come back sorted, so comparisons against fixed lists
    // depend on that order. Folders are left out, so a folder named AUTORUN.INF does not appear.
    [[nodiscard]] QStringList onDriveNames() const
    {
        return QDir(drivePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    void chooseIcon(const QString& name)
    {
        // An empty name answers with a null string, which plays a cancelled dialog.
        dialogs.answer(name.isEmpty() ? QString() : dir.filePath(name));
        w->openButton->click();
        // This proves the click really opened the dialog and used up the answer, instead of being
        // ignored.
        QCOMPARE(dialogs.pending(), 0);
    }
};

} // namespace

class TestDriveIconWindow : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void transitions_data();
    void transitions();
    void openIco_data();
    void openIco();
    void transferTwice();
    void notAnIcon_data();
    void notAnIcon();
    void iconSpoiltAfterChoice();
    void autorunEdited_data();
    void autorunEdited();
    void autorunRefused_data();
    void autorunRefused();
    void noWritablePenDrive();
    void readOnlyAutorun_data();
    void readOnlyAutorun();
    void fullDrive();
    void transferWithoutIcon();
    void remove_data();
    void remove();
    void removeFromUsersAutorun_data();
    void removeFromUsersAutorun();
    void driveGoesAway_data();
    void driveGoesAway();
    void pickingADrive();
    void exit_data();
    void exit();
    void commandLine_data();
    void commandLine();
};

void TestDriveIconWindow::controls()
{
    IconWindow t;
    driveicon::DriveIconWindow& w = *t.w;
    QCOMPARE(w.objectName(), QStringLiteral("DriveIconWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Setup Icon"));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!w.windowIcon().isNull());

    // Transfer alone starts disabled, because no icon has been chosen yet.
    const struct {
        QPushButton* button;
        const char* name;
        const char* text;
        const char* tip;
        bool enabled;
    } buttons[] = {
        {w.openButton, "openButton", "Open ICO icon file", "Open ICO file", true},
        {w.removeButton, "removeButton", "Remove icon", "Remove Pen Drive icon", true},
        {w.exitButton, "exitButton", "Exit", "Exit to Windows", true},
        {w.transferButton, "transferButton", "Transfer to Pen Drive", "Transfer to Pen Drive",
         false},
    };
    for (const auto& [button, name, text, tip, enabled] : buttons) {
        QCOMPARE(button->objectName(), QLatin1String(name));
        QCOMPARE(button->text(), QLatin1String(text));
        QCOMPARE(button->toolTip(), QLatin1String(tip));
        QCOMPARE(button->isEnabled(), enabled);
    }
    QCOMPARE(w.driveList->objectName(), QStringLiteral("driveList"));
    QCOMPARE(w.driveList->toolTip(), QStringLiteral("Select Pen Drive"));
    // The first drive in the list is current when the window opens.
    QCOMPARE(w.driveList->current(), t.pen);
    QVERIFY(w.statusPicture->isVisible());
    QVERIFY(!w.idlePicture->isVisible());
    QVERIFY(!w.busyPicture->isVisible());
    QVERIFY(!w.showsBusyPicture());
    // The idle and busy pictures must differ, otherwise showsBusyPicture could not be checked
    // through what is drawn.
    QVERIFY(w.idlePicture->pixmap().toImage() != w.busyPicture->pixmap().toImage());
    QCOMPARE(w.chosenIcon(), QString());
    // The autorun text has no final line break. autorunBytes ends every line with CRLF, which
    // gives the 26 bytes of Autorun.
    QCOMPARE(w.autorun(), QStringLiteral("[AUTORUN]\r\nICON=ICON.ICO"));
    QCOMPARE(driveicon::autorunBytes(w.autorun()), Autorun);
    QCOMPARE(Autorun.size(), 26);
}

void TestDriveIconWindow::transitions_data()
{
    QTest::addColumn<CommandStates>("before");
    QTest::addColumn<CommandTransition>("transition");
    QTest::addColumn<CommandStates>("after");
    // Transfer, Open, Exit, Remove, drive list, pen drive
    const CommandStates start{false, true, true, true, true};
    // The five values fill Transfer to drive list. The sixth flag, pen drive, must be true when
    // left out, because "pen drive offered" turns noDrive into chosen.
    const CommandStates chosen{true, true, true, true, true};
    // Load returns to start whatever state came before.
    QTest::newRow("load") << chosen << CommandTransition::Load << start;
    QTest::newRow("icon chosen") << start << CommandTransition::IconChosen << chosen;
    QTest::newRow("command ended") << chosen << CommandTransition::CommandEnded << start;
    // A command that ended while the drive list was disabled gives the list back.
    QTest::newRow("command ended, list re-enabled")
        << CommandStates{true, true, true, true, false} << CommandTransition::CommandEnded << start;
    // NoPenDrive clears only the sixth flag and keeps the others, so PenDrive can restore chosen
    // exactly.
    const CommandStates noDrive{true, true, true, true, true, false};
    QTest::newRow("no pen drive") << chosen << CommandTransition::NoPenDrive << noDrive;
    QTest::newRow("pen drive offered") << noDrive << CommandTransition::PenDrive << chosen;
    // IconChosen sets the Transfer flag but leaves the missing pen drive as it is.
    QTest::newRow("icon chosen without a pen drive")
        << CommandStates{false, true, true, true, true, false} << CommandTransition::IconChosen
        << noDrive;
}

void TestDriveIconWindow::transitions()
{
    QFETCH(CommandStates, before);
    QFETCH(CommandTransition, transition);
    QFETCH(CommandStates, after);
    // after is a plain function of the transition and the old state, so it is tested here without
    // a window.
    QVERIFY(driveicon::after(transition, before) == after);
}

void TestDriveIconWindow::openIco_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("refused"); // the format the refusal names
    // Only the extension ".ico" in small letters is taken. A refusal names the extension in
    // capitals: "Ico" becomes "ICO" and "png" becomes "PNG".
    QTest::newRow("photo.ico") << "photo.ico" << true << "";
    QTest::newRow("photo.ICO") << "photo.ICO" << false << "ICO";
    QTest::newRow("photo.Ico") << "photo.Ico" << false << "ICO";
    QTest::newRow("picture.png") << "picture.png" << false << "PNG";
    // Cancelling shows no message and chooses no icon.
    QTest::newRow("cancel") << "" << false << "";
}

void TestDriveIconWindow::openIco()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, refused);
    IconWindow t;
    bool busyWhileOpen = false;
    // The callback runs while the dialog is up, so it records whether the busy picture showed
    // during the choice.
    t.dialogs.onShow([&] { busyWhileOpen = t.w->showsBusyPicture(); });
    t.chooseIcon(name);

    QCOMPARE(t.dialogs.shown.size(), 1);
    QCOMPARE(t.dialogs.shown[0].request.title, QStringLiteral("Open ICO file..."));
    QCOMPARE(t.dialogs.shown[0].request.filter, QStringLiteral("ICO file (*.ico)|*.ico"));
    // In the user's home folder, not wherever penmark was started.
    QCOMPARE(t.dialogs.shown[0].request.folder, t.home.folder);
    QVERIFY(busyWhileOpen);
    QVERIFY(!t.w->showsBusyPicture());
    // Once the choice is handled, the window's dialog keeps no selected file.
    QCOMPARE(t.w->dialog().selectedFile(), QString());
    QCOMPARE(t.w->transferButton->isEnabled(), accepted);
    // An accepted icon is stored as its full path.
    QCOMPARE(t.w->chosenIcon(), accepted ? t.dir.filePath(name) : QString());
    if (refused.isEmpty()) {
        QVERIFY(t.messages.shown.isEmpty());
    } else {
        QCOMPARE(t.messages.shown,
                 (QList<Message>{{QStringLiteral("Format %1 unsupported: only a file whose name "
                                                 "ends in \".ico\" (in small letters) is "
                                                 "taken.\r\nChoose an icon file and try again.")
                                      .arg(refused),
                                  QStringLiteral("Format unsupported"), MessageIcon::Error}}));
    }
}

// The second transfer replaces both files; the drive holds nothing else.
void TestDriveIconWindow::transferTwice()
{
    IconWindow t;
    // Each round chooses again, because a successful transfer clears the chosen icon.
    for (const auto& [name, bytes] :
         {std::pair{"photo.ico", t.icon}, std::pair{"second.ico", t.secondIcon}}) {
        t.chooseIcon(QLatin1String(name));
        bool busyWhileShown = false;
        // The callback is replaced on each round; it records the busy state while the success
        // message is up.
        t.messages.onShow([&](const Message&) { busyWhileShown = t.w->showsBusyPicture(); });
        t.w->transferButton->click();
        QCOMPARE(t.messages.last(), Transferred);
        QVERIFY(busyWhileShown);
        QVERIFY(!t.w->showsBusyPicture());
        QCOMPARE(read(t.onDrive("ICON.ICO")), bytes);
        QCOMPARE(read(t.onDrive("AUTORUN.INF")), Autorun);
        // No temporary or other file is left on the drive beside the two written files.
        QCOMPARE(t.onDriveNames(),
                 (QStringList{QStringLiteral("AUTORUN.INF"), QStringLiteral("ICON.ICO")}));
        // After success, Transfer waits for a new icon and the drive list is usable again.
        QVERIFY(!t.w->transferButton->isEnabled());
        QVERIFY(t.w->driveList->isEnabled());
        QCOMPARE(t.w->chosenIcon(), QString());
    }
    // Exactly one message is shown per transfer.
    QCOMPARE(t.messages.shown.size(), 2);
}

void TestDriveIconWindow::notAnIcon_data()
{
    // QByteArray("") is empty but not null, so the "empty" row writes a zero-byte file, while only
    // the null row makes a folder.
    QTest::addColumn<QByteArray>("bytes"); // null: a folder named fake.ico
    QTest::addColumn<Message>("message");
    const auto notAnIcon = [](const char* reason) {
        return Message{QStringLiteral("\"fake.ico\" is not an icon file: %1.\r\n"
                                      "Choose an icon file and try again.")
                           .arg(QLatin1String(reason)),
                       QStringLiteral("Format unsupported"), MessageIcon::Error};
    };
    QTest::newRow("text") << QByteArray("I am a text file.\r\n")
                          << notAnIcon("it does not start with an icon header");
    QTest::newRow("empty") << QByteArray("") << notAnIcon("it does not start with an icon header");
    // The single image has 100 bytes. Dropping the file's last byte makes image 1 end one byte
    // past the end.
    QTest::newRow("cut short") << icofile::file({QByteArray(100, 'i')}).chopped(1)
                               << notAnIcon("its image 1 runs past the end of the file");
    // A folder cannot be read at all. That is a read error with its own title and icon, not a
    // format refusal.
    QTest::newRow("a folder") << QByteArray()
                              << Message{
                                     QStringLiteral("fake.ico could not be read: It is a folder."),
                                     QStringLiteral("File Error"), MessageIcon::Warning};
}

// A file named .ico that is no icon is refused when it is chosen: Transfer
// stays disabled.
void TestDriveIconWindow::notAnIcon()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Message, message);
    IconWindow t;
    // isNull tells the folder row apart from the row with the empty file.
    if (bytes.isNull())
        QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("fake.ico")));
    else
        QVERIFY(write(t.dir.filePath(QStringLiteral("fake.ico")), bytes));
    t.chooseIcon(QStringLiteral("fake.ico"));
    QCOMPARE(t.messages.shown, QList<Message>{message});
    QVERIFY(!t.w->transferButton->isEnabled());
    QCOMPARE(t.w->chosenIcon(), QString());
    QVERIFY(!t.w->showsBusyPicture());
    // A refused choice never touches the drive.
    QVERIFY(t.onDriveNames().isEmpty());
}

// The chosen file is overwritten with something else before Transfer:
// nothing is written to the drive.
void TestDriveIconWindow::iconSpoiltAfterChoice()
{
    IconWindow t;
    // This is the user's own AUTORUN.INF, and it must survive the failed transfer unchanged.
    QVERIFY(write(t.onDrive("AUTORUN.INF"), QByteArrayLiteral("[autorun]\r\nlabel=Songs\r\n")));
    t.chooseIcon(QStringLiteral("photo.ico"));
    // The file is spoilt after it was accepted. Transfer checks it again and refuses, with the
    // same wording as a refusal at choice time.
    QVERIFY(write(t.dir.filePath(QStringLiteral("photo.ico")), QByteArrayLiteral("gone")));
    t.w->transferButton->click();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("\"photo.ico\" is not an icon file: it does not "
                                             "start with an icon header.\r\n"
                                             "Choose an icon file and try again."),
                              QStringLiteral("Format unsupported"), MessageIcon::Error}}));
    // Neither ICON.ICO nor any edit reaches the drive.
    QCOMPARE(t.onDriveNames(), QStringList{QStringLiteral("AUTORUN.INF")});
    QCOMPARE(read(t.onDrive("AUTORUN.INF")), QByteArrayLiteral("[autorun]\r\nlabel=Songs\r\n"));
    QVERIFY(!t.w->transferButton->isEnabled());
}

void TestDriveIconWindow::autorunEdited_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // An existing icon line becomes a comment that records the old value. The new entry follows it
    // and keeps the key's small letters and the CRLF line ending.
    QTest::newRow("AUTORUN.INF")
        << "AUTORUN.INF"
        << QByteArray("[autorun]\r\nopen=setup.exe\r\nlabel=Songs\r\nicon=old.ico\r\n")
        << QByteArray("[autorun]\r\nopen=setup.exe\r\nlabel=Songs\r\n"
                      "; penmark set the icon; was: icon=old.ico\r\nicon=ICON.ICO\r\n");
    // When there is no icon line, an ICON entry is put at the end of the [AutoRun] section, before
    // the blank line. It uses the file's LF line ending, and the later section stays as it was.
    QTest::newRow("autorun.inf")
        << "autorun.inf"
        << QByteArray("; mine\n[AutoRun]\nlabel=Songs\n\n[Content]\nMusicFiles=1\n")
        << QByteArray("; mine\n[AutoRun]\nlabel=Songs\nICON=ICON.ICO\n\n[Content]\nMusicFiles=1\n");
    // The leading byte-order mark is kept. With no autorun section, one is appended with a comment
    // saying the section was added.
    QTest::newRow("Autorun.Inf")
        << "Autorun.Inf" << QByteArray("\xEF\xBB\xBF[Content]\r\nMusicFiles=true\r\n")
        << QByteArray("\xEF\xBB\xBF[Content]\r\nMusicFiles=true\r\n[AUTORUN]\r\n"
                      "; penmark set the icon; added: section\r\nICON=ICON.ICO\r\n");
}

// The user's own AUTORUN.INF keeps its name and every line but the icon's.
void TestDriveIconWindow::autorunEdited()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    IconWindow t;
    // The file keeps the user's spelling of its name; no second AUTORUN.INF is created beside it.
    const QString path = t.drivePath() + u'/' + name;
    QVERIFY(write(path, before));
    // A known mode is set so that the check below can show it was kept.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    t.chooseIcon(QStringLiteral("photo.ico"));
    t.w->transferButton->click();
    QCOMPARE(t.messages.shown, QList<Message>{Transferred});
    QCOMPARE(read(path), after);
    // The User bits are masked out because they describe access for whoever runs the test, not the
    // file's stored mode.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // Sorting here gives the same order as onDriveNames, so the comparison holds whichever
    // spelling comes first.
    QStringList names{QStringLiteral("ICON.ICO"), name};
    names.sort();
    QCOMPARE(t.onDriveNames(), names);
    QCOMPARE(read(t.onDrive("ICON.ICO")), t.icon);
}

void TestDriveIconWindow::autorunRefused_data()
{
    QTest::addColumn<bool>("remove"); // Remove icon, else Transfer
    QTest::addColumn<bool>("folder"); // a folder named AUTORUN.INF, else a file too large
    QTest::newRow("Transfer, folder") << false << true;
    QTest::newRow("Remove, folder") << true << true;
    QTest::newRow("Transfer, too large") << false << false;
    QTest::newRow("Remove, too large") << true << false;
}

// AUTORUN.INF cannot take the edit (a folder of that name is in the way,
// or a file far larger than any autorun file): the message says why
// before anything on the drive changes, and ICON.ICO is neither written
// nor deleted.
void TestDriveIconWindow::autorunRefused()
{
    QFETCH(bool, remove);
    QFETCH(bool, folder);
    IconWindow t;
    // 64 * 1024 + 2 = 65538 newline bytes, two more than the 65536 that the message names as the
    // limit.
    const QByteArray blank(64 * 1024 + 2, '\n');
    if (folder)
        QVERIFY(QDir(t.drivePath()).mkdir(QStringLiteral("AUTORUN.INF")));
    else
        QVERIFY(write(t.onDrive("AUTORUN.INF"), blank));
    // For Remove, an ICON.ICO that is already there proves it is not deleted. For Transfer, its
    // absence proves nothing was written.
    if (remove)
        QVERIFY(write(t.onDrive("ICON.ICO"), t.secondIcon));
    // An icon is chosen in both cases, so Transfer is enabled before the click.
    t.chooseIcon(QStringLiteral("photo.ico"));
    (remove ? t.w->removeButton : t.w->transferButton)->click();
    const QString reason = folder ? QStringLiteral("It is a folder")
                                  : QStringLiteral("It holds 65538 bytes; an AUTORUN.INF may "
                                                   "hold 65536");
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("AUTORUN.INF on the drive cannot be changed: ")
                                  + reason + QStringLiteral(". Nothing was changed."),
                              QStringLiteral("File Error"), MessageIcon::Warning}}));
    if (remove)
        QCOMPARE(read(t.onDrive("ICON.ICO")), t.secondIcon);
    else
        QVERIFY(!QFile::exists(t.onDrive("ICON.ICO")));
    if (!folder)
        QCOMPARE(read(t.onDrive("AUTORUN.INF")), blank);
    // Even a refused command ends with Transfer disabled and the busy picture gone.
    QVERIFY(!t.w->transferButton->isEnabled());
    QVERIFY(!t.w->showsBusyPicture());
}

// Without a pen drive the list says so, and Transfer and Remove wait for
// one; a write-protected one is refused with its reason.
void TestDriveIconWindow::noWritablePenDrive()
{
    IconWindow t;
    // The list is emptied first, so this second window starts without any drive.
    t.drives.setDrives({});
    driveicon::DriveIconWindow w{{t.dialogs, t.messages, t.files, t.drives, t.copier, t.home}};
    QCOMPARE(w.driveList->placeholderText(), QStringLiteral("No pen drive connected"));
    // The button is clicked by hand, because chooseIcon works on the other window.
    t.dialogs.answer(t.dir.filePath(QStringLiteral("photo.ico")));
    w.openButton->click();
    // With no drive, an accepted icon still leaves Transfer and Remove disabled.
    QVERIFY(!w.transferButton->isEnabled());
    QVERIFY(!w.removeButton->isEnabled());

    // The error is set before the drive appears, so the drive is plugged in already
    // write-protected.
    t.drives.setNotReady(t.pen.root, platform::FileError::fromErrno(EROFS));
    t.drives.setDrives({t.pen});
    QVERIFY(w.transferButton->isEnabled());
    QVERIFY(w.removeButton->isEnabled());
    // qt_error_string gives the system's text for EROFS. The title is reused from DriveMessage.
    const Message readOnly{QStringLiteral("The Pen Drive %1 cannot be written: %2. Nothing was "
                                          "changed.")
                               .arg(t.pen.text, qt_error_string(EROFS)),
                           DriveMessage.title, MessageIcon::Warning};
    // The refusal is shown as soon as the drive is plugged in, yet the buttons are enabled.
    QCOMPARE(t.messages.shown, QList<Message>{readOnly}); // when it was plugged in
    // Clicking Transfer checks again and repeats the same refusal, and the drive stays empty.
    w.transferButton->click();
    QCOMPARE(t.messages.shown, (QList<Message>{readOnly, readOnly}));
    QVERIFY(t.onDriveNames().isEmpty());
}

void TestDriveIconWindow::readOnlyAutorun_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// A read-only AUTORUN.INF (the FAT attribute) is asked about before
// anything changes; Yes edits it and it stays read-only.
void TestDriveIconWindow::readOnlyAutorun()
{
    QFETCH(bool, yes);
    IconWindow t;
    const QByteArray own = QByteArrayLiteral("[autorun]\r\nlabel=Songs\r\n");
    const QString path = t.onDrive("AUTORUN.INF");
    QVERIFY(write(path, own));
    // Read bits only, with no write bit for anyone: the file stands for a read-only file.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    t.chooseIcon(QStringLiteral("photo.ico"));
    // The answer is queued before the click, so the question is answered by it.
    t.messages.answer(yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
    t.w->transferButton->click();
    QCOMPARE(t.messages.shown.first(),
             (Message{QStringLiteral("AUTORUN.INF on the drive is read-only. Change it all the "
                                     "same?"),
                      QStringLiteral("Setup Icon"), MessageIcon::Warning,
                      platform::MessageButtons::YesNo}));
    // No stops everything: no further message, no ICON.ICO, and the file unchanged.
    if (!yes) {
        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(t.onDriveNames(), QStringList{QStringLiteral("AUTORUN.INF")});
        QCOMPARE(read(path), own);
        return;
    }
    QCOMPARE(t.messages.last(), Transferred);
    // The entry is appended with the file's CRLF, because [autorun] is its last section.
    QCOMPARE(read(path), own + "ICON=ICON.ICO\r\n");
    // The file's mode is still read-only after the edit.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), readOnly);
}

// A drive without room for the icon is there all the same: the message
// gives the reason, not the drive's absence.
void TestDriveIconWindow::fullDrive()
{
    FullDisk disk;
    // Where no full file system can be made, the test is skipped with the reason.
    if (!disk.ok())
        QSKIP(disk.why());
    IconWindow t;
    const platform::Drive full{QStringLiteral("FULL (%1)").arg(disk.folder()), disk.folder()};
    t.drives.setDrives({t.pen, full});
    // The full drive is at index 1 and must be selected before the transfer.
    t.w->driveList->setCurrentIndex(1);
    t.chooseIcon(QStringLiteral("photo.ico"));
    t.w->transferButton->click();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("ICON.ICO could not be written to the drive: "
                                             "No space left on device."),
                              DriveMessage.title, MessageIcon::Warning}}));
    // Only the filler is there, so no partial ICON.ICO is left behind.
    QCOMPARE(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("filler")});
    // Unlike a success, a failed write keeps the icon chosen, although Transfer is disabled.
    QCOMPARE(t.w->chosenIcon(), t.dir.filePath(QStringLiteral("photo.ico")));
    QVERIFY(!t.w->transferButton->isEnabled());
}

void TestDriveIconWindow::transferWithoutIcon()
{
    IconWindow t;
    // Enabling the button by hand reaches the command's own check for a chosen icon.
    t.w->transferButton->setEnabled(
        true); // never so without an icon, but the command checks anyway
    t.w->transferButton->click();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("Choose another icon and try again!"),
                              QStringLiteral("Setup Icon"), MessageIcon::Information}}));
    QVERIFY(t.onDriveNames().isEmpty());
    QVERIFY(!t.w->transferButton->isEnabled());
}

void TestDriveIconWindow::remove_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("autorun");
    QTest::addColumn<Message>("message");
    QTest::addColumn<QStringList>("left");
    // Removed is shown only when both files were found. ICON.ICO goes whenever it is there.
    QTest::newRow("both files") << true << true << Removed << QStringList{};
    QTest::newRow("only ICON.ICO") << true << false << AlreadyRemoved << QStringList{};
    // An AUTORUN.INF without ICON.ICO is left in place.
    QTest::newRow("only AUTORUN.INF")
        << false << true << AlreadyRemoved << QStringList{"AUTORUN.INF"};
    QTest::newRow("none") << false << false << AlreadyRemoved << QStringList{};
}

void TestDriveIconWindow::remove()
{
    QFETCH(bool, icon);
    QFETCH(bool, autorun);
    QFETCH(Message, message);
    QFETCH(QStringList, left);
    IconWindow t;
    // An unrelated file that Remove must not touch.
    QVERIFY(write(t.onDrive("keep.mp3"), QByteArrayLiteral("song")));
    if (icon)
        QVERIFY(write(t.onDrive("ICON.ICO"), t.icon));
    if (autorun)
        QVERIFY(write(t.onDrive("AUTORUN.INF"), Autorun));
    // An icon is chosen, so the test can see that Remove disables Transfer too.
    t.chooseIcon(QStringLiteral("photo.ico"));
    QVERIFY(t.w->transferButton->isEnabled());

    t.w->removeButton->click();
    QCOMPARE(t.messages.shown, QList<Message>{message});
    // "keep.mp3" is appended last, after the capitalised names, which keeps the list in sorted
    // order.
    left.append(QStringLiteral("keep.mp3"));
    QCOMPARE(t.onDriveNames(), left);
    QVERIFY(!t.w->transferButton->isEnabled());
    QVERIFY(!t.w->showsBusyPicture());
}

void TestDriveIconWindow::removeFromUsersAutorun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // empty: the file is gone
    QTest::addColumn<Message>("message");
    // Only the icon entry is removed; whatever the key's capitals, the line goes and the others
    // stay.
    QTest::newRow("other entries stay")
        << "AUTORUN.INF" << QByteArray("[autorun]\r\nlabel=Songs\r\nicon=ICON.ICO\r\n")
        << QByteArray("[autorun]\r\nlabel=Songs\r\n") << Removed;
    // An [AutoRun] header is kept even when it is left empty.
    QTest::newRow("other sections stay, in a name of small letters")
        << "autorun.inf" << QByteArray("[AutoRun]\nIcon=ICON.ICO\n[Content]\nMusicFiles=1\n")
        << QByteArray("[AutoRun]\n[Content]\nMusicFiles=1\n") << Removed;
    // Blank lines, the header and the icon entry do not count as content, so the whole file is
    // deleted.
    QTest::newRow("nothing else: the file goes")
        << "Autorun.Inf" << QByteArray("\r\n[autorun]\r\nicon=ICON.ICO\r\n\r\n") << QByteArray()
        << Removed;
    // Without an icon entry, the message says "already removed", but ICON.ICO is still deleted.
    QTest::newRow("no icon entry: the file stays as it is")
        << "autorun.inf" << QByteArray("[autorun]\r\nlabel=Songs\r\n")
        << QByteArray("[autorun]\r\nlabel=Songs\r\n") << AlreadyRemoved;
}

// Remove icon takes the icon entry out of the user's own AUTORUN.INF and
// deletes the file only when nothing else is left in it.
void TestDriveIconWindow::removeFromUsersAutorun()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(Message, message);
    IconWindow t;
    const QString path = t.drivePath() + u'/' + name;
    QVERIFY(write(path, before));
    QVERIFY(write(t.onDrive("ICON.ICO"), t.icon));
    t.w->removeButton->click();
    QCOMPARE(t.messages.shown, QList<Message>{message});
    // An empty after means the file was deleted. ICON.ICO is gone in every row.
    QCOMPARE(t.onDriveNames(), after.isEmpty() ? QStringList{} : QStringList{name});
    QCOMPARE(read(path), after);
}

void TestDriveIconWindow::driveGoesAway_data()
{
    QTest::addColumn<bool>("transfer"); // else Remove
    QTest::newRow("transfer") << true;
    QTest::newRow("remove") << false;
}

// The chosen drive is pulled out: it stays chosen, and the command says
// it is gone instead of writing anywhere else.
void TestDriveIconWindow::driveGoesAway()
{
    QFETCH(bool, transfer);
    IconWindow t;
    QVERIFY(write(t.onDrive("ICON.ICO"), t.icon));
    t.chooseIcon(QStringLiteral("photo.ico"));
    // The pen drive leaves the list without any message.
    t.drives.setDrives({t.other});
    // The window keeps the pen drive as current even though it is no longer listed.
    QCOMPARE(t.w->driveList->current(), t.pen);
    QVERIFY(t.messages.shown.isEmpty());

    (transfer ? t.w->transferButton : t.w->removeButton)->click();
    // The command refuses with DriveMessage instead of writing to the other drive.
    QCOMPARE(t.messages.shown, QList<Message>{DriveMessage});
    // Remove has not deleted ICON.ICO, and Transfer has not rewritten it.
    QCOMPARE(t.onDriveNames(), QStringList{QStringLiteral("ICON.ICO")});
    QVERIFY(!t.w->transferButton->isEnabled());
    // The icon stays chosen, so a later command can use it.
    QCOMPARE(t.w->chosenIcon(), t.dir.filePath(QStringLiteral("photo.ico")));
}

void TestDriveIconWindow::pickingADrive()
{
    IconWindow t;
    // The second drive reports that no medium is present.
    t.drives.setNotReady(t.other.root, platform::FileError::fromErrno(ENOMEDIUM));
    // Picking a drive that is not ready warns at once but keeps it selected.
    t.w->driveList->setCurrentIndex(1);
    QCOMPARE(t.messages.shown, QList<Message>{DriveMessage});
    QCOMPARE(t.w->driveList->current(), t.other);
    // Picking a ready drive shows nothing new.
    t.w->driveList->setCurrentIndex(0);
    QCOMPARE(t.messages.shown.size(), 1);
}

void TestDriveIconWindow::exit_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Exit") << false;
    QTest::newRow("Escape") << true;
}

void TestDriveIconWindow::exit()
{
    QFETCH(bool, escape);
    IconWindow t;
    // Escape closes the window the same way as Exit, with no confirmation message.
    if (escape)
        QTest::keyClick(t.w.get(), Qt::Key_Escape);
    else
        t.w->exitButton->click();
    QVERIFY(!t.w->isVisible());
    QVERIFY(t.messages.shown.isEmpty());
}

void TestDriveIconWindow::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The expected standard output is a prefix of what the program prints; an empty value means
    // nothing may be printed.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "penmark 1.7.0.5\n"
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "penmark 1.7.0.5\n"
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: penmark [--help | --version]"
                            << "";
    // An unexpected argument exits with status 1, prints nothing on standard output and ends its
    // error text with a hint to use --help.
    QTest::newRow("an argument") << QStringList{"drive"} << 1 << ""
                                 << "penmark: unexpected argument 'drive'\nTry 'penmark --help'.\n";
}

void TestDriveIconWindow::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess penmark;
    // PENMARK_PROGRAM is a macro that gives the program's path to run.
    penmark.start(QStringLiteral(PENMARK_PROGRAM), arguments);
    // waitForFinished uses Qt's default 30-second timeout.
    QVERIFY(penmark.waitForFinished());
    QCOMPARE(penmark.exitCode(), status);
    const QString printed = QString::fromUtf8(penmark.readAllStandardOutput());
    const QString complained = QString::fromUtf8(penmark.readAllStandardError());
    // On failure, the message shows what was printed.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    // The error text is checked by its ending, and only when one is expected.
    if (!err.isEmpty())
        QVERIFY2(complained.endsWith(err), qPrintable(complained));
}

QTEST_MAIN(TestDriveIconWindow)
#include "test_driveiconwindow.moc"
