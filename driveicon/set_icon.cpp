/*
 * Runs the SET_ICON window: Command2 picks an ICO file into Label1, Command1 copies it to the
 * chosen drive's root as ICON.ICO with an AUTORUN.INF holding Text1, Command4 deletes both files,
 * and Command3 closes the window. Each command puts Image2's picture into Image3 while it runs and
 * Image1's back afterwards. Transfer and Remove then call apply, so the button states follow the
 * transition. Drive readiness is checked through readyRoot before any step on the drive, and every
 * failure ends in a message box.
 */
#include "driveicon/set_icon.h"

#include "driveicon/iconrules.h"
#include "platform/drivelist.h"
#include "platform/filecopy.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace driveicon {

namespace {

using platform::MessageIcon;

const QString DriveMessage = QStringLiteral("Drive not ready or removed! Choose another drive.");
const QString DriveTitle = QStringLiteral("I/O Error");

} // namespace

SET_ICON::SET_ICON(const SetIconServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      services_{services}, Dialogo{services.dialogs, services.home}
{
    buildControls();
    // Load
    Label1 = QString();
    Text1 = autorunText();
    apply(SetIconTransition::Load);

    connect(Command1, &QPushButton::clicked, this, &SET_ICON::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SET_ICON::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SET_ICON::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &SET_ICON::Command4_Click);
    connect(PenDrive, &platform::DriveList::driveChanged, this, &SET_ICON::PenDrive_Change);
}

void SET_ICON::apply(SetIconTransition transition)
{
    // The new states come from the previous ones and the transition, so apply must run after each
    // command to keep the buttons in step.
    controls_ = after(transition, controls_);
    Command1->setEnabled(controls_.Command1);
    Command2->setEnabled(controls_.Command2);
    Command3->setEnabled(controls_.Command3);
    Command4->setEnabled(controls_.Command4);
    PenDrive->setEnabled(controls_.PenDrive);
}

void SET_ICON::showPicture(const QLabel* picture)
{
    Image3->setPixmap(picture->pixmap());
}

bool SET_ICON::showsBusyPicture() const
{
    // Compares pixmap cache keys: true while Image3 holds the same pixmap as Image2, the picture
    // shown during a command.
    return Image3->pixmap().cacheKey() == Image2->pixmap().cacheKey();
}

void SET_ICON::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    services_.messages.show(this, {text, title, icon, platform::MessageButtons::Ok});
}

void SET_ICON::showDriveMessage()
{
    showMessage(DriveMessage, DriveTitle, MessageIcon::Warning);
}

QString SET_ICON::readyRoot()
{
    const platform::Drive drive = PenDrive->current();
    // Empty when the list has no drive or when the drive's not-ready check does not report ok;
    // callers take empty as the cue for the drive message.
    if (drive.root.isEmpty() || !services_.drives.notReady(drive).ok())
        return {};
    return drive.root;
}

// Open ICO icon file
void SET_ICON::Command2_Click()
{
    showPicture(Image2);
    Dialogo.DialogTitle = QStringLiteral("Open ICO file...");
    Dialogo.Filter = QStringLiteral("ICO file (*.ico)|*.ico");
    // Only a lowercase ".ico" name is taken; "photo.ICO" gets the Format unsupported message, and
    // Label1 keeps any earlier choice.
    if (Dialogo.ShowOpen(this)) {
        const QString path = Dialogo.FileName;
        if (!isIcoPath(path)) {
            showMessage(formatUnsupportedText(path), QStringLiteral("Format unsupported"),
                        MessageIcon::Error);
        } else {
            apply(SetIconTransition::IconChosen);
            Label1 = path;
        }
    }
    // Cleared whether or not a file was chosen, so the next dialog starts without a file name.
    Dialogo.FileName.clear();
    showPicture(Image1);
}

// Transfer to Pen Drive
void SET_ICON::Command1_Click()
{
    showPicture(Image2);
    if (Label1.isEmpty()) {
        showMessage(QStringLiteral("Choose another icon and try again!"),
                    QStringLiteral("Setup Icon"), MessageIcon::Information);
    } else if (const QString root = readyRoot(); root.isEmpty() || !writeIcon(root)) {
        showDriveMessage();
    } else {
        Dialogo.FileName.clear();
        // Clearing Label1 after success means a second transfer needs a new choice first.
        Label1.clear();
        showMessage(QStringLiteral(
                        "Operation complete! Remove and reconnect your Pen Drive for apply icon."),
                    QStringLiteral("Transfer complete!"), MessageIcon::Information);
    }
    showPicture(Image1);
    // Runs in every branch, success or not.
    apply(SetIconTransition::CommandEnded);
}

// ICON.ICO first: a failure while writing AUTORUN.INF leaves it on the
// drive. Both are on the device before the user is told to pull it out.
bool SET_ICON::writeIcon(const QString& root)
{
    const QDir folder(root);
    if (!services_.copier.copy(Label1, folder.filePath(QLatin1String(IconFileName))).ok())
        return false;
    if (!services_.files
             .writeAll(folder.filePath(QLatin1String(AutorunFileName)), autorunBytes(Text1))
             .ok)
        return false;
    return services_.copier.flushFolder(root).ok();
}

// Remove icon
void SET_ICON::Command4_Click()
{
    showPicture(Image2);
    if (const QString root = readyRoot(); root.isEmpty())
        showDriveMessage();
    else
        removeIcon(root);
    showPicture(Image1);
    apply(SetIconTransition::CommandEnded);
}

// ICON.ICO first: when it is missing, AUTORUN.INF stays.
void SET_ICON::removeIcon(const QString& root)
{
    const QDir folder(root);
    // Each file is checked and then removed in turn: with ICON.ICO present but AUTORUN.INF
    // missing, ICON.ICO is deleted before the Icon already removed message.
    for (const char* name : {IconFileName, AutorunFileName}) {
        const QString path = folder.filePath(QLatin1String(name));
        if (!services_.files.lastModified(path).isValid()) {
            showMessage(QStringLiteral("Icon already removed!"), QStringLiteral("File Error"),
                        MessageIcon::Warning);
            return;
        }
        if (!services_.files.remove(path)) {
            showDriveMessage();
            return;
        }
    }
    // The folder is flushed only after both files are gone.
    if (!services_.copier.flushFolder(root).ok()) {
        showDriveMessage();
        return;
    }
    showMessage(QStringLiteral(
                    "Operation complete! Remove and reconnect your Pen Drive for apply changes."),
                QStringLiteral("Operation complete"), MessageIcon::Information);
}

// Exit
void SET_ICON::Command3_Click()
{
    close();
}

void SET_ICON::PenDrive_Change()
{
    if (readyRoot().isEmpty())
        showDriveMessage();
}

// Escape is Exit.
void SET_ICON::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape counts; clicking Command3 runs the same path as the Exit button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command3->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SET_ICON::showEvent(QShowEvent* event)
{
    // The window is centred on its first show only, so a window the user has moved stays where it
    // is when shown again.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

} // namespace driveicon
