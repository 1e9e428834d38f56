/*
 * Checks the tray icon wrapper: it creates its QSystemTrayIcon child only when an icon is added,
 * and remove is harmless before add and hides the icon after it. It also checks that each
 * activation reason leads to at most one of the wrapper's three signals, and that popUp shows a
 * given menu and accepts null. The tests reach the inner icon through findChild, so it must be a
 * QObject child of the wrapper.
 */
#include "platform/desktop/qttrayicon.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using platform::QtTrayIcon;

// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

class TestTrayIcon : public QObject {
    Q_OBJECT
private slots:
    void addAndRemove();
    void events_data();
    void events();
    void popUp();
};

void TestTrayIcon::addAndRemove()
{
    QtTrayIcon tray;
    // Nothing is made before the icon is added, so a window shows first.
    QVERIFY(!tray.findChild<QSystemTrayIcon*>());
    QVERIFY(!tray.visible());
    // Calling remove before any add must not crash or create the icon.
    tray.remove(); // harmless before an add
    const QString tip = QStringLiteral("Dravik\u00a9 Songlade v1.7");
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    tray.add(QIcon(picture), tip);
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    QVERIFY(icon);
    QVERIFY(tray.visible());
    QCOMPARE(icon->toolTip(), tip);
    // The window chooses its menu on each right click.
    QCOMPARE(icon->contextMenu(), nullptr);
    tray.remove();
    QVERIFY(!tray.visible());
}

void TestTrayIcon::events_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<int>("leftUp");
    QTest::addColumn<int>("leftDouble");
    QTest::addColumn<int>("rightUp");
    QTest::newRow("click") << QSystemTrayIcon::Trigger << 1 << 0 << 0;
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << 0 << 1 << 0;
    QTest::newRow("context") << QSystemTrayIcon::Context << 0 << 0 << 1;
    // Middle click and Unknown must emit none of the three signals; each row gives the count
    // expected from each spy.
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << 0 << 0 << 0;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << 0 << 0 << 0;
}

void TestTrayIcon::events()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(int, leftUp);
    QFETCH(int, leftDouble);
    QFETCH(int, rightUp);
    QtTrayIcon tray;
    QSignalSpy leftUpSpy(&tray, &QtTrayIcon::leftButtonUp);
    QSignalSpy leftDoubleSpy(&tray, &QtTrayIcon::leftDoubleClick);
    QSignalSpy rightUpSpy(&tray, &QtTrayIcon::rightButtonUp);
    tray.add(QIcon(), QString());
    // Emitting the child's activated signal directly exercises the wrapper's mapping without a
    // real click, and the spies see the result before the comparisons.
    emit tray.findChild<QSystemTrayIcon*>()->activated(reason);
    QCOMPARE(leftUpSpy.size(), leftUp);
    QCOMPARE(leftDoubleSpy.size(), leftDouble);
    QCOMPARE(rightUpSpy.size(), rightUp);
}

void TestTrayIcon::popUp()
{
    QtTrayIcon tray;
    QMenu menu;
    menu.addAction(QStringLiteral("&Restore window"));
    tray.popUp(&menu);
    QVERIFY(menu.isVisible());
    // A null menu must be accepted and simply do nothing.
    tray.popUp(nullptr);
}

QTEST_MAIN(TestTrayIcon)
#include "test_trayicon.moc"
