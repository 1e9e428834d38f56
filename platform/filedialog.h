#pragma once

#include <QString>

class QWidget;

namespace platform {

class HomeFolder;

// One use of an open or save dialog. The filter is written as a
// description and a pattern separated by "|": "TXT file (*.txt)|*.txt".
struct FileDialogRequest {
    QString title;
    QString filter;
    QString fileName;      // preset name, may be empty
    QString folder;        // where the dialog starts; empty: the desktop chooses
    QString defaultSuffix; // added by a save dialog to a typed name without any "."
};

// Shows modal file dialogs; returns the chosen path, or an empty path when
// the user cancels. A test double scripts the answers.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The file dialog a window keeps between uses: title and filter are set
// before each use, and the chosen file name stays until it is set back.
// Every use starts in the folder of the last file chosen in it, or in the
// user's home folder before any: never wherever the program happens to run.
class CommonDialog {
public:
    CommonDialog(FileDialogs& dialogs, const HomeFolder& home) : dialogs_{dialogs}, home_{&home} {}
    // Without a home folder the first use starts where the desktop chooses.
    explicit CommonDialog(FileDialogs& dialogs) : dialogs_{dialogs} {}

    QString DialogTitle;
    QString Filter;
    QString FileName;
    QString DefaultExt; // for saving: the extension, without its ".", of a name typed without one

    // The chosen file's name without its folder.
    [[nodiscard]] QString FileTitle() const;
    // The folder the next use starts in.
    [[nodiscard]] QString startFolder() const;

    // Both return true when a path was chosen; FileName then holds it.
    bool ShowOpen(QWidget* parent);
    bool ShowSave(QWidget* parent);

private:
    [[nodiscard]] FileDialogRequest request() const;
    void chosen(const QString& path);

    FileDialogs& dialogs_;
    const HomeFolder* home_ = nullptr;
    QString lastFolder_;
};

} // namespace platform
