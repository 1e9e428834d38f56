#pragma once

#include "driveicon/set_icon_controls.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"

#include <QWidget>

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
struct SetIconServices {
    platform::FileDialogs& dialogs;
    platform::MessageBoxes& messages;
    platform::FileSystem& files;
    platform::Drives& drives;
    platform::FileCopier& copier;
    const platform::HomeFolder& home; // where the icon dialog starts before any choice
};

// penmark's window `SET_ICON`: choose an icon file, write it to a drive's
// root folder as ICON.ICO with an AUTORUN.INF naming it, or remove both.
// The status picture shows the red lamp while a command runs.
class SET_ICON : public QWidget {
    Q_OBJECT
public:
    explicit SET_ICON(const SetIconServices& services, QWidget* parent = nullptr);

    QPushButton* Command2 = nullptr;         // Open ICO icon file
    QPushButton* Command1 = nullptr;         // Transfer to Pen Drive
    QPushButton* Command4 = nullptr;         // Remove icon
    QPushButton* Command3 = nullptr;         // Exit; also the Escape key
    platform::DriveList* PenDrive = nullptr; // the target drive
    QLabel* Image3 = nullptr;                // the status picture on show
    QLabel* Image1 = nullptr;                // hidden: the idle picture (green lamp)
    QLabel* Image2 = nullptr;                // hidden: the busy picture (red lamp)

    [[nodiscard]] const QString& chosenIcon() const { return Label1; }
    [[nodiscard]] const QString& autorun() const { return Text1; }
    [[nodiscard]] const platform::CommonDialog& dialog() const { return Dialogo; }
    [[nodiscard]] bool showsBusyPicture() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void apply(SetIconTransition transition);
    void showPicture(const QLabel* picture);
    void showMessage(const QString& text, const QString& title, platform::MessageIcon icon);
    void showDriveMessage();
    // The chosen drive's root folder, or empty when it is not ready.
    [[nodiscard]] QString readyRoot();
    [[nodiscard]] bool writeIcon(const QString& root);
    void removeIcon(const QString& root);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void PenDrive_Change();

    SetIconServices services_;
    platform::CommonDialog Dialogo; // the open-file dialog
    QString Label1;                 // full path of the chosen icon file; "" when none
    QString Text1;                  // the text of AUTORUN.INF
    SetIconControls controls_;
    bool centred_ = false;
};

} // namespace driveicon
