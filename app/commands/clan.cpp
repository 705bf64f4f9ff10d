#include "app/bncs/chat/clan.h"
#include "app/commands/command.h"
#include "app/foundation/text.h"

namespace qerl::commands {
namespace {

constexpr std::size_t kLongestTag = 4;

Outcome CheckTag(Session& session, std::string_view argument) {
    const std::string_view tag = TakeWord(argument);
    const bool fits = ReplaceAll(tag, R"(\0)", "0").size() <= kLongestTag;
    if (!fits || !bncs::IsClanTag(bncs::PackClanTag(tag)) || argument.empty())
        return Outcome::BadArgument;
    bncs::RequestClanCandidates(session.bncs, tag, argument);
    return Outcome::Done;
}

Outcome InviteFounders(Session& session, std::string_view argument) {
    auto names = Split(argument, " ");
    std::erase(names, "");
    if (names.size() != bncs::kClanFounders)
        return Outcome::BadArgument;
    if (session.bncs.connection.replies.ClanCreationCookie == 0)
        return Refuse(session, "Use /w3x70 first!");
    bncs::SendClanCreationInvitation(session.bncs, Join(names, " "));
    return Outcome::Done;
}

constexpr Command kClanCommands[] = {
    {"w3x70", Needs::BinaryBattleNet, "/w3x70 <tag> <clan name>.", CheckTag},
    {"w3x71", Needs::BinaryBattleNet, "/w3x71 <9 candidates>.", InviteFounders},
};

} // namespace

Commands ClanCommands() {
    return kClanCommands;
}

} // namespace qerl::commands
