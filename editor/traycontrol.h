#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace localisation {
enum class MessageText;
}

class QAction;
class QMenu;
class QWidget;
struct EditorServices;
namespace editor {
struct EditorState;
}

// The editor's notification icon, Minimize and Restore. Minimising the
// editor takes it off the screen and out of the task bar; the icon brings
// it back (left click or double click) and opens the Restore menu or the
// File menu (right click). A disabled editor ignores the icon.
class TrayControl : public QObject {
    Q_OBJECT
public:
    struct Menus {
        QMenu* file = nullptr;    // fileMenu
        QMenu* restore = nullptr; // restoreMenu
        QAction* minimizeAction =
            nullptr; // the File menu's Minimize, whose caption follows the window
        QAction* restoreAction = nullptr; // the Restore menu's only item
    };

    TrayControl(QWidget& window, const editor::EditorState& state, const EditorServices& services,
                Menus menus);

    // Puts the icon in the notification area, with the window's icon and
    // the tip "Dravik© Songlade v1.7". Called once the window is shown.
    void addIcon();
    // Takes the icon away again while the editor closes.
    void removeIcon();

    // Minimize (minimizeButton and minimizeAction): takes a shown editor off the
    // screen, brings back one that is off it.
    void Minimize();
    // Back to the normal state, in front and shown (restoreAction, the icon).
    void Restore();
    // Off the screen for a window that takes the editor's place (the test
    // player, the transfer): like Minimize, but minimizeAction keeps its caption.
    void leaveScreen();

    // Whether the editor is on the screen: shown and not minimised.
    [[nodiscard]] bool onScreen() const;

    // Called on every change of the editor window's state.
    void windowStateChanged();

private:
    void iconLeftButton();
    void iconRightButton();
    void setMinWinCaption(localisation::MessageText caption);

    QWidget& w;
    const editor::EditorState& state_;
    const EditorServices& services_;
    Menus menus_;
    // Since the last Restore: a minimise the window manager carries out
    // right after it was asked for before that Restore.
    QElapsedTimer sinceRestore_;
};
