/*
 * Draws the emblems and lamps in code, so no image files are needed. Each picture is painted on a
 * transparent pixmap with the origin moved to its centre, and the shapes use coordinates around
 * zero. The emblems share one plate and differ in colour and in the figure on top.
 */
#include "plugins/clan/pictures.h"

#include <QPainter>

namespace tovrel {
namespace {

// These have no alpha byte. QColor ignores the alpha of a QRgb and makes the colour opaque.
constexpr QRgb kBronze = 0xB0784A;
constexpr QRgb kSteel = 0xC0C8D0;
constexpr QRgb kAzure = 0x58B8F0;
constexpr QRgb kGold = 0xF5C53C;
constexpr QRgb kOfflineColor = 0x505050;
constexpr QRgb kOnlineColor = 0x32DC46;

template <class Draw>
QPixmap Paint(QSize size, Draw draw) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    draw(painter);
    // Painting must end before the pixmap is handed out, as the painter still refers to it.
    painter.end();
    return picture;
}

// The plate spans 56 by 32 around the centre, which leaves a margin of 3 on each side of an emblem
// of 62 by 38.
void DrawPlate(QPainter& painter, const QColor& color) {
    painter.setPen(QPen(color.darker(160), 1.5));
    painter.setBrush(color.darker(500));
    painter.drawRoundedRect(QRectF(-28, -16, 56, 32), 5, 5);
}

QPixmap Chevrons(const QColor& color, int count) {
    return Paint(kEmblemSize, [&](QPainter& painter) {
        DrawPlate(painter, color);
        painter.setPen(QPen(color, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int index = 0; index < count; ++index) {
            // Centres the stack for any count, 7 apart: two chevrons lie at -3.5 and 3.5, three at
            // -7, 0 and 7.
            const double y = 7 * (index - (count - 1) / 2.0);
            const QPointF points[] = {{-14, y + 3.5}, {0, y - 3.5}, {14, y + 3.5}};
            painter.drawPolyline(points, std::size(points));
        }
    });
}

QPixmap Crown() {
    return Paint(kEmblemSize, [](QPainter& painter) {
        DrawPlate(painter, kGold);
        painter.setBrush(QColor(kGold));
        const QPointF points[] = {{-14, 10}, {-18, -8}, {-8, 0}, {0, -12}, {8, 0}, {18, -8}, {14, 10}};
        painter.drawPolygon(points, std::size(points));
    });
}

QPixmap Lamp(const QColor& color, bool lit) {
    return Paint(kLampSize, [&](QPainter& painter) {
        painter.setPen(QPen(color, 2));
        // An empty brush fills nothing, so an unlit lamp is a ring.
        painter.setBrush(lit ? QBrush(color) : QBrush());
        painter.drawEllipse(QPointF(), 6, 6);
    });
}

} // namespace

Pictures DrawPictures() {
    // The two lowest ranks share this picture. The list must follow the order of ClanRank.
    const QPixmap peon = Chevrons(kBronze, 1);
    return {{peon, peon, Chevrons(kSteel, 2), Chevrons(kAzure, 3), Crown()},
            Lamp(kOfflineColor, false),
            Lamp(kOnlineColor, true)};
}

} // namespace tovrel
