/*
 * Shows the clan's members as rows that are looked up by name, ignoring letter case, so no row
 * pointer is kept between calls. The view doesn't sort: a refill walks the session's lists from
 * the highest rank down, and for a single change the caller gives the position. A right click
 * passes the selected name on to the member menu.
 */
#include "plugins/clan/member_view.h"

#include "platform/qt/qt_text.h"
#include "plugins/clan/member_menu.h"

#include <QContextMenuEvent>

namespace tovrel {
namespace {

enum Column { kRankColumn, kStatusColumn, kNameColumn, kColumnCount };

constexpr int kCellPadding = 6;
constexpr std::size_t kShortestName = 2;

// The name is read back from the row's text, so that column must hold the plain name and nothing
// else.
std::string NameOf(const QTreeWidgetItem& row) {
    return qerl::FromQString(row.text(kNameColumn));
}

} // namespace

MemberView::MemberView(Session& session, QWidget* parent) : QTreeWidget(parent), session_(session) {
    setObjectName("lvwMembers");
    setColumnCount(kColumnCount);
    setColumnWidth(kRankColumn, kEmblemSize.width() + kCellPadding);
    setColumnWidth(kStatusColumn, kLampSize.width() + kCellPadding);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // Lets the tree take one row's height for all of them, which holds because the pictures of a
    // column are the same size.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::black);
    colors.setColor(QPalette::Text, Qt::white);
    setPalette(colors);
}

void MemberView::RefillMemberView() {
    clear();
    for (int rank = kLeader; rank >= kInitiate; --rank)
        for (const ClanMember& member : session_.clan.members[rank])
            AppendMemberRow(member);
}

void MemberView::AppendMemberRow(const ClanMember& member) {
    InsertMemberRow(member, topLevelItemCount());
}

// The position counts the rows as they are once the old one is gone, so the deletion must come
// first. The limit keeps it within the view: with three rows left, a position of 5 becomes 3, the
// end.
void MemberView::ReplaceMemberRow(const ClanMember& member, int position) {
    DeleteMemberRow(member.name);
    InsertMemberRow(member, std::min(position, topLevelItemCount()));
}

void MemberView::SetMemberStatusImage(const ClanMember& member) {
    if (QTreeWidgetItem* row = FindMemberRow(member.name))
        row->setData(kStatusColumn, Qt::DecorationRole, pictures_.Lamp(member));
}

// Repeats until no row matches, because the lists accept the same name twice. Deleting an item
// also takes it out of the tree.
void MemberView::DeleteMemberRow(std::string_view name) {
    while (const QTreeWidgetItem* row = FindMemberRow(name))
        delete row;
}

void MemberView::InsertMemberRow(const ClanMember& member, int position) {
    auto* row = new QTreeWidgetItem;
    // The lookup throws for a rank above kLeader, so ranks must be brought into range before a
    // member gets here.
    row->setData(kRankColumn, Qt::DecorationRole, pictures_.emblems.at(member.rank));
    row->setData(kStatusColumn, Qt::DecorationRole, pictures_.Lamp(member));
    row->setText(kNameColumn, qerl::ToQString(member.name));
    insertTopLevelItem(position, row);
}

QTreeWidgetItem* MemberView::FindMemberRow(std::string_view name) const {
    for (int index = 0; index < topLevelItemCount(); ++index)
        if (EqualsIgnoreCase(NameOf(*topLevelItem(index)), name))
            return topLevelItem(index);
    return nullptr;
}

// Acts on the selected row rather than on the pointer's position, and does nothing without a
// selection.
void MemberView::contextMenuEvent(QContextMenuEvent* event) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty() && NameOf(*selected.front()).size() >= kShortestName)
        ShowMemberMenu(session_, *this, NameOf(*selected.front()), event->globalPos());
}

} // namespace tovrel
