#include "editor/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pictures {

namespace {

QPixmap transportPixmap(Transport kind, const QColor& colour)
{
    constexpr int Side = 18;
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (kind) {
    case Transport::Play: {
        QPainterPath path;
        path.moveTo(5, 3);
        path.lineTo(15, 9);
        path.lineTo(5, 15);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Transport::Pause:
        p.drawRoundedRect(QRectF(4, 3, 3.5, 12), 1, 1);
        p.drawRoundedRect(QRectF(10.5, 3, 3.5, 12), 1, 1);
        break;
    case Transport::Stop:
        p.drawRoundedRect(QRectF(4, 4, 10, 10), 1.5, 1.5);
        break;
    }
    return pixmap;
}

QPixmap programPixmap(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 64.0, side / 64.0);
    p.setPen(QPen(QColor(0x0d, 0x2f, 0x6e), 2));
    p.setBrush(QColor(0x1d, 0x4f, 0xa8));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xd4, 0xff));
    p.drawRect(QRectF(12, 40, 41, 4));
    p.drawRect(QRectF(12, 48, 33, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 30), 7, 5);
    p.drawRect(QRectF(29, 10, 4, 20));
    QPainterPath flag;
    flag.moveTo(32, 10);
    flag.lineTo(44, 15);
    flag.lineTo(44, 20);
    flag.lineTo(32, 15);
    flag.closeSubpath();
    p.drawPath(flag);
    return pixmap;
}

} // namespace

QIcon transportIcon(Transport kind)
{
    QIcon icon;
    icon.addPixmap(transportPixmap(kind, QColor(0x30, 0x30, 0x30)), QIcon::Normal);
    icon.addPixmap(transportPixmap(kind, QColor(0xa8, 0xa8, 0xa8)), QIcon::Disabled);
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 32, 48, 64})
        icon.addPixmap(programPixmap(side));
    return icon;
}

} // namespace pictures
