/*
 * Converts clan tags between their packed and readable forms and sends the messages for founding a
 * clan or answering an invitation. Founding takes two steps that share the ClanCreation fields of
 * the connection's reply state: the candidate request fills in name and tag, and the invitation
 * reads them together with the cookie. The fields are cleared once the invitations are out.
 */
#include "app/bncs/chat/clan.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::bncs {
namespace {

constexpr std::string_view kNull("\0", 1);
constexpr std::string_view kEscapedNull = R"(\0)";
constexpr std::uint8_t kDecline = 0x04;
constexpr std::uint8_t kAccept = 0x06;

} // namespace

// Leading NULs are dropped before the bytes are turned round, so the bytes NUL, 'C', 'B', 'A' give
// "ABC".
std::string EscapeNulls(std::string_view bytes) {
    return ReplaceAll(Reversed(Mid(bytes, bytes.find_first_not_of('\0'))), kNull, kEscapedNull);
}

std::uint32_t PackClanTag(std::string_view tag) {
    // Escapes shrink to one byte before the cut to four; otherwise each would use up two places.
    // Shorter tags are filled up with NULs.
    std::string code = ReplaceAll(tag, kEscapedNull, kNull);
    code.resize(sizeof(std::uint32_t));
    return PackCode(code);
}

void AddClanLine(Runtime& rt, ChatColor color, std::string_view before, std::string_view tag, std::string_view after) {
    AddChat(rt, {{color, CleanText(rt.core, before)},
                 {Contains(tag, kEscapedNull) ? kRed : color, CleanText(rt.core, tag)},
                 {color, CleanText(rt.core, after)}});
}

void RequestClanCandidates(Session& session, std::string_view tag, std::string_view clanName) {
    ReplyState& state = session.connection.replies;
    const std::uint32_t packed = PackClanTag(tag);
    state.ClanCreationName = clanName;
    // Stored by way of the packed value, so the tag shown later is the one that was sent, cut to
    // four bytes.
    state.ClanCreationTag = EscapeNulls(MakeDWORD(packed));
    state.ClanCreationCookie = 0;
    session.rt.packet.InsertDWORD(GetRequestCookie(session.rt)).InsertDWORD(packed);
    session.rt.packet.SendBNCSPacket(session.socket, kSidClanCandidates);
}

void SendClanCreationInvitation(Session& session, std::string_view candidates) {
    // This must come before the clearing below, because InviteClanFounders takes the name, tag and
    // cookie from the state.
    InviteClanFounders(session, "Inviting", Split(candidates, " "));
    ReplyState& state = session.connection.replies;
    state.ClanCreationName.clear();
    state.ClanCreationTag.clear();
    state.ClanCreationCookie = 0;
}

void InviteClanFounders(Session& session, std::string_view action, std::span<const std::string_view> names) {
    const ReplyState& state = session.connection.replies;
    AddClanLine(session.rt, kGrey, fmt::format("{} users to create {} (clan ", action, state.ClanCreationName),
                state.ClanCreationTag, ")...");
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertDWORD(state.ClanCreationCookie).InsertString(state.ClanCreationName);
    // The count is fixed, so `names` must hold exactly kClanFounders entries to agree with it.
    packet.InsertDWORD(PackClanTag(state.ClanCreationTag)).InsertByte(kClanFounders);
    for (const std::string_view name : names)
        packet.InsertString(name);
    packet.SendBNCSPacket(session.socket, kSidClanInviteFounders);
}

void AnswerClanInvitation(Session& session, const ClanInvitation& invitation, bool accept) {
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertDWORD(invitation.cookie).InsertDWORD(invitation.tag).InsertString(invitation.inviter);
    // The reply goes out under the message id kept in the invitation, so one function can answer
    // different kinds of invitation.
    packet.InsertByte(accept ? kAccept : kDecline).SendBNCSPacket(session.socket, invitation.messageId);
}

} // namespace qerl::bncs
