#pragma once

#include "app/ui/icons/icon_file.h"

#include <QPainter>

// The small pictures of the channel list. Our own are drawn on the spot, so they cost no memory and stay sharp on
// any screen.
namespace qerl::ui {

inline constexpr QSize kBubbleSize(18, 12);

void DrawIcon(QPainter& painter, const QRect& place, const Icon& icon);
/// Takes 20 x 12 pixels.
void DrawLagBars(QPainter& painter, QPoint corner, int pingClass);
void DrawChatBubble(QPainter& painter, QPoint corner, bool selected);

} // namespace qerl::ui
