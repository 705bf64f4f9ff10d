#include "app/botnet/database.h"

#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_database.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

// These read our copy of the BotNet's user database, which is there with or without the connection.
namespace qerl::commands {
namespace {

constexpr std::size_t kListingLineLength = 400;

/// Breaks a long listing between its entries: the pane takes no line of that length.
Outcome ShowListing(Runtime& rt, std::string_view listing) {
    constexpr std::string_view kSeparator = ", ";
    if (listing.empty())
        AddChat(rt, kRed, "No matching database entries.");
    while (!listing.empty()) {
        const std::string_view line = listing.substr(0, listing.find(kSeparator, kListingLineLength));
        AddChat(rt, kYellow, CleanText(rt.core, line));
        listing = Mid(listing, line.size() + kSeparator.size());
    }
    return Outcome::Done;
}

Outcome CountEntries(Session& session, std::string_view letters) {
    const FlagLetters mask = LettersToFlags(letters);
    if (letters.empty())
        AddChat(session.rt, kYellow, fmt::format("Database entries: {}.", session.botnet.BotNetDatabaseCount));
    else if (mask != 0)
        AddChat(session.rt, kYellow,
                fmt::format("Database entries with {}: {}.", FlagsToLetters(mask, false),
                            CountDatabaseByFlags(session.rt.core, mask)));
    else
        return Outcome::BadArgument;
    return Outcome::Done;
}

Outcome Find(Session& session, std::string_view name) {
    const auto matches = FindDatabaseMatches(session.rt.core, name);
    return ShowListing(session.rt, matches ? matches->text + botnet::EntryLetters(matches->flags) : "");
}

Outcome FindExact(Session& session, std::string_view name) {
    const FlagLetters flags = GetDatabaseFlags(session.rt.core, name);
    return ShowListing(session.rt, flags != 0 ? fmt::format("{} => {}", name, botnet::EntryLetters(flags)) : "");
}

Outcome FindNames(Session& session, std::string_view pattern) {
    return ShowListing(session.rt, FindDatabaseNames(session.rt.core, pattern));
}

Outcome FindPatterns(Session& session, std::string_view name) {
    return ShowListing(session.rt, ListDatabasePatterns(session.rt.core, name));
}

Outcome FindByFlags(Session& session, std::string_view argument) {
    const CoreLibrary& core = session.rt.core;
    const FlagLetters mask = LettersToFlags(TakeWord(argument));
    if (mask == 0)
        return Outcome::BadArgument;
    return ShowListing(session.rt, argument.empty() ? ListDatabaseByFlags(core, mask)
                                                    : ListDatabaseMatchesByFlags(core, argument, mask));
}

constexpr Command kDatabaseCommands[] = {
    {"databaseusers", Needs::Nothing, "/databaseusers [flags].", CountEntries},
    {"find", Needs::Nothing, "/find <user>.", Find},
    {"findex", Needs::Nothing, "/findex <entry>.", FindExact},
    {"findnames", Needs::Nothing, "/findnames <pattern>.", FindNames},
    {"findpatterns", Needs::Nothing, "/findpatterns <user>.", FindPatterns},
    {"findflags", Needs::Nothing, "/findflags <flags> [user].", FindByFlags},
};

} // namespace

Commands DatabaseCommands() {
    return kDatabaseCommands;
}

} // namespace qerl::commands
