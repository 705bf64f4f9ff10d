/*
 * Pins down the user database and the pattern matcher of the core library. Entries pair a name,
 * which may be a pattern, with flag bits; lookups either take the name literally or match it
 * against the stored patterns. Most tests go through the wrapper functions, while a few call the
 * core's raw entries to fix their buffer protocol: one call with a null buffer returns a length
 * and keeps the text, a second call copies it.
 */
#include "app/foundation/core_database.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Database : testing::Test, World {
    void Add(std::string_view name, std::string_view letters) { AddDatabaseEntry(core, name, LettersToFlags(letters)); }
    // Unites the flags of the entries that match the name and returns them as letters.
    std::string Matching(std::string_view name) { return FlagsToLetters(GetMatchingDatabaseFlags(core, name), false); }
};

TEST_F(Database, ANameMayStandTwice) {
    EXPECT_EQ(SetDatabaseFlags(core, "B*b", 1), 0U);
    AddDatabaseEntry(core, "b*B", 2);
    // Reading takes the newest of the two entries, and the name is compared as text, so "bob"
    // below finds nothing.
    EXPECT_EQ(GetDatabaseFlags(core, "B*B"), 2U);
    EXPECT_EQ(GetDatabaseFlags(core, "bob"), 0U);
    // Setting changes both entries but returns the former flags of the older one. That is why each
    // of the two removals below takes away one entry and returns 4.
    EXPECT_EQ(SetDatabaseFlags(core, "b*b", 4), 1U);
    EXPECT_EQ(RemoveDatabaseEntry(core, "B*b"), 4U);
    EXPECT_EQ(Matching("Bob"), "C");
    EXPECT_EQ(RemoveDatabaseEntry(core, "b*b"), 4U);
    EXPECT_EQ(RemoveDatabaseEntry(core, "b*b"), 0U);
    EXPECT_EQ(Matching("Bob"), "");
}

TEST_F(Database, ListingsRunFromTheNewestEntry) {
    Add("b*", "ZA");
    Add("Bob", "CA");
    Add("ann", "A");
    Add("?ob", "");
    Add("*b", "B");
    EXPECT_EQ(Matching("BOB"), "ABCZ");
    // Here the argument is the pattern and the stored names are plain text, so b* is not found.
    EXPECT_EQ(FindDatabaseNames(core, "*B"), "*b, ?ob, bob");
    // Lists only entries that are themselves patterns, which leaves out bob.
    EXPECT_EQ(ListDatabasePatterns(core, "Bob"), "*b: B, ?ob: , b*: AZ");
    EXPECT_EQ(ListDatabaseByFlags(core, FlagLetter('A')), "ann: A, bob: AC, b*: AZ");
    // An entry has to hold all the flags asked for; only bob has both A and C.
    EXPECT_EQ(CountDatabaseByFlags(core, LettersToFlags("AC")), 1);
    EXPECT_EQ(ListDatabaseMatchesByFlags(core, "Bob", FlagLetter('A')), "bob: AC, b*: AZ");
    // A star in the name asked about is an ordinary character, so the entry bob does not match.
    EXPECT_EQ(ListDatabaseMatchesByFlags(core, "b*", FlagLetter('A')), "b*: AZ");
    ClearDatabase(core);
    EXPECT_EQ(FindDatabaseNames(core, "*"), "");
}

TEST_F(Database, MatchesBeginWithTheFirstEntryThatHasFlags) {
    Add("b??", "");
    Add("bob", "C");
    Add("*bob*", "A");
    Add("b*", "");
    const auto matches = FindDatabaseMatches(core, "Bob");
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->text, "*bob* bob b?? => ");
    EXPECT_EQ(matches->flags, LettersToFlags("AC"));
    EXPECT_FALSE(FindDatabaseMatches(core, "Ben"));
}

TEST_F(Database, TheKeptTextOutlastsCallsThatFindNothing) {
    std::string buffer = "........";
    EXPECT_EQ(core.ListDatabasePatterns(nullptr, buffer.data()), 1);
    EXPECT_EQ(buffer, "........");

    std::string name = "BOB";
    core.AddDatabaseEntry(name.data(), FlagLetter('A'));
    // The core lowers the caller's own buffer in place, so it must be given writable text.
    EXPECT_EQ(name, "bob");
    // Six is the length of "bob: A". With 1 as the second argument the call returns the number of
    // entries instead.
    EXPECT_EQ(core.ListDatabaseByFlags(FlagLetter('A'), 0, nullptr), 6);
    EXPECT_EQ(core.ListDatabaseByFlags(FlagLetter('A'), 1, nullptr), 1);
    EXPECT_EQ(core.ListDatabaseByFlags(0, 0, nullptr), 0);
    EXPECT_EQ(core.ListDatabaseMatchesByFlags(name.data(), 0, nullptr), 0);
    EXPECT_EQ(core.ListDatabasePatterns(name.data(), nullptr), 0);
    core.ListDatabaseByFlags(0, 0, buffer.data());
    // The failed calls before this left the kept text alone. Six characters are copied without a
    // final zero, so the last two dots survive.
    EXPECT_EQ(buffer, "bob: A..");
}

