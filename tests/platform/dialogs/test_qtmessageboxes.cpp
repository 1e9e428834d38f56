// The desktop message boxes: what a user can do to a shown box, and what
// answer comes back.
#include "platform/dialogs/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using platform::Message;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// Shows the message and, while it is up, does to it what the user does.
MessageAnswer showAndDo(const Message& message, const std::function<void(QMessageBox*)>& user)
{
    QTimer::singleShot(0, [user] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        user(box);
        // Whatever the user did, the test must not hang on an open box.
        if (box->isVisible())
            box->done(-1);
    });
    platform::QtMessageBoxes boxes;
    return boxes.show(nullptr, message);
}

Message question(const QString& title = QStringLiteral("File not saved"))
{
    return {QStringLiteral("The file LRC is not saved. You will save your work in a file?"), title,
            MessageIcon::None, MessageButtons::YesNo};
}

} // namespace

class TestQtMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void questionHasNoEscape_data();
    void questionHasNoEscape();
    void answers_data();
    void answers();
    void emptyTitleShowsEmpty_data();
    void emptyTitleShowsEmpty();
};

// Escape and the close box leave a question open; a box with one OK button
// goes with Escape as it does with OK.
void TestQtMessageBoxes::questionHasNoEscape_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<bool>("stillShown");
    QTest::newRow("Yes/No") << MessageButtons::YesNo << true;
    QTest::newRow("OK") << MessageButtons::Ok << false;
}

void TestQtMessageBoxes::questionHasNoEscape()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(bool, stillShown);
    Message message = question();
    message.buttons = buttons;
    bool shownAfterEscape = false;
    bool shownAfterClose = false;
    bool closeBox = true;
    showAndDo(message, [&](QMessageBox* box) {
        closeBox = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QTest::keyClick(box, Qt::Key_Escape);
        shownAfterEscape = box->isVisible();
        box->close(); // what the window manager's close box asks for
        shownAfterClose = box->isVisible();
    });
    QCOMPARE(shownAfterEscape, stillShown);
    if (stillShown) {
        QVERIFY(shownAfterClose);
        QVERIFY(!closeBox);
    }
}

void TestQtMessageBoxes::answers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("press"); // QMessageBox::StandardButton
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Yes") << MessageButtons::YesNo << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("No") << MessageButtons::YesNo << int(QMessageBox::No) << MessageAnswer::No;
    QTest::newRow("OK") << MessageButtons::Ok << int(QMessageBox::Ok) << MessageAnswer::Ok;
}

void TestQtMessageBoxes::answers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);
    Message message = question();
    message.buttons = buttons;
    const MessageAnswer got = showAndDo(message, [&](QMessageBox* box) {
        // Escape first: it must not count as an answer.
        if (buttons == MessageButtons::YesNo)
            QTest::keyClick(box, Qt::Key_Escape);
        QTest::mouseClick(box->button(QMessageBox::StandardButton(press)), Qt::LeftButton);
    });
    QCOMPARE(got, answer);
}

// With no language chosen a message comes with an empty title, and the
// desktop must not fill in the program's name.
void TestQtMessageBoxes::emptyTitleShowsEmpty_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << " ";
    QTest::newRow("a title") << "Quit"
                             << "Quit";
}

void TestQtMessageBoxes::emptyTitleShowsEmpty()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QCoreApplication::setApplicationName(QStringLiteral("lyredit"));
    for (const MessageButtons buttons : {MessageButtons::Ok, MessageButtons::YesNo}) {
        Message message = question(title);
        message.buttons = buttons;
        QString windowTitle;
        showAndDo(message, [&](QMessageBox* box) { windowTitle = box->windowTitle(); });
        QCOMPARE(windowTitle, shown);
    }
}

QTEST_MAIN(TestQtMessageBoxes)
#include "test_qtmessageboxes.moc"
