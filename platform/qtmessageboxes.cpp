/*
 * Shows a program message in a modal Qt box, mapping its icon and buttons to Qt's and the answer
 * back. Only YesNo messages ask a question.
 */
#include "platform/qtmessageboxes.h"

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

} // namespace

MessageAnswer QtMessageBoxes::show(QWidget* parent, const Message& message)
{
    const bool question = message.buttons == MessageButtons::YesNo;
    // Windows line endings become single newlines, so no stray carriage return is shown.
    QMessageBox box(toQt(message.icon), message.title,
                    QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Plain text shows markup-like characters literally.
    box.setTextFormat(Qt::PlainText);
    if (question)
        box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    // An OK box reports Ok however it was closed.
    if (!question)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace platform
