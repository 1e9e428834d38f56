#include "platform/dialogs/qtmessageboxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A question with Yes and No has no escape answer: only a click on one of
// its buttons (or its access key, or Enter on the focused button) answers
// it. Qt would take Escape and the window's close box as No, and No to "save
// your work?" throws the work away.
class QuestionBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// The platform puts the program's name in place of an empty title; a
// message with no title in the chosen language must show none.
QString shownTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

} // namespace

MessageAnswer QtMessageBoxes::show(QWidget* parent, const Message& message)
{
    if (beforeShowing)
        beforeShowing();
    const QString text =
        QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (message.buttons == MessageButtons::Ok) {
        QMessageBox box(toQt(message.icon), shownTitle(message.title), text, QMessageBox::Ok,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return MessageAnswer::Ok;
    }
    QuestionBox box(toQt(message.icon), shownTitle(message.title), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Without a close box the window manager offers no way out but the
    // two answers.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                       & ~Qt::WindowCloseButtonHint);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageAnswer::Yes
                                                               : MessageAnswer::No;
}

} // namespace platform
