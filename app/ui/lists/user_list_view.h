#pragma once

#include "app/ui/lists/row_canvas.h"

#include <QListView>

#include <functional>

namespace qerl::ui {

/// A user list. Until it is given a painter, its rows show their plain names.
class UserListView final : public QListView {
public:
    using Painter = std::function<void(RowCanvas&, const QModelIndex&)>;

    UserListView(const char* name, QAbstractItemModel& rows, QWidget* parent);

    void SetPainter(const RowFonts& fonts, Painter painter);
    void SetRowTips(std::function<std::string(const QModelIndex&)> describe);
    /// `open` is given the row, which is selected by then, and a place on the screen.
    void SetPopup(std::function<void(const QModelIndex&, QPoint)> open) { openPopup_ = std::move(open); }

private:
    void contextMenuEvent(QContextMenuEvent* event) override;

    /// The row on the point's line, unless the point is at `limit` or further right.
    QModelIndex GetListItemAt(QPoint point, int limit) const;

    std::function<void(const QModelIndex&, QPoint)> openPopup_;
};

} // namespace qerl::ui
