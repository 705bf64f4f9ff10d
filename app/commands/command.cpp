#include "app/commands/command.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/colors.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

namespace qerl::commands {
namespace {

struct Requirement {
    bool met;
    std::string_view refusal;
};

Requirement RequirementOf(const Session& session, Needs needs) {
    const Runtime& rt = session.rt;
    switch (needs) {
    case Needs::BinaryBattleNet:
        if (rt.bnet.InChat)
            return {rt.lasting.ProductIndex != kCHAT, "The chat gateway cannot do that!"};
        [[fallthrough]];
    case Needs::BattleNet:
        return {rt.bnet.InChat, "You are not connected to Battle.net!"};
    case Needs::BotNet:
        return {rt.botnet.BotNetLoggedOn, "You are not connected to BotNet!"};
    case Needs::IRC:
        return {rt.irc.IRCRegistered, "You are not connected to IRC!"};
    case Needs::Realm:
        return {session.services.realm.RealmReady, "You are not connected to a realm!"};
    case Needs::Game:
        return {session.services.gameSocket.IsConnected(), "You are not connected to a game server!"};
    case Needs::Nothing:
        break;
    }
    return {true, {}};
}

} // namespace

bool Require(Session& session, Needs needs) {
    const auto [met, refusal] = RequirementOf(session, needs);
    if (!met)
        AddChat(session.rt, kRed, refusal);
    return met;
}

std::string_view TakeWord(std::string_view& argument) {
    const std::string_view word = LeftOf(argument, " ");
    argument = Trim(argument.substr(word.size()));
    return word;
}

std::optional<std::uint32_t> TakeNumber(std::string_view& argument, std::uint32_t least, std::uint32_t most,
                                        std::optional<std::uint32_t> fallback) {
    if (argument.empty())
        return fallback;
    const auto number = ParseInteger(TakeWord(argument));
    if (!number || *number < least || *number > most)
        return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

Outcome Confirm(Session& session, std::string_view text) {
    AddChat(session.rt, kGrey, CleanText(session.rt.core, text));
    return Outcome::Done;
}

Outcome Refuse(Session& session, std::string_view text) {
    AddChat(session.rt, kRed, CleanText(session.rt.core, text));
    return Outcome::Done;
}

} // namespace qerl::commands
