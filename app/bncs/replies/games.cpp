#include "app/bncs/replies/common.h"
#include "app/foundation/text.h"

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kGameCreated = 0;
constexpr std::uint32_t kGameNameTaken = 1;

} // namespace

void OnGameCreated(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kGameCreated:
        Report(session, kGreen, "Successfully joined game!");
        session.rt.bnet.GameJoined = true;
        session.rt.packet.SendBNCSPacket(session.socket, kSidLeaveChat);
        break;
    case kGameNameTaken:
        Report(session, kRed, "A game by that name already exists!");
        break;
    default:
        AddChat(session.rt, kRed, "\r\n" + HexDump(message.body));
    }
}

void OnTeamInvitation(Session& session, Message& message) {
    message.Skip(8);
    const std::string address = IPToString(message.ReadDWORD());
    const int port = message.ReadWORD();
    const std::size_t count = message.ReadByte();
    const std::string_view inviter = message.ReadString();
    const std::vector<std::string_view> members = ReadNames(message, count);

    if (inviter.empty())
        Report(session, kYellow, "{}:{} attempted to add you to an empty game team!", address, port);
    else
        Report(session, kYellow, "{} ({}:{}) attempted to add you to a game team{}{}!", inviter, address, port,
               members.empty() ? "" : " with ", Join(members, ", "));
}

} // namespace qerl::bncs
