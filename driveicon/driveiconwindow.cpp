#include "driveicon/driveiconwindow.h"

#include "driveicon/autoruninf.h"
#include "driveicon/icoheader.h"
#include "driveicon/iconrules.h"
#include "platform/desktop/windowplacement.h"
#include "platform/dialogs/messagebox.h"
#include "platform/drives/drivelist.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cerrno>

namespace driveicon {

namespace {

using platform::Message;
using platform::MessageIcon;

const QString DriveMessage = QStringLiteral("Drive not ready or removed! Choose another drive.");
const QString DriveTitle = QStringLiteral("I/O Error");

const Message AlreadyRemoved{QStringLiteral("Icon already removed!"), QStringLiteral("File Error"),
                             MessageIcon::Warning};

// Remove found a read-only AUTORUN.INF and the user kept it.
const Message KeptAsItWas{QStringLiteral("Nothing was changed."), QStringLiteral("Setup Icon"),
                          MessageIcon::Information};

Message notWritten(const QString& name, const QString& reason)
{
    return {notWrittenText(name, reason), DriveTitle, MessageIcon::Warning};
}

Message notRead(const QString& name, const QString& reason)
{
    return {notReadText(name, reason), QStringLiteral("File Error"), MessageIcon::Warning};
}

Message notChanged(const QString& name, const QString& reason)
{
    return {notChangedText(name, reason), QStringLiteral("File Error"), MessageIcon::Warning};
}

} // namespace

// The drive's AUTORUN.INF under the name it has, in whatever letter case
// (autorun.inf stays autorun.inf), whatever it is (a folder of that name
// too), read when it is a file penmark can edit.
DriveIconWindow::AutorunOnDrive DriveIconWindow::autorunOn(const QString& root)
{
    AutorunOnDrive autorun;
    const QString wanted = QLatin1String(AutorunFileName);
    const QDir folder(root);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString name = names.contains(wanted) ? wanted : QString();
    for (const QString& listed : names) {
        if (name.isEmpty() && listed.compare(wanted, Qt::CaseInsensitive) == 0)
            name = listed;
    }
    autorun.exists = !name.isEmpty();
    autorun.path = folder.filePath(autorun.exists ? name : wanted);
    if (!autorun.exists)
        return autorun;
    // A real AUTORUN.INF is a few lines: a large one is no file to edit,
    // and it is not read.
    const QFileInfo info(autorun.path);
    if (info.isFile() && info.size() > MaxAutorunSize) {
        autorun.refusal =
            notChanged(name, QStringLiteral("It holds %1 bytes; an AUTORUN.INF may hold %2")
                                 .arg(info.size())
                                 .arg(MaxAutorunSize));
        return autorun;
    }
    const platform::ReadResult read = services_.files.readAll(autorun.path);
    if (!read.ok)
        autorun.refusal = notChanged(name, read.error);
    else
        autorun.bytes = read.bytes;
    // The FAT read-only attribute shows as a file nobody may write.
    autorun.readOnly = !(info.permissions() & QFile::WriteOwner);
    return autorun;
}

bool DriveIconWindow::mayChange(const AutorunOnDrive& autorun)
{
    if (!autorun.exists || !autorun.readOnly)
        return true;
    const QString name = QFileInfo(autorun.path).fileName();
    return services_.messages.show(this, {readOnlyQuestionText(name), QStringLiteral("Setup Icon"),
                                          MessageIcon::Warning, platform::MessageButtons::YesNo})
           == platform::MessageAnswer::Yes;
}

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
    apply(driveList->offersDrive() ? CommandTransition::PenDrive : CommandTransition::NoPenDrive);

    connect(transferButton, &QPushButton::clicked, this, &DriveIconWindow::transferIcon);
    connect(openButton, &QPushButton::clicked, this, &DriveIconWindow::chooseIcon);
    connect(exitButton, &QPushButton::clicked, this, &DriveIconWindow::exitProgram);
    connect(removeButton, &QPushButton::clicked, this, &DriveIconWindow::removeIcon);
    connect(driveList, &platform::DriveList::driveChanged, this, &DriveIconWindow::checkNewDrive);
}

