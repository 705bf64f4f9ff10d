/*
 * Implements a list view whose rows are drawn by a function the owner supplies. `RowDelegate`
 * wraps each paint request in a `RowCanvas` and passes it on with the row's index. Tool tips and
 * the context menu both find their row through `GetListItemAt`, each with its own limit on how far
 * right the pointer may be.
 */
#include "app/ui/lists/user_list_view.h"

#include "app/foundation/colors.h"
#include "app/ui/tool_tips.h"

#include <QContextMenuEvent>

namespace qerl::ui {
namespace {

constexpr int kTipDuration = 6000;
// Further right, the pointer is on its way to the scroll bar.
constexpr int kTipLimit = 224;
constexpr int kPopupLimit = 173;

class RowDelegate final : public QAbstractItemDelegate {
public:
    RowDelegate(const RowFonts& fonts, UserListView::Painter painter, QObject* parent)
        : QAbstractItemDelegate(parent), fonts_(fonts), painter_(std::move(painter)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        RowCanvas canvas(*painter, option, fonts_);
        painter_(canvas, index);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return kRowSize; }

private:
    RowFonts fonts_;
    UserListView::Painter painter_;
};

} // namespace

UserListView::UserListView(const char* name, QAbstractItemModel& rows, QWidget* parent) : QListView(parent) {
    setObjectName(name);
    setModel(&rows);
    // Qt then measures one row and takes its size for all, so rows must not differ in height.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColors(*this, kWhite, kBlack);
}

void UserListView::SetPainter(const RowFonts& fonts, Painter painter) {
    // The view does not take ownership of a delegate; being its parent is what frees it.
    setItemDelegate(new RowDelegate(fonts, std::move(painter), this));
}

void UserListView::SetRowTips(std::function<std::string(const QModelIndex&)> describe) {
    SetListToolTip(*viewport(), kTipDuration, [this, describe = std::move(describe)](QPoint point) {
        const QModelIndex row = GetListItemAt(point, kTipLimit);
        if (!row.isValid())
            return Tip();
        // The rectangle covers the row's line up to the limit, the same area in which
        // `GetListItemAt` finds this row.
        return Tip{describe(row), {0, visualRect(row).top(), kTipLimit, visualRect(row).height()}};
    });
}

void UserListView::contextMenuEvent(QContextMenuEvent* event) {
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    // A menu opened by key belongs to the current row, wherever the pointer is, and appears at
    // that row's centre.
    const QModelIndex row = byKey ? currentIndex() : GetListItemAt(event->pos(), kPopupLimit);
    if (!openPopup_ || !row.isValid())
        return;
    setCurrentIndex(row);
    openPopup_(row, byKey ? viewport()->mapToGlobal(visualRect(row).center()) : event->globalPos());
}

QModelIndex UserListView::GetListItemAt(QPoint point, int limit) const {
    // Looks up a fixed x of 1, so only the height decides the row; a point above the top counts as
    // the first visible line. At x = 200 a tip is found but no popup.
    return point.x() < limit ? indexAt({1, std::max(point.y(), 0)}) : QModelIndex();
}

} // namespace qerl::ui
