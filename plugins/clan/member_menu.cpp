/*
 * Builds the context menu for one member and turns the chosen item into a chat command or a
 * request to the server. The captions and the enabled state come from the member's rank and the
 * user's own standing when the menu opens. Nothing here changes the local member lists.
 */
#include "plugins/clan/member_menu.h"

#include "plugins/clan/confirm.h"
#include "plugins/clan/requests.h"

#include <QMenu>

namespace tovrel {
namespace {

constexpr std::size_t kMostOfficers = 5;

/// By the member's rank. Null where there is no such step.
constexpr struct {
    // Each row is found by the member's ClanRank, so the rows must stay in that order.
    const char* promote;
    const char* demote;
} kSteps[] = {
    {"Promote to Grunt", nullptr},
    {"Promote to Grunt", nullptr},
    {"Promote to Shaman", "Demote to Peon"},
    {nullptr, "Demote to Grunt"},
    {nullptr, nullptr},
};

// The limit matters for the step from kMember to kOfficer alone. With five officers listed, the
// refusal is printed here and no request is sent.
void Promote(Session& session, const std::string& name, ClanRank rank) {
    if (rank == kMember && session.clan.members[kOfficer].size() >= kMostOfficers)
        PrintFormatted(session.host, hoxl::kRed, "You are not allowed to perform this action on {}.", name);
    else
        RequestRankChange(session, name, rank + 1);
}

void ConfirmRemoval(Session& session, QWidget& view, const std::string& name) {
    Confirm(view, "Remove from clan", "Are you sure you want to remove this user from your clan?",
            [&session, name] { RequestRemoval(session, name); });
}

} // namespace

void ShowMemberMenu(Session& session, QWidget& view, const std::string& name, QPoint where) {
    // A member who has left the lists since the row was drawn gets the menu of a kInitiate.
    const ClanMember* member = session.clan.members.Find(name);
    const ClanRank rank = member ? member->rank : kInitiate;
    const auto [promote, demote] = kSteps[rank];
    const bool isOfficer = session.IsOfficer();

    auto* menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu outlives this call, so the functions hold their own copy of the name. Having the
    // view as context disconnects them when the view is destroyed.
    const auto add = [&](const char* caption, bool enabled, auto function) {
        QAction* item = menu->addAction(caption);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, &view, std::move(function));
    };
    add("Whois", true, [&session, name] { session.host.NetSendCommand(("/whois " + name).c_str()); });
    add("Profile...", true, [&session, name] { session.host.NetSendCommand(("/profile " + name).c_str()); });
    menu->addSeparator();
    add(promote ? promote : "Can't promote", isOfficer && promote,
        [&session, name, rank] { Promote(session, name, rank); });
    add(demote ? demote : "Can't demote", isOfficer && demote,
        [&session, name, rank] { RequestRankChange(session, name, rank - 1); });
    // Someone who is not an officer may still remove their own name, which is how a member leaves.
    add("Remove from clan", isOfficer || EqualsIgnoreCase(name, session.ownName),
        [&session, &view, name] { ConfirmRemoval(session, view, name); });
    menu->popup(where);
}

} // namespace tovrel
