/*
 * Puts together queries about ladders, games and realms, and the update of a profile, in the
 * runtime's one packet buffer and sends them to the chat server. Fields must be inserted in the
 * order of the message, and nothing else may use the buffer between the first insertion and the
 * send.
 */
#include "app/bncs/chat/queries.h"

#include "app/foundation/bytes.h"
#include "app/state/user_data_keys.h"

namespace qerl::bncs {
namespace {

// Inserts the three fields with which both ladder requests begin. The caller must append the rest
// to the returned buffer and send it.
clsPacketBuffer& StartLadderRequest(Session& session, const Ladder& ladder) {
    return session.rt.packet.InsertDWORD(PackCode(ladder.product))
        .InsertDWORD(ladder.league)
        .InsertDWORD(ladder.sortMethod);
}

// Serves both game queries: an empty name and password ask for a list of up to `mostGames`
// entries, a name for that one game.
void RequestGames(Session& session, std::uint16_t gameType, std::uint32_t mostGames, std::string_view name,
                  std::string_view password) {
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertWORD(gameType).InsertWORD(0).InsertDWORD(0).InsertDWORD(0).InsertDWORD(mostGames);
    packet.InsertString(name).InsertSecretString(password).InsertString("");
    packet.SendBNCSPacket(session.socket, kSidGameList);
}

} // namespace

void RequestLadderPage(Session& session, const Ladder& ladder, std::uint32_t firstRank, std::uint32_t count) {
    clsPacketBuffer& packet = StartLadderRequest(session, ladder);
    packet.InsertDWORD(firstRank).InsertDWORD(count).SendBNCSPacket(session.socket, kSidLadderPage);
}

void RequestLadderRank(Session& session, const Ladder& ladder, std::string_view name) {
    session.connection.replies.LadderTarget = name; // the reply does not repeat it
    StartLadderRequest(session, ladder).InsertString(name).SendBNCSPacket(session.socket, kSidLadderRank);
}

void RequestGameList(Session& session, std::uint16_t gameType, std::uint32_t mostGames) {
    RequestGames(session, gameType, mostGames, "", "");
}

void RequestGameInfo(Session& session, std::string_view name, std::string_view password) {
    RequestGames(session, 0, 1, name, password);
}

void RequestRealmList(Session& session) {
    session.rt.packet.SendBNCSPacket(session.socket, kSidRealmList);
}

void WriteProfile(Session& session, const UserProfile& profile) {
    constexpr std::uint32_t kAccounts = 1;
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertDWORD(kAccounts).InsertDWORD(ProfileKeys.size()).InsertString(profile.name);
    // The keys all go before the values, so the two are matched by position: `profile.fields` must
    // follow the order of `ProfileKeys` and hold one value for each key.
    for (const std::string_view key : ProfileKeys)
        packet.InsertString(key);
    for (const std::string& value : profile.fields)
        packet.InsertString(value);
    packet.SendBNCSPacket(session.socket, kSidWriteUserData);
}

} // namespace qerl::bncs
