#include "driveicon/driveiconwindow.h"

#include "driveicon/autoruninf.h"
#include "driveicon/icoheader.h"
#include "driveicon/iconrules.h"
#include "platform/drivelist.h"
#include "platform/filecase.h"
#include "platform/filecopy.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace driveicon {

namespace {

using platform::Message;
using platform::MessageIcon;

const QString DriveMessage = QStringLiteral("Drive not ready or removed! Choose another drive.");
const QString DriveTitle = QStringLiteral("I/O Error");

const Message AlreadyRemoved{QStringLiteral("Icon already removed!"), QStringLiteral("File Error"),
                             MessageIcon::Warning};

Message notWritten(const QString& name, const QString& reason)
{
    return {notWrittenText(name, reason), DriveTitle, MessageIcon::Warning};
}

Message notRead(const QString& name, const QString& reason)
{
    return {notReadText(name, reason), QStringLiteral("File Error"), MessageIcon::Warning};
}

// The drive's AUTORUN.INF under the name it has, in whatever letter case
// (autorun.inf stays autorun.inf), or empty when it has none.
QString autorunOn(const QString& root)
{
    return platform::findFileAsListed(QDir(root).filePath(QLatin1String(AutorunFileName)));
}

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

void DriveIconWindow::showMessage(const Message& message)
{
    services_.messages.show(this, message);
}

void DriveIconWindow::showDriveMessage()
{
    showMessage(DriveMessage, DriveTitle, MessageIcon::Warning);
}

void DriveIconWindow::showDriveFailure(const Message& failure)
{
    if (readyRoot().isEmpty())
        showDriveMessage();
    else
        showMessage(failure);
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
        } else if (const auto refusal = iconRefusal(path)) {
            showMessage(*refusal);
        } else {
            apply(CommandTransition::IconChosen);
            iconPath_ = path;
        }
    }
    iconDialog_.FileName.clear();
    showPicture(idlePicture);
}

// A file named .ico may still be a text or a picture of another kind.
std::optional<Message> DriveIconWindow::iconRefusal(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const platform::ReadResult read = services_.files.readAll(path);
    if (!read.ok)
        return notRead(name, read.error);
    if (const IcoCheck check = checkIcoHeader(read.bytes); !check.ok())
        return Message{notAnIconText(name, check), QStringLiteral("Format unsupported"),
                       MessageIcon::Error};
    return std::nullopt;
}

// Transfer to Pen Drive
void DriveIconWindow::transferIcon()
{
    showPicture(busyPicture);
    if (iconPath_.isEmpty()) {
        showMessage(QStringLiteral("Choose another icon and try again!"),
                    QStringLiteral("Setup Icon"), MessageIcon::Information);
    } else if (const QString root = readyRoot(); root.isEmpty()) {
        showDriveMessage();
    } else if (const auto refusal = iconRefusal(iconPath_)) {
        // The file changed since it was chosen: nothing goes to the drive.
        showMessage(*refusal);
    } else if (const auto failure = writeIcon(root)) {
        showDriveFailure(*failure);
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
std::optional<Message> DriveIconWindow::writeIcon(const QString& root)
{
    const QString icon = QLatin1String(IconFileName);
    if (const platform::FileError copied =
            services_.copier.copy(iconPath_, QDir(root).filePath(icon));
        !copied.ok())
        return notWritten(icon, copied.text);
    if (auto failure = writeAutorun(root))
        return failure;
    if (const platform::FileError flushed = services_.copier.flushFolder(root); !flushed.ok())
        return notWritten(icon, flushed.text);
    return std::nullopt;
}

// A drive without AUTORUN.INF gets penmark's own; one the drive holds
// already gets its icon entry set and keeps everything else.
std::optional<Message> DriveIconWindow::writeAutorun(const QString& root)
{
    QString path = autorunOn(root);
    QByteArray bytes;
    if (path.isEmpty()) {
        path = QDir(root).filePath(QLatin1String(AutorunFileName));
        bytes = autorunBytes(autorunText_);
    } else {
        const platform::ReadResult read = services_.files.readAll(path);
        if (!read.ok)
            return notRead(QFileInfo(path).fileName(), read.error);
        bytes = withIconEntry(read.bytes);
        if (bytes == read.bytes)
            return std::nullopt;
    }
    if (const platform::WriteResult written = services_.files.writeAll(path, bytes); !written.ok)
        return notWritten(QFileInfo(path).fileName(), written.error);
    return std::nullopt;
}

// Remove icon
void DriveIconWindow::removeIcon()
{
    showPicture(busyPicture);
    if (const QString root = readyRoot(); root.isEmpty()) {
        showDriveMessage();
    } else if (const auto outcome = removeIconFrom(root)) {
        if (*outcome == AlreadyRemoved)
            showMessage(*outcome);
        else
            showDriveFailure(*outcome);
    } else {
        showMessage(
            QStringLiteral(
                "Operation complete! Remove and reconnect your Pen Drive for apply changes."),
            QStringLiteral("Operation complete"), MessageIcon::Information);
    }
    showPicture(idlePicture);
    apply(CommandTransition::CommandEnded);
}

// ICON.ICO first: when it is missing, AUTORUN.INF stays as it is.
std::optional<Message> DriveIconWindow::removeIconFrom(const QString& root)
{
    const QString icon = QDir(root).filePath(QLatin1String(IconFileName));
    if (!services_.files.lastModified(icon).isValid())
        return AlreadyRemoved;
    if (!services_.files.remove(icon))
        return Message{DriveMessage, DriveTitle, MessageIcon::Warning};
    if (auto outcome = removeAutorunEntry(root))
        return outcome;
    if (const platform::FileError flushed = services_.copier.flushFolder(root); !flushed.ok())
        return notWritten(QLatin1String(AutorunFileName), flushed.text);
    return std::nullopt;
}

// The icon entry leaves AUTORUN.INF; the file goes only when nothing else
// is left in it.
std::optional<Message> DriveIconWindow::removeAutorunEntry(const QString& root)
{
    const QString path = autorunOn(root);
    if (path.isEmpty())
        return AlreadyRemoved;
    const QString name = QFileInfo(path).fileName();
    const platform::ReadResult read = services_.files.readAll(path);
    if (!read.ok)
        return notRead(name, read.error);
    if (!hasIconEntry(read.bytes))
        return AlreadyRemoved;
    const QByteArray edited = withoutIconEntry(read.bytes);
    if (holdsNothingElse(edited)) {
        if (!services_.files.remove(path))
            return Message{DriveMessage, DriveTitle, MessageIcon::Warning};
    } else if (const platform::WriteResult written = services_.files.writeAll(path, edited);
               !written.ok) {
        return notWritten(name, written.error);
    }
    return std::nullopt;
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
