#pragma once

#include "platform/qt/qt_text.h"
#include "platform/views.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace qerl::ui {

inline constexpr ChatColor kBlack = 0x000000;
inline constexpr ChatColor kPaneBackground = 0x080808;
inline constexpr ChatColor kDarkWindow = 0x0F0F0F;

QColor ToQColor(ChatColor color);

void SetColors(QWidget& widget, ChatColor text, ChatColor background);

/// Whether the font can be had. The desktop's sans-serif counts as Tahoma and as Arial.
bool IsFontAvailable(std::string_view name);
/// The named font, or the desktop's sans-serif in its place.
QFont MakeFont(std::string_view name, int pointSize);

} // namespace qerl::ui
