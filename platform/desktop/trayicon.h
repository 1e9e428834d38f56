#pragma once

#include <QObject>
#include <QPoint>

class QIcon;
class QMenu;

namespace platform {

// The editor's icon in the desktop's notification area. It reports the
// three mouse events the editor acts on; every other event is dropped.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayIcon() override = default;

    // Whether the desktop has a notification area at all.
    [[nodiscard]] virtual bool available() const = 0;
    virtual void add(const QIcon& icon, const QString& tip) = 0;
    virtual void remove() = 0;
    [[nodiscard]] virtual bool visible() const = 0;
    // Pops a menu up at the mouse position.
    virtual void popUp(QMenu* menu) = 0;

signals:
    void leftButtonUp();
    void leftDoubleClick();
    void rightButtonUp();
};

} // namespace platform
