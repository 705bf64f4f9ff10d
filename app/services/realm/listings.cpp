/*
 * Asks the realm for its games, for one game's details and for the ladder, and shows the answers
 * in the chat window. Requests and answers share no state here: the handlers skip the leading
 * bytes and do not compare them with the cookie sent. Each game in the list arrives as a message
 * of its own.
 */
#include "app/services/realm/listings.h"

#include "app/bncs/replies/common.h"
#include "app/foundation/durations.h"
#include "app/foundation/text.h"
#include "app/services/game/units.h"
#include "app/services/realm/ids.h"

namespace qerl::services {
namespace {

constexpr std::uint32_t kGameNotFound = 0xFFFFFFFE;
// Classes and levels each fill a block of this size, however many players there are.
constexpr std::size_t kCharacterSlots = 16;

/// "a and b", "a, b, and c".
std::string Enumerate(std::vector<std::string> items) {
    // Takes its items by value, so this changes only the copy. An empty list gives an empty text.
    if (items.size() > 1)
        items.back().insert(0, "and ");
    return Join(items, items.size() > 2 ? ", " : " ");
}

std::vector<std::string> ReadPlayers(Message& message) {
    const std::size_t count = message.ReadByte();
    // Two readers walk the blocks side by side, so the n-th name gets the n-th class and level.
    // Being separate, they also make the order in which the two bytes are read below irrelevant.
    PacketReader classes(message.ReadData(kCharacterSlots));
    PacketReader levels(message.ReadData(kCharacterSlots));
    message.Skip(1);
    std::vector<std::string> players;
    for (const std::string_view name : bncs::ReadNames(message, count))
        players.push_back(fmt::format("{} ({})", name, DescribeCharacter(levels.ReadByte(), classes.ReadByte())));
    return players;
}

} // namespace

void RequestRealmGames(Session& session) {
    Runtime& rt = session.rt;
    rt.packet.InsertWORD(GetRequestCookie(rt)).InsertDWORD(0).InsertString("");
    rt.packet.SendMCPPacket(session.realmSocket, kMcpGameList);
}

void RequestRealmGameInfo(Session& session, std::string_view name) {
    Runtime& rt = session.rt;
    rt.packet.InsertWORD(GetRequestCookie(rt)).InsertString(name).SendMCPPacket(session.realmSocket, kMcpGameInfo);
}

void RequestRealmLadder(Session& session, std::uint8_t ladder, std::uint16_t firstRank) {
    session.rt.packet.InsertByte(ladder).InsertWORD(firstRank).SendMCPPacket(session.realmSocket, kMcpLadder);
}

void OnGameListEntry(Session& session, Message& message) {
    message.Skip(2);
    // Read as signed, so that a value such as 0xFFFFFFFF counts as -1 and ends the list too.
    const std::int32_t index = message.ReadSignedDWORD();
    if (index <= 0) // the end of the list
        return;
    const int players = message.ReadByte();
    message.Skip(4);
    const std::string_view name = message.ReadString();
    const std::string_view description = message.ReadString();
    Report(session.bncs, kGreen, "Game #{}: \"{}\"{} with {}.", index, name,
           description.empty() ? "" : fmt::format(" ({})", description), CountOf(players, "player"));
}

void OnGameInfo(Session& session, Message& message) {
    message.Skip(2);
    // Checked first, because the fields after it are read only for a game that was found.
    if (message.ReadDWORD() == kGameNotFound) {
        AddChat(session.rt, kRed, "Game not found!");
        return;
    }
    const std::uint32_t age = message.ReadDWORD();
    message.Skip(3);
    const std::string players = Enumerate(ReadPlayers(message));
    Report(session.bncs, kGreen, "Game has been running for {}{}{}.", FormatDuration(age, true),
           players.empty() ? "" : ": ", players);
}

void OnLadder(Session& session, Message& message) {
    AddChat(session.rt, kGreen, "Ladder report received!");
    message.badData = true; // the dump is the report
}

} // namespace qerl::services
