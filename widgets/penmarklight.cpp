/*
 * Draws penmark's three-lamp status picture into a transparent pixmap sized for the device pixel
 * ratio, and returns its compiled-in icon. Each lamp is a dark ring, a lens gradient, a halo ring
 * when lit and a highlight. The middle amber lamp is drawn unlit in every case, so only red or
 * green can show.
 */
#include "widgets/penmarklight.h"

#include "widgets/programicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace driveicon {

namespace {

QPixmap blankPixmap(QSize logical, qreal devicePixelRatio)
{
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawLamp(QPainter& p, QPointF centre, qreal radius, QColor colour, bool lit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawEllipse(centre, radius + 2, radius + 2);

    // The gradient's centre sits 0.3 radii up and left and spreads over 1.4 radii, so the lens
    // looks lit from the upper left.
    QRadialGradient lens(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    if (lit) {
        lens.setColorAt(0.0, colour.lighter(170));
        lens.setColorAt(0.5, colour);
        lens.setColorAt(1.0, colour.darker(140));
    } else {
        const QColor off = QColor::fromHsv(colour.hue(), 120, 60);
        lens.setColorAt(0.0, off.lighter(130));
        lens.setColorAt(1.0, off.darker(170));
    }
    p.setBrush(lens);
    p.drawEllipse(centre, radius, radius);

    if (lit) {
        QColor halo = colour;
        halo.setAlpha(70);
        // The lit halo is a stroked ring at radius + 3.5, not a fill. The pen is cleared again
        // afterwards, so the highlight gets no outline.
        p.setPen(QPen(halo, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radius + 3.5, radius + 3.5);
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(255, 255, 255, lit ? 120 : 35));
    p.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.45), radius * 0.35, radius * 0.18);
}

} // namespace

QPixmap trafficLightPicture(Light lit, qreal devicePixelRatio)
{
    const QSize size = TrafficLightSize;
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF housing(4, 2, w - 8, h - 4);
    QLinearGradient body(housing.topLeft(), housing.topRight());
    body.setColorAt(0.0, QColor(70, 74, 58));
    body.setColorAt(0.5, QColor(48, 52, 40));
    body.setColorAt(1.0, QColor(30, 32, 26));
    p.setPen(QPen(QColor(18, 18, 14), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(housing, 7, 7);

    const qreal radius = 9.5;
    const qreal cx = w / 2;
    // On the 100-pixel height the three lamp centres fall at y 22, 50 and 78.
    drawLamp(p, {cx, h * 0.22}, radius, QColor(225, 35, 30), lit == Light::Red);
    drawLamp(p, {cx, h * 0.50}, radius, QColor(240, 170, 20), false);
    drawLamp(p, {cx, h * 0.78}, radius, QColor(35, 200, 80), lit == Light::Green);
    return pixmap;
}

QIcon penmarkIcon()
{
    return platform::programIcon(QStringLiteral("penmark"));
}

} // namespace driveicon
