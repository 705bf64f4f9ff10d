#include "app/services/game/players.h"

#include "app/bncs/replies/common.h"
#include "app/foundation/text.h"

#include <ranges>

namespace qerl::services {
namespace {

enum GameEvent : std::uint8_t {
    kTimedOut = 0,
    kDropped = 1,
    kJoined = 2,
    kLeft = 3,
    kNotInGame = 4,
    kNotLoggedIn = 5,
    kRealmGoingDown = 0x0F,
    kDiabloWalks = 0x12,
};

std::string ReadName(const Session& session, Message& message) {
    constexpr std::size_t kNameWidth = 16;
    return CleanText(session.rt.core, KillNull(message.ReadData(kNameWidth)));
}

void ShowJoin(Session& session, std::string_view name, std::string_view account) {
    if (name == session.game.GameCharacterName)
        return;
    bool known = false;
    for (const GameUnit& unit : std::views::reverse(session.game.GameUnitList)) {
        if (!EqualsIgnoreCase(unit.name, name))
            continue;
        Report(session.bncs, kGreen, "{} (*{}), {}, joined our world.", name, account,
               DescribeCharacter(unit.level, unit.classNumber));
        known = true;
    }
    if (!known)
        Report(session.bncs, kRed, "{} (*{}) joined our world.", name, account);
}

void ShowDeparture(Session& session, std::string_view name, std::string_view how) {
    Report(session.bncs, kGreen, "{} {}.", name, how);
    RemoveGameUnitsByName(session.game.GameUnitList, name);
}

} // namespace

void OnGameEvent(Session& session, Message& message) {
    const std::uint8_t event = message.ReadByte();
    message.Skip(1);
    const std::uint32_t value = message.ReadDWORD();
    message.Skip(1);
    const std::string name = ReadName(session, message);
    const std::string account = ReadName(session, message);

    switch (event) {
    case kTimedOut:
        return ShowDeparture(session, name, "dropped due to timeout");
    case kDropped:
        return ShowDeparture(session, name, "dropped due to errors");
    case kJoined:
        return ShowJoin(session, name, account);
    case kLeft:
        return ShowDeparture(session, name, fmt::format("(*{}) left our world", account));
    case kNotInGame:
        return Report(session.bncs, kRed, "{} is not in the game.", name);
    case kNotLoggedIn:
        return Report(session.bncs, kRed, "{} is not logged in.", name);
    case kRealmGoingDown:
        return Report(session.bncs, kRed, "Realm going down in {} minutes.", value);
    case kDiabloWalks:
        return Report(session.bncs, kRed, "Diablo Walks the Earth.");
    default:
        return;
    }
}

void OnPlayerInGame(Session& session, Message& message) {
    GameState& game = session.game;
    GameUnit unit;
    message.Skip(2);
    unit.id = message.ReadDWORD();
    unit.classNumber = message.ReadByte();
    unit.name = ReadName(session, message);
    unit.level = message.ReadWORD();

    // Those who are there already come before the own character; later ones are announced by an event.
    if (game.GameCharacterName.empty())
        Report(session.bncs, kGreen, "{} ({}) is in the game.", unit.name,
               DescribeCharacter(unit.level, unit.classNumber));
    if (unit.id == game.OwnUnitId) {
        game.GameCharacterName = unit.name;
        game.GameSetupTime = GetPreciseTicks(session.rt);
        AddChat(session.rt, kGrey, "Game setup received.");
    }
    AddGameUnit(game.GameUnitList, std::move(unit));
}

} // namespace qerl::services
