#include "app/bncs/logon/message_builder.h"
#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/services/chat_games.h"
#include "app/services/diablo_character.h"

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
    if (!IsFirstDiablo(rt.lasting.ProductIndex)) {
        AddChat(rt, kRed, "This command needs Diablo or Diablo Shareware!");
        return Outcome::Done;
    }
    bncs::SendEnterChat(session.bncs, rt.bnet.AccountName, services::MakeRandomDiabloStatstring(session.services));
    AddChat(rt, kGrey, ReplaceAll(session.bncs.connection.logon.DiabloCharacterText, "are a", "are now a"));
    return Outcome::Done;
}

constexpr Command kGameCommands[] = {
    {"makegame", Needs::BattleNet, "/makegame [title].", MakeGame},
    {"joingame", Needs::BattleNet, "/joingame <name>.", JoinGame},
    {"randomstatstring", Needs::BattleNet, {}, ChangeDiabloCharacter},
};

} // namespace

Commands GameCommands() {
    return kGameCommands;
}

} // namespace qerl::commands
