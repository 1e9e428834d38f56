#pragma once

#include "platform/desktop/trayicon.h"

#include <QSystemTrayIcon>

namespace platform {

// The notification-area icon over QSystemTrayIcon. Clicks arrive as the
// three TrayIcon signals; the icon carries no context menu of its own,
// because the editor decides on each right click which menu, if any, to
// pop up.
class QtTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);

    [[nodiscard]] bool available() const override;
    void add(const QIcon& icon, const QString& tip) override;
    void remove() override;
    [[nodiscard]] bool visible() const override;
    // Returns at once; the chosen item triggers its action later.
    void popUp(QMenu* menu) override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon* icon_ = nullptr;
};

} // namespace platform
