/*
 * Translates the program's colours, text and font names into their Qt counterparts, and applies
 * colours to widgets.
 */
#include "app/ui/look.h"

#include "app/foundation/colors.h"
#include "app/foundation/text.h"

#include <QFontDatabase>
#include <QWidget>

namespace qerl::ui {

QColor ToQColor(ChatColor color) {
    // Red is in the lowest byte: 0xD77800 gives red 0, green 120 and blue 215.
    return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF), static_cast<int>(color >> 16 & 0xFF)};
}

QString ToShownText(std::string_view text) {
    QString shown = ToQString(text);
    // Replaces one character by one, so line breaks turn into dots and the length stays the same.
    for (QChar& character : shown)
        if (character.category() == QChar::Other_Control)
            character = character == kBlankMark ? u'\u2192' : u'.';
    return shown;
}

void SetColors(QWidget& widget, ChatColor text, ChatColor background) {
    // Starts from the widget's own palette, so roles not set here keep their colours.
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, ToQColor(text));
    for (const auto role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, ToQColor(background));
    palette.setColor(QPalette::PlaceholderText, ToQColor(kGrey));
    widget.setPalette(palette);
}

bool IsFontAvailable(std::string_view name) {
    return EqualsIgnoreCase(name, "Tahoma") || EqualsIgnoreCase(name, "Arial") ||
           QFontDatabase::hasFamily(ToQString(name));
}

QFont MakeFont(std::string_view name, int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Without this test Qt would substitute a family of its own choosing for an unknown name.
    if (QFontDatabase::hasFamily(ToQString(name)))
        font.setFamily(ToQString(name));
    font.setPointSize(pointSize);
    return font;
}

} // namespace qerl::ui
