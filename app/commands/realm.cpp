#include "app/bncs/logon/realm_logon.h"
#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/services/game/connection.h"
#include "app/services/realm/characters.h"
#include "app/services/realm/connection.h"
#include "app/services/realm/games.h"
#include "app/services/realm/listings.h"

#include <cstdint>

namespace qerl::commands {
namespace {

/// A command that hands its argument to the realm client as it stands.
template <void (*action)(services::Session&, std::string_view)>
Outcome WithArgument(Session& session, std::string_view argument) {
    action(session.services, argument);
    return Outcome::Done;
}

Outcome LogOn(Session& session, std::string_view name) {
    Runtime& rt = session.rt;
    const std::string_view realm = name.empty() ? rt.settings.RealmName : name;
    if (realm.empty() || realm == "none")
        return Outcome::BadArgument;
    if (!IsDiabloII(rt.lasting.ProductIndex))
        return Refuse(session, "This command needs Diablo II or Lord of Destruction!");
    session.services.realm.RealmReconnect = false;
    services::CloseMCPConnection(session.services);
    bncs::LogonRealm(session.bncs, realm);
    return Outcome::Done;
}

Outcome ListCharacters(Session& session, std::string_view) {
    session.services.realm.RealmListOnly = true;
    services::RequestCharacterList(session.services);
    return Outcome::Done;
}

std::optional<int> ClassNamed(std::string_view word) {
    for (int number = 0; number < services::kCharacterClasses; ++number)
        if (EqualsIgnoreCase(word, services::GetClassName(number)))
            return number;
    return std::nullopt;
}

Outcome MakeCharacter(Session& session, std::string_view argument) {
    const Runtime& rt = session.rt;
    const std::string_view name = TakeWord(argument);
    int classNumber = rt.settings.RealmCharacterClass;
    std::uint16_t flags = rt.lasting.ProductIndex == kD2XP ? services::kExpansionCharacter : 0;
    while (!argument.empty()) {
        const std::string_view word = TakeWord(argument);
        if (const auto named = ClassNamed(word))
            classNumber = *named;
        else if (EqualsIgnoreCase(word, "hardcore"))
            flags |= services::kHardcoreCharacter;
        else if (EqualsIgnoreCase(word, "ladder"))
            flags |= services::kLadderCharacter;
        else
            return Outcome::BadArgument;
    }
    services::CreateCharacter(session.services, name, classNumber, flags);
    return Outcome::Done;
}

Outcome ListGames(Session& session, std::string_view) {
    services::RequestRealmGames(session.services);
    return Outcome::Done;
}

Outcome ShowLadder(Session& session, std::string_view argument) {
    const auto ladder = TakeNumber(argument, 0, UINT8_MAX);
    const auto start = TakeNumber(argument, 0, UINT16_MAX);
    if (!ladder || !start || !argument.empty())
        return Outcome::BadArgument;
    services::RequestRealmLadder(session.services, *ladder, *start);
    return Outcome::Done;
}

Outcome ShowMotd(Session& session, std::string_view) {
    services::SendMCPMessage(session.services, services::kMcpMotd);
    return Outcome::Done;
}

Outcome MakeRealmGame(Session& session, std::string_view argument) {
    const auto difficulty = ParseInteger(argument);
    if (!difficulty)
        return Outcome::BadArgument;
    services::CreateRealmGame(session.services, *difficulty);
    return Outcome::Done;
}

Outcome JoinOwnGame(Session& session, std::string_view) {
    services::JoinRealmGame(session.services, false);
    return Outcome::Done;
}

Outcome LeaveGame(Session& session, std::string_view) {
    AddChat(session.rt, kGrey, "Leaving game...");
    services::SendD2GSMessage(session.services, services::kGameLeave);
    return Outcome::Done;
}

Outcome CloseGame(Session& session, std::string_view) {
    services::CloseD2GSConnection(session.services);
    return Outcome::Done;
}

constexpr Command kRealmCommands[] = {
    {"realm", Needs::BattleNet, "/realm [name].", LogOn},
    {"mcpchars", Needs::Realm, {}, ListCharacters},
    {"mcpchar", Needs::Realm, "/mcpchar <name>.", WithArgument<services::LogonCharacter>},
    {"mcpmakechar", Needs::Realm, "/mcpmakechar <name> [class] [hardcore] [ladder].", MakeCharacter},
    {"mcpdelchar", Needs::Realm, "/mcpdelchar <name>.", WithArgument<services::DeleteCharacter>},
    {"mcpgames", Needs::Realm, {}, ListGames},
    {"mcpgameinfo", Needs::Realm, "/mcpgameinfo <name>.", WithArgument<services::RequestRealmGameInfo>},
    {"mcpladder", Needs::Realm, "/mcpladder <ladder> <start>.", ShowLadder},
    {"mcpmotd", Needs::Realm, {}, ShowMotd},
    {"mcpmakegame", Needs::Realm, "/mcpmakegame <difficulty>.", MakeRealmGame},
    {"mcpjoingame", Needs::Realm, {}, JoinOwnGame},
    {"mcpleavegame", Needs::Game, {}, LeaveGame},
    {"d2gs", Needs::Game, "/d2gs <message>.", WithArgument<services::SendD2GSChat>},
    {"d2gsclose", Needs::Nothing, {}, CloseGame},
};

} // namespace

Commands RealmCommands() {
    return kRealmCommands;
}

} // namespace qerl::commands
