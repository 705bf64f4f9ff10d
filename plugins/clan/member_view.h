#pragma once

#include "plugins/clan/pictures.h"
#include "plugins/clan/session.h"

#include <QTreeWidget>

namespace tovrel {

/// One row for each member: the rank's emblem, whether the member is online, and the name.
class MemberView final : public QTreeWidget {
public:
    MemberView(Session& session, QWidget* parent);

    /// From the leader down.
    void RefillMemberView();
    void AppendMemberRow(const ClanMember& member);
    void ReplaceMemberRow(const ClanMember& member, int position);
    void SetMemberStatusImage(const ClanMember& member);
    void DeleteMemberRow(std::string_view name);

private:
    void contextMenuEvent(QContextMenuEvent* event) override;

    void InsertMemberRow(const ClanMember& member, int position);
    QTreeWidgetItem* FindMemberRow(std::string_view name) const;

    Session& session_;
    const Pictures pictures_ = DrawPictures();
};

} // namespace tovrel
