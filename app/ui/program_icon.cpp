/*
 * Draws the program's icon in code: a rounded speech bubble with a tail, and a ring with a short
 * slanted stroke on it.
 */
#include "app/ui/program_icon.h"

#include "app/foundation/colors.h"
#include "app/ui/look.h"

#include <QPainter>

namespace qerl::ui {

QIcon ProgramIcon() {
    constexpr int kSharpness = 2; // for dense screens
    QPixmap picture(kSharpness * QSize(64, 64));
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Lets the shapes below use a 64 by 64 grid on 128 pixels.
    painter.scale(kSharpness, kSharpness);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(kOwnNameColor));
    painter.drawRoundedRect(2, 4, 60, 46, 12, 12);
    painter.drawPolygon(QPolygon({{12, 48}, {10, 62}, {28, 48}}));
    painter.setPen(QPen(ToQColor(kDarkWindow), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QPoint(32, 26), 12, 12);
    painter.drawLine(35, 30, 46, 41);
    // Painting must end before the pixmap is handed on.
    painter.end();
    return picture;
}

} // namespace qerl::ui
