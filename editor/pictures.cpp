/*
 * Draws the transport button symbols (play, pause and stop) in code as small transparent pixmaps
 * and wraps each one in a QIcon, with one colour for the normal state and another for the disabled
 * state. The program icon is handed to the platform helper under a fixed name.
 */
#include "editor/pictures.h"

#include "widgets/programicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pictures {

namespace {

QPixmap transportPixmap(Transport kind, const QColor& colour)
{
    // An 18-pixel square; every coordinate below is measured inside it.
    constexpr int Side = 18;
    QPixmap pixmap(Side, Side);
    // A transparent background, so that only the filled shape shows on the button.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (kind) {
    case Transport::Play: {
        QPainterPath path;
        // A right-pointing triangle with its tip at (15, 9), half way down the 18-pixel side, and
        // its base from y 3 to y 15.
        path.moveTo(5, 3);
        path.lineTo(15, 9);
        path.lineTo(5, 15);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Transport::Pause:
        // Two bars, each 3.5 wide, starting at x 4 and x 10.5, with a gap of 3 between them.
        p.drawRoundedRect(QRectF(4, 3, 3.5, 12), 1, 1);
        p.drawRoundedRect(QRectF(10.5, 3, 3.5, 12), 1, 1);
        break;
    case Transport::Stop:
        // A 10 by 10 square starting at 4, which leaves 4 pixels free on every side.
        p.drawRoundedRect(QRectF(4, 4, 10, 10), 1.5, 1.5);
        break;
    }
    return pixmap;
}

} // namespace

QIcon transportIcon(Transport kind)
{
    QIcon icon;
    // The Disabled pixmap lets the button show a lighter symbol on its own while it is switched
    // off.
    icon.addPixmap(transportPixmap(kind, QColor(0x30, 0x30, 0x30)), QIcon::Normal);
    icon.addPixmap(transportPixmap(kind, QColor(0xa8, 0xa8, 0xa8)), QIcon::Disabled);
    return icon;
}

QIcon programIcon()
{
    return platform::programIcon(QStringLiteral("lyredit"));
}

} // namespace pictures
