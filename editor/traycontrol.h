#pragma once

#include <QObject>

class MAIN;

// The editor's notification icon, Minimize and Restore. Minimising the
// editor hides it; the icon brings it back (left click or double click) and
// opens the Restore menu or the File menu (right click). A disabled editor
// ignores the icon.
class TrayControl : public QObject {
    Q_OBJECT
public:
    explicit TrayControl(MAIN& window);

    // Puts the icon in the notification area, with the window's icon and
    // the tip "Dravik© Songlade v1.7". Called once the window is shown.
    void addIcon();
    // Takes the icon away again while the editor closes.
    void removeIcon();

    // Minimize (Command11 and min_win): minimises a shown editor, restores
    // a minimised one.
    void Minimize();
    // Back to the normal state, in front and shown (restwin, the icon).
    void Restore();

    // Called on every change of the editor window's state.
    void windowStateChanged();

private:
    void iconLeftButton();
    void iconRightButton();
    void setMinWinCaption(const QString& english, const QString& italian);

    MAIN& w;
};
