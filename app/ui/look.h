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
inline constexpr ChatColor kSelectionColor = 0xD77800;

/// Stands for a blank in the names of the channel list.
inline constexpr char kBlankMark = '\x1A';

QColor ToQColor(ChatColor color);
/// One line of a peer's text: `kBlankMark` becomes an arrow, any other control character a dot.
QString ToShownText(std::string_view text);

void SetColors(QWidget& widget, ChatColor text, ChatColor background);

/// Whether the font can be had. The desktop's sans-serif counts as Tahoma and as Arial.
bool IsFontAvailable(std::string_view name);
/// The named font, or the desktop's sans-serif in its place.
QFont MakeFont(std::string_view name, int pointSize);

} // namespace qerl::ui
