#pragma once

#include <QObject>

class MAIN;

// The editor's notification icon, Minimize and Restore.
class TrayControl : public QObject {
    Q_OBJECT
public:
    explicit TrayControl(MAIN& window);

    // Called on every change of the editor window's state.
    void windowStateChanged();

private:
    MAIN& w;
};