TEST_F(Database, RefusesAnOverlongPatternRatherThanWidenIt) {
    const std::string stem(core::kLongestField - 1, 'a');
    // The pattern is one character over the limit. Cut to fit, it would lose its b and match every
    // name that begins with the stem, so it is refused whole.
    EXPECT_FALSE(AddDatabaseEntry(core, stem + "*b", 1));
    EXPECT_EQ(Matching(stem + "c"), "");
    EXPECT_TRUE(AddDatabaseEntry(core, stem + "*", 1));
    EXPECT_EQ(Matching(std::string(5000, 'A')), "A");
}

TEST_F(Database, SilencesUsersOnlyAtTheBase) {
    // The base is the home channel, compared in any case, together with the home database; leaving
    // the channel below is enough to end the silencing.
    rt.settings.ChannelBase = "Op Home";
    rt.bnet.CurrentChannel = "op home";
    rt.settings.DatabaseBase = rt.lasting.BotNetOwnDatabase = "main";
    // B silences unless A, N or S stands beside it, while Z does so even beside A. Each set of
    // letters also serves as the user's name, so the entries do not match one another.
    const std::pair<const char*, bool> cases[] = {{"B", true},   {"BC", true},  {"AZ", true}, {"AB", false},
                                                  {"BN", false}, {"BS", false}, {"C", false}};
    for (const auto& [letters, silenced] : cases) {
        Add(letters, letters);
        EXPECT_EQ(GetUserAccessFlags(rt, letters), silenced) << letters;
    }
    rt.bnet.CurrentChannel = "Elsewhere";
    EXPECT_FALSE(GetUserAccessFlags(rt, "AZ"));
}

struct Patterns : testing::Test, FakeMachine {};

TEST_F(Patterns, MatchWholeNames) {
    // The matcher has to go back and try a star again, as for *aab on aaab. It respects case,
    // treats a star in the name as an ordinary character, and keeps the blank after a comma as
    // part of the next pattern. A trailing comma adds an empty pattern, which matches the empty
    // name.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a*b", "ab", true},    {"a*b", "abab", true},    {"a*b", "aba", false}, {"a?c", "abc", true},
        {"a?c", "ac", false},   {"*", "", true},          {"", "", true},        {"", "a", false},
        {"a**", "a", true},     {"A*", "abc", false},     {"*a", "*ba", true},   {"*aab", "aaab", true},
        {"a*,b*", "bob", true}, {"a*, b*", "bob", false}, {"a,", "", true},
    };
    for (const auto& [list, name, matches] : cases)
        EXPECT_EQ(MatchCommaPatterns(core, name, list), matches) << list << " on " << name;
    EXPECT_EQ(core.MatchCommaPatterns(nullptr, "*"), 0);
    EXPECT_EQ(core.MatchCommaPatterns("", nullptr), 0);
}

TEST_F(Patterns, ManyStarsEndPromptly) {
    std::string pattern;
    for (int star = 0; star < 500; ++star)
        pattern += "*a";
    // The final b cannot match, so each placement of the 500 stars fails. A matcher that tried all
    // their combinations would not finish in any useful time.
    EXPECT_FALSE(MatchCommaPatterns(core, std::string(2000, 'a'), pattern + "b"));
}

TEST_F(Patterns, TheStoredListIgnoresCaseAndHasItsOwnResultText) {
    EXPECT_EQ(core.ListPatterns(nullptr), 0);
    EXPECT_EQ(core.AddPattern("Foo"), 1);
    // Returns 0 because the pattern is already stored in another case.
    EXPECT_EQ(core.AddPattern("foo"), 0);
    core.AddPattern("B*");
    core.AddPattern("c");
    EXPECT_EQ(core.MatchPatterns("BAR"), 1);

    std::string listed(core.ListPatterns(nullptr), '\0');
    // This call makes a result text of its own between the measuring and the copying; the listing
    // must not be overwritten by it.
    core.SanitizeText("other", nullptr);
    core.ListPatterns(listed.data());
    EXPECT_EQ(listed, "c, b*, foo");

    // Removal needs the stored pattern itself; a name that merely matches b* removes nothing.
    EXPECT_EQ(core.RemovePattern("bar"), 0);
    EXPECT_EQ(core.RemovePattern("B*"), 1);
    EXPECT_EQ(core.MatchPatterns("bar"), 0);
    core.ClearPatterns();
    EXPECT_EQ(core.MatchPatterns("foo"), 0);
}

} // namespace
} // namespace qerl::test
