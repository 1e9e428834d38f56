/*
 * Paints the test player's case, button and display with gradients and shapes, and turns mouse
 * events into a drag of the frameless window and into the button's signals. The button's pressed_
 * flag sets both its sunken look and whether a release counts as a click, and swallowRelease_
 * keeps the release that ends a double click from giving a second click.
 */
#include "player/testskin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace player {

void PlayerBody::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The left inset leaves room for the loop, drawn from x 3 to 21 under the case's edge; the
    // right one for the plug, which reaches 9 past the case.
    const QRectF r = QRectF(rect()).adjusted(14.5, 6.5, -10.5, -6.5);

    // The lanyard loop at the left end.
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, r.center().y() - 9, 18, 18));

    // The plug at the right end.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawRect(QRectF(r.right() - 2, r.center().y() - 12, 11, 24));

    // The case: dark blue-grey, lighter along the top edge.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0.0, QColor(0x6a, 0x78, 0x90));
    shade.setColorAt(0.12, QColor(0x3c, 0x48, 0x5c));
    shade.setColorAt(0.85, QColor(0x24, 0x2c, 0x3a));
    shade.setColorAt(1.0, QColor(0x14, 0x18, 0x20));
    p.setPen(QPen(QColor(0x10, 0x12, 0x18), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(r, 22, 22);

    // A thin highlight just inside the edge.
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 20, 20);
}

void PlayerBody::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The window manager moves the window while the button is held.
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

PlayerButton::PlayerButton(QWidget* parent) : QWidget{parent}
{
    setCursor(Qt::PointingHandCursor);
}

void PlayerButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height()) - 4;
    // A centred square 4 pixels under the shorter side: an 80 by 80 button gives 76 pixels at (2,
    // 2).
    const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);

    // A ring around a domed pad, which looks pushed in while held.
    QRadialGradient ring(r.center(), side / 2);
    ring.setColorAt(0.80, QColor(0x20, 0x24, 0x2c));
    ring.setColorAt(1.0, QColor(0x8a, 0x94, 0xa4));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(r);

    const QRectF pad = r.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12);
    // Pressing moves the bright centre from 0.12 of the side above the pad's centre to 0.05 below
    // it.
    QRadialGradient dome(pad.center() - QPointF(0, pressed_ ? -side * 0.05 : side * 0.12),
                         pad.width() * 0.7);
    dome.setColorAt(0.0, QColor(0xf4, 0xf6, 0xf8));
    dome.setColorAt(1.0, pressed_ ? QColor(0x80, 0x88, 0x94) : QColor(0xa8, 0xb0, 0xbc));
    p.setBrush(dome);
    p.drawEllipse(pad);

    // Play and pause side by side: the one button does both.
    const QPointF c = pad.center();
    const qreal u = pad.width() / 12;
    p.setBrush(QColor(0x24, 0x2c, 0x3a));
    QPainterPath play;
    play.moveTo(c + QPointF(-3.6 * u, -2.2 * u));
    play.lineTo(c + QPointF(-0.4 * u, 0));
    play.lineTo(c + QPointF(-3.6 * u, 2.2 * u));
    play.closeSubpath();
    p.drawPath(play);
    p.drawRect(QRectF(c + QPointF(0.9 * u, -2.2 * u), QSizeF(1.0 * u, 4.4 * u)));
    p.drawRect(QRectF(c + QPointF(2.6 * u, -2.2 * u), QSizeF(1.0 * u, 4.4 * u)));
}

void PlayerButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void PlayerButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    // A release counts only after a press seen here and only inside the button, so letting go
    // outside cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PlayerButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click arrives here instead of in mousePressEvent; its release
    // is swallowed, so the pair gives one clicked() and then doubleClicked().
    pressed_ = true;
    swallowRelease_ = true;
    update();
    emit doubleClicked();
}

void PlayerDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x0c, 0x10, 0x16), 1));
    p.setBrush(QColor::fromRgb(Colour));
    p.drawRoundedRect(r, 5, 5);
    // The sunk edge: a shadow along the top and left.
    p.setPen(QPen(QColor(0, 0, 0, 40), 2));
    p.drawLine(r.topLeft() + QPointF(4, 1.5), r.topRight() + QPointF(-4, 1.5));
    p.drawLine(r.topLeft() + QPointF(1.5, 4), r.bottomLeft() + QPointF(1.5, -4));
}

} // namespace player
