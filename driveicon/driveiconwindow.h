#pragma once

#include "driveicon/commandstates.h"
#include "platform/dialogs/filedialog.h"
#include "platform/dialogs/messagebox.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class Drives;
class DriveList;
class FileCopier;
class FileSystem;
class HomeFolder;
class MessageBoxes;
} // namespace platform

namespace driveicon {

// What penmark's window needs from the desktop.
struct DriveIconServices {
    platform::FileDialogs& dialogs;
    platform::MessageBoxes& messages;
    platform::FileSystem& files;
    platform::Drives& drives;
    platform::FileCopier& copier;
    const platform::HomeFolder& home; // where the icon dialog starts before any choice
};

// penmark's window: choose an icon file, write it to
// a drive's root folder as ICON.ICO with an AUTORUN.INF naming it, or
// remove both. The status picture shows the red lamp while a command runs.
class DriveIconWindow : public QWidget {
    Q_OBJECT
public:
    explicit DriveIconWindow(const DriveIconServices& services, QWidget* parent = nullptr);

    QPushButton* openButton = nullptr;        // "Open ICO icon file"
    QPushButton* transferButton = nullptr;    // "Transfer to Pen Drive"
    QPushButton* removeButton = nullptr;      // "Remove icon"
    QPushButton* exitButton = nullptr;        // "Exit"; also the Escape key
    platform::DriveList* driveList = nullptr; // the target drive
    QLabel* statusPicture = nullptr;          // the status picture on show
    QLabel* idlePicture = nullptr;            // hidden, the green lamp
    QLabel* busyPicture = nullptr;            // hidden, the red lamp

    [[nodiscard]] const QString& chosenIcon() const { return iconPath_; }
    [[nodiscard]] const QString& autorun() const { return autorunText_; }
    [[nodiscard]] const platform::FileDialog& dialog() const { return iconDialog_; }
    [[nodiscard]] bool showsBusyPicture() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void apply(CommandTransition transition);
    void showPicture(const QLabel* picture);
    void showMessage(const QString& text, const QString& title, platform::MessageIcon icon);
    void showMessage(const platform::Message& message);
    void showDriveMessage();
    // A step on the drive failed: the drive message when the drive has
    // gone meanwhile, else the failure's own message.
    void showDriveFailure(const platform::Message& failure);
    // The chosen drive's root folder, or empty when it is not ready.
    [[nodiscard]] QString readyRoot();
    // Why the file at path is not taken for an icon, if it is not.
    [[nodiscard]] std::optional<platform::Message> iconRefusal(const QString& path);
    // The drive's AUTORUN.INF, looked at before anything on the drive
    // changes.
    struct AutorunOnDrive {
        QString path; // where it is, or where a new one goes
        bool exists = false;
        QByteArray bytes; // its content, when it exists and can be edited
        bool readOnly = false;
        std::optional<platform::Message> refusal; // why it cannot be edited
    };
    [[nodiscard]] AutorunOnDrive autorunOn(const QString& root);
    // A read-only AUTORUN.INF changes only when the user says Yes.
    [[nodiscard]] bool mayChange(const AutorunOnDrive& autorun);
    // The steps of Transfer and Remove on a ready drive; each returns the
    // message of the step that failed, if one did.
    [[nodiscard]] std::optional<platform::Message> writeIcon(const QString& root,
                                                             const AutorunOnDrive& autorun);
    [[nodiscard]] std::optional<platform::Message> writeAutorun(const AutorunOnDrive& autorun);
    [[nodiscard]] std::optional<platform::Message> removeIconFrom(const QString& root);
    [[nodiscard]] std::optional<platform::Message>
    removeAutorunEntry(const AutorunOnDrive& autorun);

    void chooseIcon();
    void transferIcon();
    void exitProgram();
    void removeIcon();
    void checkNewDrive();

    DriveIconServices services_;
    platform::FileDialog iconDialog_; // the open-file dialog
    QString iconPath_;                // full path of the chosen icon file; "" when none
    QString autorunText_;             // the text of AUTORUN.INF
    CommandStates commands_;
    bool centred_ = false;
};

} // namespace driveicon
