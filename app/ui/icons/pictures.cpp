/*
 * Paints the small pictures of a list row with plain `QPainter` calls, each placed by the corner
 * or rectangle that the caller passes.
 */
#include "app/ui/icons/pictures.h"

#include "app/foundation/colors.h"
#include "app/ui/icons/icon_lookup.h"
#include "app/ui/look.h"

namespace qerl::ui {
namespace {

constexpr ChatColor kBarColors[] = {0x50D23C, 0x32D2F0, 0x3C3CF0}; // green, yellow and red, for two classes each
constexpr int kBarPitch = 3;

void DrawPlug(QPainter& painter, QPoint corner) {
    constexpr QRect kBody[] = {{2, 5, 4, 2}, {6, 3, 2, 6}, {8, 1, 6, 10}};
    constexpr QRect kPins[] = {{14, 3, 5, 2}, {14, 7, 5, 2}};
    for (const QRect& part : kBody)
        painter.fillRect(part.translated(corner), ToQColor(kLightGrey));
    for (const QRect& part : kPins)
        painter.fillRect(part.translated(corner), ToQColor(kBarColors[1]));
}

} // namespace

void DrawIcon(QPainter& painter, const QRect& place, const Icon& icon) {
    // `QImage` only wraps these pixels, so they must stay alive until the drawing is done, and
    // there must be width times height of them at four bytes each.
    const auto* pixels = reinterpret_cast<const uchar*>(icon.pixels.data());
    painter.drawImage(place, QImage(pixels, icon.width, icon.height, QImage::Format_RGB32));
}

void DrawLagBars(QPainter& painter, QPoint corner, int pingClass) {
    if (pingClass == kPlugInsteadOfBars) {
        DrawPlug(painter, corner + QPoint(0, 1));
        return;
    }
    // Bars are 2 pixels wide with a gap of 1, so the sixth ends at 2 + 5 * 3 + 2 = 19. Class 3
    // takes color (3 - 1) / 2 = 1, yellow. `kNoBars` is -1, so the loop draws nothing.
    for (int bar = 0; bar < pingClass; ++bar)
        painter.fillRect(corner.x() + 2 + bar * kBarPitch, corner.y() + 1, kBarPitch - 1, 11,
                         ToQColor(kBarColors[(pingClass - 1) / 2]));
}

void DrawChatBubble(QPainter& painter, QPoint corner, bool selected) {
    // Without this the shift, the smoothing, the pen and the brush would carry over into the
    // caller's later drawing.
    painter.save();
    painter.translate(corner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(selected ? kWhite : kLightGrey));
    painter.drawRoundedRect(1, 1, 16, 9, 4, 4);
    painter.drawPolygon(QPolygon({{3, 8}, {1, 12}, {8, 9}}));
    for (const int x : {4, 8, 12})
        painter.fillRect(x, 5, 2, 2, Qt::black);
    painter.restore();
}

} // namespace qerl::ui
