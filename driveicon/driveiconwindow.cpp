#include "driveicon/driveiconwindow.h"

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

DriveIconWindow::DriveIconWindow(const DriveIconServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      services_{services}, iconDialog_{services.dialogs, services.home}
{
    buildControls();
    // Load
    iconPath_ = QString();
    autorunText_ = autorunText();
    apply(CommandTransition::Load);

    connect(transferButton, &QPushButton::clicked, this, &DriveIconWindow::transferIcon);
    connect(openButton, &QPushButton::clicked, this, &DriveIconWindow::chooseIcon);
    connect(exitButton, &QPushButton::clicked, this, &DriveIconWindow::exitProgram);
    connect(removeButton, &QPushButton::clicked, this, &DriveIconWindow::removeIcon);
    connect(driveList, &platform::DriveList::driveChanged, this, &DriveIconWindow::checkNewDrive);
}

void DriveIconWindow::apply(CommandTransition transition)
{
    commands_ = after(transition, commands_);
    transferButton->setEnabled(commands_.transfer);
    openButton->setEnabled(commands_.open);
    exitButton->setEnabled(commands_.exit);
    removeButton->setEnabled(commands_.remove);
    driveList->setEnabled(commands_.driveList);
}

void DriveIconWindow::showPicture(const QLabel* picture)
{
    statusPicture->setPixmap(picture->pixmap());
}

bool DriveIconWindow::showsBusyPicture() const
{
    return statusPicture->pixmap().cacheKey() == busyPicture->pixmap().cacheKey();
}

void DriveIconWindow::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    services_.messages.show(this, {text, title, icon, platform::MessageButtons::Ok});
}

void DriveIconWindow::showDriveMessage()
{
    showMessage(DriveMessage, DriveTitle, MessageIcon::Warning);
}

QString DriveIconWindow::readyRoot()
{
    const platform::Drive drive = driveList->current();
    if (drive.root.isEmpty() || !services_.drives.notReady(drive).ok())
        return {};
    return drive.root;
}

// Open ICO icon file
void DriveIconWindow::chooseIcon()
{
    showPicture(busyPicture);
    iconDialog_.DialogTitle = QStringLiteral("Open ICO file...");
    iconDialog_.Filter = QStringLiteral("ICO file (*.ico)|*.ico");
    if (iconDialog_.ShowOpen(this)) {
        const QString path = iconDialog_.FileName;
        if (!isIcoPath(path)) {
            showMessage(formatUnsupportedText(path), QStringLiteral("Format unsupported"),
                        MessageIcon::Error);
        } else {
            apply(CommandTransition::IconChosen);
            iconPath_ = path;
        }
    }
    iconDialog_.FileName.clear();
    showPicture(idlePicture);
}

// Transfer to Pen Drive
void DriveIconWindow::transferIcon()
{
    showPicture(busyPicture);
    if (iconPath_.isEmpty()) {
        showMessage(QStringLiteral("Choose another icon and try again!"),
                    QStringLiteral("Setup Icon"), MessageIcon::Information);
    } else if (const QString root = readyRoot(); root.isEmpty() || !writeIcon(root)) {
        showDriveMessage();
    } else {
        iconDialog_.FileName.clear();
        iconPath_.clear();
        showMessage(QStringLiteral(
                        "Operation complete! Remove and reconnect your Pen Drive for apply icon."),
                    QStringLiteral("Transfer complete!"), MessageIcon::Information);
    }
    showPicture(idlePicture);
    apply(CommandTransition::CommandEnded);
}

// ICON.ICO first: a failure while writing AUTORUN.INF leaves it on the
// drive. Both are on the device before the user is told to pull it out.
bool DriveIconWindow::writeIcon(const QString& root)
{
    const QDir folder(root);
    if (!services_.copier.copy(iconPath_, folder.filePath(QLatin1String(IconFileName))).ok())
        return false;
    if (!services_.files
             .writeAll(folder.filePath(QLatin1String(AutorunFileName)), autorunBytes(autorunText_))
             .ok)
        return false;
    return services_.copier.flushFolder(root).ok();
}

// Remove icon
void DriveIconWindow::removeIcon()
{
    showPicture(busyPicture);
    if (const QString root = readyRoot(); root.isEmpty())
        showDriveMessage();
    else
        removeIconFrom(root);
    showPicture(idlePicture);
    apply(CommandTransition::CommandEnded);
}

// ICON.ICO first: when it is missing, AUTORUN.INF stays.
void DriveIconWindow::removeIconFrom(const QString& root)
{
    const QDir folder(root);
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
    if (!services_.copier.flushFolder(root).ok()) {
        showDriveMessage();
        return;
    }
    showMessage(QStringLiteral(
                    "Operation complete! Remove and reconnect your Pen Drive for apply changes."),
                QStringLiteral("Operation complete"), MessageIcon::Information);
}

// Exit
void DriveIconWindow::exitProgram()
{
    close();
}

void DriveIconWindow::checkNewDrive()
{
    if (readyRoot().isEmpty())
        showDriveMessage();
}

// Escape is Exit.
void DriveIconWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        exitButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DriveIconWindow::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

} // namespace driveicon
