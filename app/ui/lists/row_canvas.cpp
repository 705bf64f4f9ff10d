/*
 * Prepares the fonts of a row and draws its background and text. Making a `RowCanvas` saves the
 * painter and moves its origin to the row, and its destructor restores it, so one canvas serves
 * one row. Pens and fonts set in between last until then.
 */
#include "app/ui/lists/row_canvas.h"

#include "app/foundation/colors.h"

namespace qerl::ui {
namespace {

/// `height` is that of a whole line, in pixels.
QFont FontOfHeight(std::string_view name, int height) {
    // A line of 12 pixels thus gives letters of 12 / 1.2 = 10 pixels.
    constexpr double kLineToLetterSize = 1.2;
    QFont font = MakeFont(name, height);
    font.setPixelSize(qRound(height / kLineToLetterSize));
    return font;
}

} // namespace

RowFonts::RowFonts(const ProfileSettings& settings)
    : name(FontOfHeight(settings.UIFont, settings.UIFontSize + 6)),
      small(FontOfHeight(settings.UIFont, settings.UIFontSize + 2)),
      figures(FontOfHeight("Arial", 12)) {}

RowCanvas::RowCanvas(QPainter& painter, const QStyleOptionViewItem& option, const RowFonts& fonts)
    : painter(painter),
      fonts(fonts),
      selected(option.state & QStyle::State_Selected),
      focused_(option.state & QStyle::State_HasFocus) {
    painter.save();
    painter.translate(option.rect.topLeft() + QPoint(1, 1));
}

void RowCanvas::DrawBackground(int left, int right) {
    const QRect bar(left, 0, right - left, kBottom);
    if (selected)
        painter.fillRect(bar, ToQColor(kSelectionColor));
    if (focused_) {
        painter.setPen(QPen(ToQColor(kLightGrey), 0, Qt::DotLine));
        // An outline reaches one pixel beyond its rectangle on the right and at the bottom, so it
        // is pulled in to stay within the bar.
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
}

QRect RowCanvas::DrawText(int left, int right, std::string_view text, const QFont& font, ChatColor color,
                          Qt::Alignment alignment) {
    // Starts as a strip of no width at the edge where the text would begin; the caller gets it
    // back unchanged when nothing is drawn.
    QRect taken(alignment == Qt::AlignRight ? right : left, 0, 0, kBottom);
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    const QString fitting = painter.fontMetrics().elidedText(ToShownText(text), Qt::ElideRight, right - left);
    if (right > left && !fitting.isEmpty())
        painter.drawText(QRect(left, 0, right - left, kBottom), alignment | Qt::AlignVCenter, fitting, &taken);
    return taken;
}

ChatColor RowCanvas::UnlessSelected(ChatColor color) const {
    return selected ? kWhite : color;
}

} // namespace qerl::ui
