#include "app/bncs/chat/clan.h"

#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/requests.h"
#include "app/bncs/replies/common.h"
#include "app/foundation/date_format.h"
#include "app/foundation/text.h"

namespace qerl::bncs {
namespace {

constexpr std::uint8_t kSuccess = 0;
constexpr std::uint8_t kRemovedFromClan = 1;

void ShowMembership(Session& session, const PendingRequest& request, PacketReader reply) {
    if (reply.ReadByte() != kSuccess) {
        Report(session, kRed, "Failed to query clan profile for {}.", request.name);
        return;
    }
    const std::string_view clanName = reply.ReadString();
    const std::string rank = DescribeClanRank(reply.ReadByte());
    const std::string joined = FileTimeToText(session.rt, reply.ReadFileTime());
    AddClanLine(session.rt, kGrey, fmt::format("{} is {} of {} (Clan ", request.name, rank, clanName), request.kind,
                fmt::format(") who joined on {}.", joined));
}

} // namespace

void OnClanCandidates(Session& session, Message& message) {
    ReplyState& state = session.connection.replies;
    state.ClanCreationCookie = 0;
    const std::uint32_t cookie = message.ReadDWORD();
    if (message.ReadByte() != kSuccess) {
        message.badData = true;
        return;
    }
    const std::vector<std::string_view> names = ReadNames(message, message.ReadByte());
    if (names.empty()) {
        Report(session, kGrey, "No candidates available.");
        return;
    }
    Report(session, kGrey, "Candidates ({}): {}", names.size(), Trim(Join(names, " ")));
    state.ClanCreationCookie = cookie;
    // Without a tag of ours the check was a plug-in's, and there is no clan to found.
    if (names.size() == kClanFounders && !state.ClanCreationTag.empty())
        InviteClanFounders(session, "Automatically inviting", names);
}

void OnClanFoundersInvited(Session& session, Message& message) {
    message.ReadDWORD(); // the cookie
    if (message.ReadByte() == kSuccess)
        Report(session, kGreen, "Clan successfully created!");
    else
        message.badData = true;
}

void OnClanInvitation(Session& session, Message& message) {
    const ClanInvitation invitation{.messageId = message.id,
                                    .cookie = message.ReadDWORD(),
                                    .tag = message.ReadDWORD(),
                                    .clanName = std::string(message.ReadString()),
                                    .inviter = std::string(message.ReadString())};
    const std::string_view action = message.id == kSidClanCreationInvitation ? "create" : "join";
    AddClanLine(session.rt, kYellow,
                fmt::format("{} invites you to {} {} (Clan ", invitation.inviter, action, invitation.clanName),
                EscapeNulls(MakeDWORD(invitation.tag)), ").");
    session.ports.ShowClanInvitation(invitation);
}

void OnClanInfo(Session& session, Message& message) {
    message.Skip(1);
    const std::string tag = EscapeNulls(message.ReadData(4));
    const std::string rank = DescribeClanRank(message.ReadByte());
    session.connection.replies.OwnClanTag = tag;
    AddClanLine(session.rt, kGrey, fmt::format("You are {} of Clan ", rank), tag, ".");
}

void OnClanLeft(Session& session, Message& message) {
    if (message.ReadByte() != kRemovedFromClan) {
        message.badData = true;
        return;
    }
    Report(session, kRed, "You are no longer a member of Clan {}.",
           std::exchange(session.connection.replies.OwnClanTag, {}));
}

void OnClanMemberRemoved(Session& session, Message& message) {
    AddClanLine(session.rt, kYellow, fmt::format("{} is no longer a member of Clan ", message.ReadString()),
                session.connection.replies.OwnClanTag, ".");
}

void OnClanRankChanged(Session& session, Message& message) {
    const int oldRank = message.ReadByte();
    const int newRank = message.ReadByte();
    Report(session, kYellow, "{} has {} you from {} to {}.", message.ReadString(),
           newRank > oldRank ? "promoted" : "demoted", DescribeClanRank(oldRank), DescribeClanRank(newRank));
}

void OnClanMemberInfo(Session& session, Message& message) {
    for (const PendingRequest& request : TakeRequests(session, message.ReadDWORD()))
        ShowMembership(session, request, message);
}

} // namespace qerl::bncs
