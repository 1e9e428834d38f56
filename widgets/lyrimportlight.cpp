/*
 * Draws the importer's two-lamp status picture into a transparent pixmap sized for the device
 * pixel ratio, and returns the program's compiled-in icon. trafficLightPicture paints the housing,
 * clips to its inner face, then has drawLamp paint the red upper and green lower lamp. drawLamp
 * layers hood, dark ring, optional glow, lens and highlight in that order, each over the last.
 */
#include "widgets/lyrimportlight.h"

#include "widgets/programicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace importer {

namespace {

QPixmap blankPixmap(QSize logical, qreal devicePixelRatio)
{
    // The pixmap's pixels are the logical size times the ratio: 44 x 104 at ratio 2 gives 88 x
    // 208. Setting the ratio on it lets the painter keep working in logical units.
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawLamp(QPainter& p, QPointF centre, qreal radius, QColor colour, bool lit)
{
    // Hood above the lamp.
    QPainterPath hood;
    hood.moveTo(centre + QPointF(-radius - 3, -radius + 2));
    hood.quadTo(centre + QPointF(0, -radius - 9), centre + QPointF(radius + 3, -radius + 2));
    hood.lineTo(centre + QPointF(radius + 3, -radius - 1));
    hood.quadTo(centre + QPointF(0, -radius - 12), centre + QPointF(-radius - 3, -radius - 1));
    hood.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 26));
    p.drawPath(hood);

    // Dark ring in which the lens sits.
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);

    if (lit) {
        // The glow reaches 1.9 radii, fading from alpha 90 at 45% of that to fully transparent at
        // the edge. The caller's clip keeps it inside the housing.
        QRadialGradient glow(centre, radius * 1.9);
        QColor halo = colour;
        halo.setAlpha(90);
        glow.setColorAt(0.45, halo);
        halo.setAlpha(0);
        glow.setColorAt(1.0, halo);
        p.setBrush(glow);
        p.drawEllipse(centre, radius * 1.9, radius * 1.9);
    }

    QRadialGradient lens(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    if (lit) {
        lens.setColorAt(0.0, colour.lighter(180));
        lens.setColorAt(0.35, colour.lighter(115));
        lens.setColorAt(1.0, colour.darker(130));
    } else {
        // An unlit lens keeps the lamp's hue but uses a fixed low saturation and value, so red and
        // green are still told apart when off.
        const QColor off = QColor::fromHsv(colour.hue(), 150, 70);
        lens.setColorAt(0.0, off.lighter(140));
        lens.setColorAt(1.0, off.darker(160));
    }
    p.setBrush(lens);
    p.drawEllipse(centre, radius, radius);

    // Highlight on the glass.
    p.setBrush(QColor(255, 255, 255, lit ? 110 : 40));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.42), radius * 0.32, radius * 0.2);
}

} // namespace

QPixmap trafficLightPicture(Lamp lit, qreal devicePixelRatio)
{
    const QSize size = TrafficLightSize;
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = size.width();
    const qreal h = size.height();

    // Housing.
    const QRectF housing(5, 3, w - 10, h - 6);
    QLinearGradient body(housing.topLeft(), housing.topRight());
    body.setColorAt(0.0, QColor(58, 60, 64));
    body.setColorAt(0.5, QColor(40, 42, 46));
    body.setColorAt(1.0, QColor(26, 27, 30));
    p.setPen(QPen(QColor(16, 16, 18), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(housing, 9, 9);

    // The glow of the lit lamp stays on the face of the housing.
    QPainterPath face;
    face.addRoundedRect(housing.adjusted(1, 1, -1, -1), 8, 8);
    // The clip is set only after the housing is drawn, so the housing's outline stays whole, and
    // it stays on for both lamps.
    p.setClipPath(face);

    const qreal radius = 12.5;
    const qreal cx = w / 2;
    drawLamp(p, {cx, h * 0.30}, radius, QColor(230, 30, 30), lit == Lamp::Red);
    drawLamp(p, {cx, h * 0.72}, radius, QColor(40, 210, 70), lit == Lamp::Green);
    return pixmap;
}

QIcon importerIcon()
{
    return platform::programIcon(QStringLiteral("lyrimport"));
}

} // namespace importer
