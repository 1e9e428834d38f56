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
// before each use, and the selected file stays until it is set back.
// Every use starts in the folder of the last file chosen in it, or in the
// user's home folder before any: never wherever the program happens to run.
class FileDialog {
public:
    FileDialog(FileDialogs& dialogs, const HomeFolder& home) : dialogs_{dialogs}, home_{&home} {}
    // Without a home folder the first use starts where the desktop chooses.
    explicit FileDialog(FileDialogs& dialogs) : dialogs_{dialogs} {}

    void setWindowTitle(const QString& title) { title_ = title; }
    // A description and a pattern separated by "|": "TXT file (*.txt)|*.txt".
    void setNameFilter(const QString& filter) { filter_ = filter; }
    // For saving: the extension, without its ".", of a name typed without
    // one; empty for none.
    void setDefaultSuffix(const QString& suffix) { defaultSuffix_ = suffix; }
    // The file the next use presets; empty for none.
    void selectFile(const QString& path) { selectedFile_ = path; }

    // The preset file, or after a use the file chosen in it (empty when
    // the user cancelled).
    [[nodiscard]] const QString& selectedFile() const { return selectedFile_; }
    // The selected file's name without its folder.
    [[nodiscard]] QString selectedFileName() const;
    // The folder the next use starts in.
    [[nodiscard]] QString startFolder() const;

    // Both show the dialog and return the chosen path, empty when the user
    // cancels; selectedFile() then holds the same.
    QString getOpenFileName(QWidget* parent);
    QString getSaveFileName(QWidget* parent);

private:
    [[nodiscard]] FileDialogRequest request() const;
    const QString& chosen(const QString& path);

    FileDialogs& dialogs_;
    const HomeFolder* home_ = nullptr;
    QString title_;
    QString filter_;
    QString defaultSuffix_;
    QString selectedFile_;
    QString lastFolder_;
};

} // namespace platform
