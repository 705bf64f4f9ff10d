/*
 * Compares the command table with the documentation page and with a list of words already taken.
 * RowOf builds the start of the row that a command should have, and the page test strikes each
 * such row from those it read. A command without a row and a row without a command both fail.
 */
#include "app/commands/dispatcher.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace qerl::test {
namespace {

using namespace commands;

/// The first two cells of the command's row.
std::string RowOf(const Command& command) {
    // Indexed by the numeric value of the command's need, so the order must follow the
    // enumerators.
    constexpr std::string_view kNeeds[] = {"-", "Battle.net", "BotNet", "IRC", "realm", "game", "binary Battle.net"};
    std::string_view arguments = RightOf(command.usage, " ");
    if (arguments.ends_with('.'))
        arguments.remove_suffix(1);
    // A bar would end the table cell, so it is escaped: nick|channel becomes nick\|channel.
    return fmt::format("| `/{}{}{}` | {} |", command.keyword, arguments.empty() ? "" : " ",
                       ReplaceAll(arguments, "|", "\\|"), kNeeds[static_cast<int>(command.needs)]);
}

TEST(CommandsPage, ListsExactlyTheCommandsOfTheTable) {
    const std::string page = ReadFile(QERL_COMMANDS_PAGE).value();
    std::multiset<std::string> rows;
    // Adding 3 steps over the end of the first cell, and the next bar closes the second. Later
    // cells are cut off.
    for (const std::string_view line : SplitLines(page))
        if (line.starts_with("| `/"))
            rows.emplace(line.substr(0, line.find(" |", line.find("` |") + 3) + 2));

    // Erasing by value removes all equal rows and returns their number, so a row that stands twice
    // gives 2 and fails.
    for (const Command& command : AllCommands())
        EXPECT_EQ(rows.erase(RowOf(command)), 1u) << "The page needs one row that begins " << RowOf(command);
    EXPECT_THAT(rows, testing::IsEmpty());
}

// Insertion reports false for a word already in the set, whether it was listed here or added by an
// earlier command. Keywords are lowered first because they are matched in any case.
TEST(CommandTable, NoKeywordHidesAnotherOrOneOfTheServers) {
    std::set<std::string> taken{"w",    "m",         "msg",     "whisper", "me",    "emote",   "j",      "join",
                                "f",    "c",         "friends", "clan",    "who",   "whois",   "whoami", "where",
                                "dnd",  "unban",     "squelch", "stats",   "time",  "users",   "help",   "resign",
                                "mail", "o",         "options", "channel", "games", "whereis", "r",      "reply",
                                "rw",   "unsquelch", "beep",    "nobeep",  "astat"};
    for (const Command& command : AllCommands())
        EXPECT_TRUE(taken.insert(ToLower(command.keyword)).second) << command.keyword;
}

} // namespace
} // namespace qerl::test
