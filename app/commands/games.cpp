#include "app/bncs/logon/message_builder.h"
#include "app/commands/command.h"
#include "app/foundation/text.h"
#include "app/services/chat_games.h"
#include "app/services/random/diablo_character.h"

namespace qerl::commands {
namespace {

Outcome MakeGame(Session& session, std::string_view title) {
    services::CreateGame(session.services, title);
    return Outcome::Done;
}

Outcome JoinGame(Session& session, std::string_view name) {
    services::SendNotifyJoin(session.services, name);
    return Outcome::Done;
}

Outcome ChangeDiabloCharacter(Session& session, std::string_view) {
    Runtime& rt = session.rt;
    if (!IsFirstDiablo(rt.lasting.ProductIndex))
        return Refuse(session, "This command needs Diablo or Diablo Shareware!");
    bncs::SendEnterChat(session.bncs, rt.bnet.AccountName, services::MakeRandomDiabloStatstring(session.services));
    return Confirm(session, ReplaceAll(session.bncs.connection.logon.DiabloCharacterText, "are a", "are now a"));
}

constexpr Command kGameCommands[] = {
    {"makegame", Needs::BinaryBattleNet, "/makegame [title].", MakeGame},
    {"joingame", Needs::BinaryBattleNet, "/joingame <name>.", JoinGame},
    {"randomstatstring", Needs::BattleNet, {}, ChangeDiabloCharacter},
};

} // namespace

Commands GameCommands() {
    return kGameCommands;
}

} // namespace qerl::commands
