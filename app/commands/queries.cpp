#include "app/bncs/chat/queries.h"
#include "app/bncs/chat/requests.h"
#include "app/bncs/events/names.h"
#include "app/commands/command.h"
#include "app/foundation/text.h"
#include "app/state/user_data_keys.h"

#include <algorithm>

namespace qerl::commands {
namespace {

constexpr std::uint32_t kLongestLadderPage = 20;
constexpr std::uint32_t kUsualLadderPage = 10;
constexpr std::uint32_t kLongestGameList = 255;
constexpr std::uint32_t kUsualGameList = 20;

struct SortWord {
    std::string_view word;
    bncs::LadderSort method;
};

constexpr SortWord kSortWords[] = {
    {"", bncs::kByRating},
    {"rating", bncs::kByRating},
    {"wins", bncs::kByWins},
    {"games", bncs::kByGamesPlayed},
};

/// Removes a product code; empty for a word that is none.
std::string_view TakeProduct(std::string_view& argument) {
    const auto product = std::ranges::find(kProducts, ToUpper(TakeWord(argument)), &ProductInfo::code);
    return product == kProducts.end() ? "" : product->code;
}

/// Reads "[league] [sort]", which must be all that is left.
std::optional<bncs::Ladder> ParseLadder(std::string_view product, std::string_view rest) {
    const auto league = TakeNumber(rest, 0, UINT32_MAX, bncs::Ladder().league);
    const auto* sort = std::ranges::find(kSortWords, ToLower(rest), &SortWord::word);
    if (product.empty() || !league || sort == std::end(kSortWords))
        return std::nullopt;
    return bncs::Ladder{product, *league, sort->method};
}

template <const auto& keys>
Outcome QueryUser(Session& session, std::string_view user) {
    bncs::RequestUserData(session.bncs, bncs::SpelledName(user), bncs::kPlainRequest, keys);
    return Outcome::Done;
}

/// The profile's reply names the clan, and its handler goes on to ask for the membership.
Outcome QueryClan(Session& session, std::string_view user) {
    bncs::RequestProfile(session.bncs, bncs::SpelledName(user), 0);
    return Outcome::Done;
}

Outcome QueryLadderRecord(Session& session, std::string_view argument) {
    const std::string user = bncs::SpelledName(TakeWord(argument));
    const std::string_view product = TakeProduct(argument);
    if (product.empty() || !argument.empty())
        return Outcome::BadArgument;
    bncs::RequestUserData(session.bncs, user, product, LadderKeys);
    return Outcome::Done;
}

Outcome QueryKey(Session& session, std::string_view argument) {
    const std::string_view user = TakeWord(argument);
    if (argument.empty())
        return Outcome::BadArgument;
    bncs::RequestUserKey(session.bncs, user, argument);
    return Outcome::Done;
}

Outcome QueryLadderPage(Session& session, std::string_view argument) {
    const std::string_view product = TakeProduct(argument);
    const auto firstRank = TakeNumber(argument, 1, UINT32_MAX, 1);
    const auto count = TakeNumber(argument, 1, kLongestLadderPage, kUsualLadderPage);
    const auto ladder = ParseLadder(product, argument);
    if (!firstRank || !count || !ladder)
        return Outcome::BadArgument;
    bncs::RequestLadderPage(session.bncs, *ladder, *firstRank - 1, *count);
    return Outcome::Done;
}

Outcome QueryLadderRank(Session& session, std::string_view argument) {
    const std::string_view user = TakeWord(argument);
    const std::string_view product = TakeProduct(argument);
    const auto ladder = ParseLadder(product, argument);
    if (!ladder)
        return Outcome::BadArgument;
    bncs::RequestLadderRank(session.bncs, *ladder, user);
    return Outcome::Done;
}

Outcome QueryGames(Session& session, std::string_view argument) {
    const auto count = TakeNumber(argument, 1, kLongestGameList, kUsualGameList);
    const auto type = TakeNumber(argument, 0, UINT16_MAX, 0);
    if (!count || !type || !argument.empty())
        return Outcome::BadArgument;
    bncs::RequestGameList(session.bncs, static_cast<std::uint16_t>(*type), *count);
    return Outcome::Done;
}

Outcome QueryGame(Session& session, std::string_view argument) {
    const std::string_view name = Trim(LeftOf(argument, ","));
    if (name.empty())
        return Outcome::BadArgument;
    bncs::RequestGameInfo(session.bncs, name, Trim(RightOf(argument, ",")));
    return Outcome::Done;
}

Outcome QueryRealms(Session& session, std::string_view) {
    bncs::RequestRealmList(session.bncs);
    return Outcome::Done;
}

constexpr Command kQueryCommands[] = {
    {"profile", Needs::BinaryBattleNet, "/profile <user>.", QueryUser<ProfileKeys>},
    {"claninfo", Needs::BinaryBattleNet, "/claninfo <user>.", QueryClan},
    {"recorddata", Needs::BinaryBattleNet, "/recorddata <user>.", QueryUser<RecordKeys>},
    {"sysrecorddata", Needs::BinaryBattleNet, "/sysrecorddata <user>.", QueryUser<SystemKeys>},
    {"ladderrecorddata", Needs::BinaryBattleNet, "/ladderrecorddata <user> <product>.", QueryLadderRecord},
    {"rawquery", Needs::BinaryBattleNet, "/rawquery <user> <key>.", QueryKey},
    {"ladderpage", Needs::BinaryBattleNet, "/ladderpage <product> [first rank] [count] [league] [rating|wins|games].",
     QueryLadderPage},
    {"ladderrank", Needs::BinaryBattleNet, "/ladderrank <user> <product> [league] [rating|wins|games].",
     QueryLadderRank},
    {"listgames", Needs::BinaryBattleNet, "/listgames [count] [game type].", QueryGames},
    {"showgame", Needs::BinaryBattleNet, "/showgame <name>[, password].", QueryGame},
    {"listrealms", Needs::BinaryBattleNet, {}, QueryRealms},
};

} // namespace

Commands QueryCommands() {
    return kQueryCommands;
}

} // namespace qerl::commands
