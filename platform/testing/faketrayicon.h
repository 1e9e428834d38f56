#pragma once

#include "platform/desktop/trayicon.h"

#include <QIcon>
#include <QList>
#include <QPointer>

namespace platform::testing {

// A notification icon without a desktop: records what the window asks of
// it, and lets a test click it.
class FakeTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;

    [[nodiscard]] bool available() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }

    void add(const QIcon& icon, const QString& tip) override;
    void remove() override;
    [[nodiscard]] bool visible() const override { return visible_; }
    void popUp(QMenu* menu) override;

    // The icon's three mouse events, as a person would cause them.
    void clickLeft() { emit leftButtonUp(); }
    void doubleClickLeft() { emit leftDoubleClick(); }
    void clickRight() { emit rightButtonUp(); }

    QIcon icon;
    QString tip;
    int added = 0;
    int removed = 0;
    QList<QPointer<QMenu>> poppedUp; // every menu popped up, oldest first

private:
    bool available_ = true;
    bool visible_ = false;
};

} // namespace platform::testing
