#include "localisation/langwindow.h"
#include "platform/testing/fakes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using localisation::LangWindow;
using platform::Message;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::testing::MemorySettingsStore;
using platform::testing::RecordingMessageBoxes;

namespace {

const QString App = QStringLiteral("Songlade");
const QString Section = QStringLiteral("Settings");
const QString Lang = QStringLiteral("Lang");

Message reload(const QString& language)
{
    return {QStringLiteral("Reload program for apply this language: ") + language,
            QStringLiteral("Change Language"), MessageIcon::Information, MessageButtons::Ok};
}

} // namespace

class TestLangWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void looks();
    void ownerDisabledWhileOpen();
    void chooseWithMouse();
    void chooseItalianTwice();
    void settingsFileRefused();
    void chooseEnglish_data();
    void chooseEnglish();
    void chooseWithKeyboard();
    void typingStoresNothing();
    void okEnablesOwnerAndCloses();
    void closingOtherwiseEnablesOwner();
    void takesFocus();
    void focusBackAfterMessage();
    void keyboard_data();
    void keyboard();
    void wideEnoughForTitle();

private:
    // Picks an item from the open list with the mouse.
    void clickItem(int row);
    void closeAndFlush();

    std::unique_ptr<QWidget> owner;
    MemorySettingsStore settings;
    RecordingMessageBoxes messages;
    QPointer<LangWindow> lang;
    int closedCount = 0; // how often the window told its owner it closed
};

void TestLangWindow::init()
{
    owner = std::make_unique<QWidget>();
    owner->show();
    settings = {};
    messages.shown.clear();
    closedCount = 0;
    // The owner steps aside as the editor does, and comes back when told.
    owner->setEnabled(false);
    lang = localisation::openLanguageWindow(owner.get(), settings, messages, [this] {
        ++closedCount;
        owner->setEnabled(true);
        owner->activateWindow();
    });
    QVERIFY(lang);
}

void TestLangWindow::cleanup()
{
    owner.reset(); // takes the language window with it
    QVERIFY(!lang);
}

void TestLangWindow::clickItem(int row)
{
    lang->languageList->showPopup();
    QAbstractItemView* view = lang->languageList->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void TestLangWindow::closeAndFlush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLangWindow::looks()
{
    QCOMPARE(lang->objectName(), "lang");
    QCOMPARE(lang->windowTitle(), "Change Language");
    QVERIFY(lang->isVisible());
    QCOMPARE(lang->parentWidget(), owner.get());
    const Qt::WindowFlags flags = lang->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // no task-bar entry
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(lang->minimumSize(), lang->maximumSize()); // fixed size

    QCOMPARE(lang->languageList->objectName(), "languageList");
    QCOMPARE(lang->languageList->count(), 2);
    QCOMPARE(lang->languageList->itemText(0), "English");
    QCOMPARE(lang->languageList->itemText(1), "Italian");
    QCOMPARE(lang->languageList->currentText(), "Language");
    QVERIFY(lang->languageList->geometry().top() < lang->okButton->geometry().top());
    QCOMPARE(lang->okButton->objectName(), "okButton");
    QCOMPARE(lang->okButton->text(), "OK");
}

void TestLangWindow::ownerDisabledWhileOpen()
{
    QVERIFY(!owner->isEnabled());
    QVERIFY(lang->isEnabled());
    QVERIFY(lang->languageList->isEnabled());
    QVERIFY(lang->okButton->isEnabled());
}

void TestLangWindow::chooseWithMouse()
{
    // The setting is stored before the message comes up.
    QString storedWhileShown;
    messages.onShow([&](const Message&) { storedWhileShown = settings.get(App, Section, Lang); });
    clickItem(1);
    QCOMPARE(storedWhileShown, "Italian");
    QCOMPARE(messages.shown, QList<Message>{reload(QStringLiteral("Italian"))});

    clickItem(0);
    QVERIFY(!settings.contains(App, Section, Lang));
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.last(), reload(QStringLiteral("English")));
}

void TestLangWindow::chooseItalianTwice()
{
    clickItem(1);
    clickItem(1);
    QCOMPARE(settings.get(App, Section, Lang), "Italian");
    QCOMPARE(settings.values.size(), 1);
    QCOMPARE(messages.shown, (QList<Message>{reload(QStringLiteral("Italian")),
                                             reload(QStringLiteral("Italian"))}));
}

// The settings file is refused (too large, not a regular file): the choice
// is not kept, and the message says so rather than asking for a reload.
void TestLangWindow::settingsFileRefused()
{
    settings.refusing = true;
    clickItem(1);
    QCOMPARE(settings.values.size(), 0);
    QCOMPARE(messages.shown,
             (QList<Message>{{QStringLiteral("The settings file could not be saved: the language "
                                             "stays as it was. Italian"),
                              QStringLiteral("Change Language"), MessageIcon::Warning,
                              MessageButtons::Ok}}));
}

