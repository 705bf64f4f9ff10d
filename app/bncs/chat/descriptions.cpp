/*
 * Puts flags and clan ranks into words and restores words that were replaced by symbols. The flag
 * functions walk a table and join the names of the bits that are set, so the table order is the
 * order in the text. UncensorText first makes a cheap test for a run of symbols and searches its
 * word table only when that succeeds.
 */
#include "app/bncs/chat/descriptions.h"

#include "app/foundation/choice.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <span>
#include <vector>

namespace qerl::bncs {
namespace {

struct FlagName {
    std::uint32_t flag;
    std::string_view name;
};

constexpr FlagName kUserFlagNames[] = {
    {kUserRepresentative, "Blizzard representative"},
    {kUserOperator, "operator"},
    {kUserSpeaker, "speaker"},
    {kUserAdministrator, "Battle.net administrator"},
    {kUserNoUdp, "no UDP"},
    {kUserSquelched, "squelched"},
    {kUserGuest, "special guest"},
};

constexpr FlagName kChannelFlagNames[] = {
    {kChannelGlobal, "globally accessible"},
    {kChannelModerated, "moderated"},
    {kChannelRestricted, "restricted"},
    {kChannelSilent, "silent"},
    {kChannelProductSpecific, "product-specific"},
    {kChannelSystem, "system"},
};

// The rank is the index, from 0 for an initiate to 4 for the leader.
constexpr std::string_view kClanRanks[] = {"an initiate", "a half-member", "a member", "an officer", "the leader"};

struct CensoredWord {
    std::string_view symbols;
    std::string_view word; // of the same length
};

// The order matters where one string of symbols contains another.
constexpr CensoredWord kCensoredWords[] = {
    {"@$%!@%&", "asshole"}, {"@$%!@!&", "asswipe"}, {"#@%$!", "bitch"},         {"$!@!$", "chink"},
    {"$%@%", "clit"},       {"$!$%", "cock"},       {"$&!%", "cunt"},           {"%@$%", "dick"},
    {"%@%&!", "dildo"},     {"&#&$%", "erect"},     {"!@!@!%", "faggot"},       {"!&$%@", "pussy"},
    {"!&$%", "fuck"},       {"!@!$", "gook"},       {"$@$&", "kike"},           {"$%$", "kkk"},
    {"$%&!", "klux"},       {"%&$#@#!", "lesbian"}, {"&@$%&#$@%", "masturbat"}, {"!@!@#", "nigga"},
    {"!@!@&#", "nigger"},   {"!@!@%&", "nipple"},   {"!#!@$&", "orgasm"},       {"!&!@$", "penis"},
    {"$!@%", "shit"},       {"$%&%", "slut"},       {"!@!@!@", "vagina"},       {"!@!#&", "whore"},
    {"%!&$!&", "douche"},   {"@!&$", "anus"},       {"!#@$%", "prick"},         {"$%#!%&!", "scrotum"},
    {"!@#@", "nazi"},
};

constexpr int kShortestCensoredWord = 3;

// Every entry in kCensoredWords consists of at least three of these six symbols in a row, so a
// text without such a run needs no search. A new entry with another symbol or a shorter string
// would need changes here.
bool HasRunOfSymbols(std::string_view text) {
    int run = 0;
    for (const char c : text) {
        const bool isSymbol = c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '@';
        run = isSymbol ? run + 1 : 0;
        if (run == kShortestCensoredWord)
            return true;
    }
    return false;
}

/// A value with the top bit set counts as no flags at all.
bool HasFlags(std::uint32_t flags) {
    // As a signed number, a value with the top bit set is negative, so 0x80000001 fails this test
    // just as 0 does.
    return static_cast<std::int32_t>(flags) > 0;
}

std::string JoinNames(std::span<const FlagName> table, std::uint32_t flags, std::string_view separator) {
    std::vector<std::string_view> names;
    // Bits without an entry are passed over, so the result can be empty although flags are set.
    for (const auto& [flag, name] : table)
        if (flags & flag)
            names.push_back(name);
    return Join(names, separator);
}

std::string Capitalised(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || text[i - 1] == ' ')
            text.replace(i, 1, ToUpper(text.substr(i, 1)));
    return text;
}

} // namespace

std::string DescribeUserFlags(UserFlags flags) {
    return HasFlags(flags) ? JoinNames(kUserFlagNames, flags, ", ") : "";
}

std::string DescribeChannelFlags(ChannelFlags flags, bool capitals) {
    // Zero and values with the top bit set read "private". The text is empty only when flags are
    // set but none of them is in the table.
    std::string text = HasFlags(flags) ? JoinNames(kChannelFlagNames, flags, " ") : "private";
    // "public" is a fallback: a channel that is public and moderated reads just "moderated".
    if (text.empty() && (flags & kChannelPublic))
        text = "public";
    if (text.empty())
        return fmt::format("{:x}", flags);
    return capitals ? Capitalised(text) : text;
}

std::string DescribeClanRank(int rank) {
    const std::string_view name = GetArrayItem(rank, {}, kClanRanks);
    // An empty name marks a rank without an entry, so 7 reads "an unknown rank (7)".
    return name.empty() ? fmt::format("an unknown rank ({})", rank) : std::string(name);
}

std::string UncensorText(std::string_view text) {
    std::string restored(text);
    if (!HasRunOfSymbols(text))
        return restored;
    // Entries are tried in table order over the whole text, and symbols that one entry has
    // replaced are gone for the next. That is why "!&$%@" has to stand before "!&$%", its own
    // beginning.
    for (const auto& [symbols, word] : kCensoredWords)
        for (auto at = restored.find(symbols); at != std::string::npos; at = restored.find(symbols, at))
            restored.replace(at, symbols.size(), word);
    return restored;
}

} // namespace qerl::bncs
