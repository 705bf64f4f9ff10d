#pragma once

#include "app/state/profile_settings.h"
#include "app/ui/look.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace qerl::ui {

inline constexpr int kListWidth = 230;
inline constexpr QSize kRowSize(kListWidth - 25, 19); // leaves room for the scroll bar

struct RowFonts {
    explicit RowFonts(const ProfileSettings& settings);

    QFont name;
    QFont small;
    QFont figures;
};

/// Where a painter draws one row. Positions count from one pixel inside the row's top left corner.
class RowCanvas {
public:
    static constexpr int kRight = kRowSize.width() - 1;
    static constexpr int kBottom = kRowSize.height() - 1;

    RowCanvas(QPainter& painter, const QStyleOptionViewItem& option, const RowFonts& fonts);
    RowCanvas(const RowCanvas&) = delete;
    ~RowCanvas() { painter.restore(); }

    /// Shows the selection and the focus between these two edges.
    void DrawBackground(int left, int right);
    /// Draws as much of the text as fits between the edges, and returns the room that it took.
    QRect DrawText(int left, int right, std::string_view text, const QFont& font, ChatColor color,
                   Qt::Alignment alignment = Qt::AlignLeft);
    /// Text on the selection is white.
    ChatColor UnlessSelected(ChatColor color) const;

    QPainter& painter;
    const RowFonts& fonts;
    const bool selected;

private:
    const bool focused_;
};

} // namespace qerl::ui