void TestLangWindow::chooseEnglish_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("Lang stored") << true;
    QTest::newRow("no Lang") << false;
}

void TestLangWindow::chooseEnglish()
{
    QFETCH(bool, stored);
    if (stored)
        settings.save(App, Section, Lang, QStringLiteral("italian"));
    clickItem(0);
    QVERIFY(settings.values.isEmpty());
    QCOMPARE(messages.shown,
             stored ? QList<Message>{reload(QStringLiteral("English"))} : QList<Message>{});
}

// The arrow keys move the selection through the list, each move a choice.
void TestLangWindow::chooseWithKeyboard()
{
    settings.save(App, Section, Lang, QStringLiteral("Italian"));
    lang->languageList->setFocus();
    QTest::keyClick(lang->languageList, Qt::Key_Down); // English
    QVERIFY(!settings.contains(App, Section, Lang));
    QTest::keyClick(lang->languageList, Qt::Key_Down); // Italian
    QCOMPARE(settings.get(App, Section, Lang), "Italian");
    QTest::keyClick(lang->languageList, Qt::Key_Down); // stays on Italian: no choice
    QTest::keyClick(lang->languageList, Qt::Key_Up);   // English
    QVERIFY(!settings.contains(App, Section, Lang));
    QCOMPARE(messages.shown,
             (QList<Message>{reload(QStringLiteral("English")), reload(QStringLiteral("Italian")),
                             reload(QStringLiteral("English"))}));
}

void TestLangWindow::typingStoresNothing()
{
    lang->languageList->setFocus();
    lang->languageList->clearEditText();
    QTest::keyClicks(lang->languageList, QStringLiteral("Italian"));
    QTest::keyClick(lang->languageList, Qt::Key_Return);
    QTest::keyClick(lang->languageList->lineEdit(), Qt::Key_Enter);
    QCOMPARE(lang->languageList->currentText(), "Italian");
    QCOMPARE(lang->languageList->count(), 2);
    QVERIFY(settings.values.isEmpty());
    QVERIFY(messages.shown.isEmpty());
}

void TestLangWindow::okEnablesOwnerAndCloses()
{
    settings.save(App, Section, Lang, QStringLiteral("Italian"));
    QTest::mouseClick(lang->okButton, Qt::LeftButton);
    QVERIFY(owner->isEnabled());
    QCOMPARE(closedCount, 1);
    QVERIFY(!lang->isVisible());
    closeAndFlush();
    QVERIFY(!lang);
    QCOMPARE(settings.get(App, Section, Lang), "Italian");
    QVERIFY(messages.shown.isEmpty());
}

// Without a close box the window manager's close key can still close it;
// the editor must not stay disabled then.
void TestLangWindow::closingOtherwiseEnablesOwner()
{
    QVERIFY(lang->close());
    QVERIFY(owner->isEnabled());
    QCOMPARE(closedCount, 1);
    closeAndFlush();
    QVERIFY(!lang);
}

// Keys go to the new window, not to the editor it has disabled.
void TestLangWindow::takesFocus()
{
    QVERIFY(QTest::qWaitForWindowActive(lang));
    QVERIFY(lang->languageList->hasFocus());
}

// The desktop gives the focus to some other window when a message closes
// (often the disabled editor); the language window takes it back.
void TestLangWindow::focusBackAfterMessage()
{
    QVERIFY(QTest::qWaitForWindowActive(lang));
    QWidget elsewhere;
    messages.onShow([&elsewhere](const Message&) {
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    });
    QTest::keyClick(lang->languageList, Qt::Key_Down); // English
    QTest::keyClick(lang->languageList, Qt::Key_Down); // Italian: a message
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(lang));
    QVERIFY(lang->languageList->hasFocus());
}

void TestLangWindow::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return};
    QTest::newRow("Tab, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space};
    QTest::newRow("Escape") << QList<int>{Qt::Key_Escape};
}

// Closing by keys ends as OK does: the editor is enabled and active again.
void TestLangWindow::keyboard()
{
    QFETCH(QList<int>, keys);
    QVERIFY(QTest::qWaitForWindowActive(lang));
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!lang || !lang->isVisible());
    QVERIFY(owner->isEnabled());
    QCOMPARE(closedCount, 1);
    QVERIFY(QTest::qWaitForWindowActive(owner.get()));
    QVERIFY(settings.values.isEmpty());
}

// The window manager shows the whole title "Change Language" beside the
// window's icon and buttons, not "Chan…age".
void TestLangWindow::wideEnoughForTitle()
{
    QFont bold = lang->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVERIFY2(lang->width() >= metrics.horizontalAdvance(lang->windowTitle()) + 6 * metrics.height(),
             qPrintable(QString::number(lang->width())));
}

QTEST_MAIN(TestLangWindow)
#include "test_langwindow.moc"
