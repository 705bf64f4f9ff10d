#include "app/bncs/logon/chat_entry.h"

#include "app/bncs/chat/idle.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

namespace qerl::bncs {
namespace {

constexpr std::size_t kFewestOfficialChannels = 6;

void MarkOnline(Runtime& rt) {
    Link& link = rt.links[ConnectionKind::BattleNet];
    link.OnlineSince = GetPreciseTicks(rt);
    // The back-off stays: a server that drops the client right after each logon must not be hammered.
    link.silent = false;
    rt.bnet.InChat = true;
    rt.display.UpdateCaption();
}

} // namespace

void OnEnterChat(Session& session, Message& message) {
    Runtime& rt = session.rt;
    rt.bnet.UniqueName = message.ReadString();
    rt.bnet.OwnStatstring = message.ReadString();
    rt.bnet.AccountName = message.ReadString();
    if (rt.bnet.AccountName.empty()) // some servers leave it out after the legacy opening
        rt.bnet.AccountName = LeftOf(UnmangleName(rt.bnet.UniqueName), "#");
    session.connection.logon.OwnStatProduct = Reversed(Mid(rt.bnet.OwnStatstring, 0, 4));
    if (rt.bnet.InChat)
        return;

    MarkOnline(rt);
    rt.timers.StopTimer(TimerId::LogonTimeout);
    StartChatTimers(session);
    if (IsWarcraftIII(rt.lasting.ProductIndex)) {
        rt.packet.SendBNCSPacket(session.socket, kSidFriendList);
        rt.packet.InsertDWORD(GetRequestCookie(rt)).SendBNCSPacket(session.socket, kSidClanMembers);
    }
}

void OnChannelList(Session& session, Message& message) {
    std::vector<std::string_view> names;
    for (std::string_view name = message.ReadString(); !name.empty(); name = message.ReadString())
        names.push_back(name);

    LogonState& logon = session.connection.logon;
    logon.ChannelListText = Join(names, ", ");
    if (!message.body.ends_with(MakeWORD(0)))
        ++logon.UnofficialServerScore;
    if (Split(logon.ChannelListText, ",").size() < kFewestOfficialChannels)
        ++logon.UnofficialServerScore;
}

void OnMessageBox(Session& session, Message& message) {
    const std::string_view text = KillNull(Mid(message.body, 4)); // after the style, before the caption
    AddChat(session.rt,
            {{kRed, "Message box from Battle.net"}, {kNearWhite, ": "}, {kRed, CleanText(session.rt.core, text)}});
}

} // namespace qerl::bncs
