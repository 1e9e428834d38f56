#pragma once

#include <QString>

class QWidget;

namespace platform {

// One use of an open or save dialog. The filter is written as a
// description and a pattern separated by "|": "TXT file (*.txt)|*.txt".
struct FileDialogRequest {
    QString title;
    QString filter;
    QString fileName; // preset name, may be empty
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
class CommonDialog {
public:
    explicit CommonDialog(FileDialogs& dialogs) : dialogs_{dialogs} {}

    QString DialogTitle;
    QString Filter;
    QString FileName;

    // The chosen file's name without its folder.
    [[nodiscard]] QString FileTitle() const;

    // Both return true when a path was chosen; FileName then holds it.
    bool ShowOpen(QWidget* parent);
    bool ShowSave(QWidget* parent);

private:
    FileDialogs& dialogs_;
};

} // namespace platform