void DriveIconWindow::apply(CommandTransition transition)
{
    commands_ = after(transition, commands_);
    transferButton->setEnabled(commands_.transfer && commands_.penDrive);
    openButton->setEnabled(commands_.open);
    exitButton->setEnabled(commands_.exit);
    removeButton->setEnabled(commands_.remove && commands_.penDrive);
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

// A drive that is there but cannot be written (write-protected, or not
// the user's to write) is named with its reason; one that is gone gets the
// drive message.
void DriveIconWindow::showDriveMessage()
{
    const platform::Drive drive = driveList->current();
    const platform::FileError why = services_.drives.notReady(drive);
    if (why.code == EROFS || why.code == EACCES || why.code == EPERM)
        showMessage(notWritableText(drive.text, why.text), DriveTitle, MessageIcon::Warning);
    else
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
    iconDialog_.setWindowTitle(QStringLiteral("Open ICO file..."));
    iconDialog_.setNameFilter(QStringLiteral("ICO file (*.ico)|*.ico"));
    if (const QString path = iconDialog_.getOpenFileName(this); !path.isEmpty()) {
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
    iconDialog_.selectFile({});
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
    } else if (const AutorunOnDrive autorun = autorunOn(root); autorun.refusal) {
        // Nothing is written before AUTORUN.INF is known to take the entry.
        showMessage(*autorun.refusal);
    } else if (!mayChange(autorun)) {
        // The user keeps the read-only file: nothing changes.
    } else if (const auto failure = writeIcon(root, autorun)) {
        showDriveFailure(*failure);
    } else {
        iconDialog_.selectFile({});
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
std::optional<Message> DriveIconWindow::writeIcon(const QString& root,
                                                  const AutorunOnDrive& autorun)
{
    const QString icon = QLatin1String(IconFileName);
    if (const platform::FileError copied =
            services_.copier.copy(iconPath_, QDir(root).filePath(icon));
        !copied.ok())
        return notWritten(icon, copied.text);
    if (auto failure = writeAutorun(autorun))
        return failure;
    if (const platform::FileError flushed = services_.copier.flushFolder(root); !flushed.ok())
        return notWritten(icon, flushed.text);
    return std::nullopt;
}

// A drive without AUTORUN.INF gets penmark's own; one the drive holds
// already gets its icon entry set and keeps everything else.
std::optional<Message> DriveIconWindow::writeAutorun(const AutorunOnDrive& autorun)
{
    const QByteArray bytes =
        autorun.exists ? withIconEntry(autorun.bytes) : autorunBytes(autorunText_);
    if (autorun.exists && bytes == autorun.bytes)
        return std::nullopt;
    if (const platform::WriteResult written = services_.files.writeAll(autorun.path, bytes);
        !written.ok)
        return notWritten(QFileInfo(autorun.path).fileName(), written.error);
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

// ICON.ICO first: when it is missing, AUTORUN.INF stays as it is. An
// AUTORUN.INF that cannot take the edit is found before anything goes.
std::optional<Message> DriveIconWindow::removeIconFrom(const QString& root)
{
    const QString icon = QDir(root).filePath(QLatin1String(IconFileName));
    if (!services_.files.lastModified(icon).isValid())
        return AlreadyRemoved;
    const AutorunOnDrive autorun = autorunOn(root);
    if (autorun.refusal)
        return autorun.refusal;
    if (hasIconEntry(autorun.bytes) && !mayChange(autorun))
        return KeptAsItWas;
    if (!services_.files.remove(icon))
        return Message{DriveMessage, DriveTitle, MessageIcon::Warning};
    if (auto outcome = removeAutorunEntry(autorun))
        return outcome;
    if (const platform::FileError flushed = services_.copier.flushFolder(root); !flushed.ok())
        return notWritten(QLatin1String(AutorunFileName), flushed.text);
    return std::nullopt;
}

// The icon entry leaves AUTORUN.INF, and the file is given back as it was
// before Set; a file of penmark's own goes once nothing else is left in it.
std::optional<Message> DriveIconWindow::removeAutorunEntry(const AutorunOnDrive& autorun)
{
    if (!autorun.exists || !hasIconEntry(autorun.bytes))
        return AlreadyRemoved;
    const QString name = QFileInfo(autorun.path).fileName();
    const QByteArray edited = withoutIconEntry(autorun.bytes);
    if (!givesBackUsersFile(autorun.bytes) && holdsNothingElse(edited)) {
        if (!services_.files.remove(autorun.path))
            return Message{DriveMessage, DriveTitle, MessageIcon::Warning};
    } else if (const platform::WriteResult written = services_.files.writeAll(autorun.path, edited);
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
    apply(driveList->offersDrive() ? CommandTransition::PenDrive : CommandTransition::NoPenDrive);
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
