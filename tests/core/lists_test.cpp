#include "app/foundation/core_lists.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using core::FieldBuffer;
using core::kListFull;
using core::kLongestField;
using core::kMostListEntries;

struct Lists : testing::Test, FakeMachine {
    int SetUser(const char* name, UserFlags flags, int ping, const char* text, int mode) {
        conflict = 0;
        return core.SetChannelUser(name, flags, ping, text, &conflict, mode);
    }

    int conflict = 0;
};

TEST_F(Lists, ChannelPositionsCountFromTheNewestUser) {
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_EQ(SetUser(name, 0, 10, "RATS", 0), 0);
    EXPECT_EQ(SetUser("B", 2, 10, "RATS", 0), 3);
    EXPECT_EQ(core.RemoveChannelUser(0, "C", 10, 0), 2);
    EXPECT_EQ(core.RemoveChannelUser(0, "a", 10, 0), 0);
    EXPECT_EQ(RemoveChannelUser(core, "A", 10, ChannelKey::NameAndPing), 3);
    EXPECT_TRUE(IsChannelUserAbsent(core, "A", 10, ChannelKey::Name));

    std::vector<ChannelRow> rows(2);
    FakeList<ChannelRow> view;
    view.rows = &rows;
    ClearChannelUsers(core, view);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(core.IsChannelUserAbsent("B", 10, 1), 1);
}

TEST_F(Lists, AnUpdateIsNoticedAndAnEmptyTextKeepsTheStoredOne) {
    SetUser("Bob", 0, 10, "RATS", 1);
    EXPECT_EQ(SetUser("Bob", 0, 10, "RATS", 1), -1);
    EXPECT_EQ(SetUser("Bob", 0, 10, "", 1), 1);
    EXPECT_EQ(SetUser("Bob", 0, 20, "", 1), 1);
    EXPECT_EQ(SetChannelUser(core, "Bob", 0, 20, "RATS", ChannelKey::NameAndPing).change, ListChange::Unchanged);
    EXPECT_EQ(SetChannelUser(core, "Bob", 0, 20, "PXES", ChannelKey::NameAndPing).change, ListChange::Updated);
}

TEST_F(Lists, TwoPingsUnderOneNameAreTwoUsers) {
    EXPECT_FALSE(SetChannelUser(core, "Bob", 0, 10, "", ChannelKey::NameAndPing).conflict);
    EXPECT_EQ(SetUser("Bob", 0, 20, "", 0), 0);
    EXPECT_EQ(conflict, 1);
    EXPECT_EQ(core.SetChannelUser("Bob", 2, 10, "", &conflict, 0), 2);
    EXPECT_EQ(conflict, 0);
    EXPECT_EQ(core.IsChannelUserAbsent("Bob", 30, 0), 1);
    EXPECT_EQ(core.RemoveChannelUser(0, "Bob", 30, 1), 1);
    EXPECT_EQ(core.IsChannelUserAbsent("Bob", 10, 0), 0);
}

TEST_F(Lists, BotNetUsersAreFoundThreeWaysAndHandBackTheirOldValues) {
    const BotNetUser first{7, 1, 2, "Bot", "Op Home", 0x0100007F, "Ann", "main"};
    const BotNetUser second{9, 0, 0, "BOT", "Void", 0, "Ben", "other"};
    EXPECT_EQ(SetBotNetUser(core, first).change, ListChange::Added);
    SetBotNetUser(core, second);
    EXPECT_EQ(GetBotNetUserById(core, 7), first);
    EXPECT_EQ(GetBotNetUserByAccount(core, "aNN"), first);
    EXPECT_EQ(GetBotNetUserByName(core, "bot"), second);
    EXPECT_FALSE(GetBotNetUserByAccount(core, "An"));

    const BotNetUserChange update = SetBotNetUser(core, {7, 3, 4, "New", "", 5, "Al", "db"});
    EXPECT_EQ(std::tie(update.change, update.oldName, update.oldChannel, update.oldServer, update.oldAccount),
              std::tuple(ListChange::Updated, "Bot", "Op Home", 0x0100007FU, "Ann"));

    std::string name = "....", account = "....", database = "....";
    EXPECT_EQ(core.RemoveBotNetUser(7, name.data(), account.data(), database.data()), 7U);
    EXPECT_EQ(name + account + database, "New.Al..db..");
    EXPECT_FALSE(RemoveBotNetUser(core, 7));
    EXPECT_EQ(RemoveBotNetUser(core, 9), second);
    EXPECT_FALSE(GetBotNetUserById(core, 9));
    SetBotNetUser(core, first);
    ClearBotNetUsers(core);
    EXPECT_FALSE(GetBotNetUserById(core, 7));
}

TEST_F(Lists, IrcUsersAreKeyedByNickAndChannelInAnyCase) {
    EXPECT_EQ(core.SetIRCUser("bob", "@+", "host", "#one"), 0);
    EXPECT_EQ(SetIRCUser(core, "Bob", "%", "", "#two"), ListChange::Added);
    EXPECT_EQ(core.SetIRCUser("BOB", "", "", "#ONE"), 2);
    EXPECT_EQ(GetIRCUser(core, "bOb", "#One"), (IRCUser{"BOB", "", "host"}));
    EXPECT_EQ(GetIRCUser(core, "bob", "ALL"), (IRCUser{"Bob", "%", ""}));
    EXPECT_EQ(core.GetIRCUser("bob", "#two", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(core.GetIRCUser("bob", "#three", nullptr, nullptr, nullptr), 1);
    ClearIRCUsers(core);
    EXPECT_FALSE(GetIRCUser(core, "bob", kAllChannels));
}

TEST_F(Lists, ARenamedIrcUserKeepsTheirPositions) {
    core.SetIRCUser("old", "@", "", "#one");
    core.SetIRCUser("new", "+", "", "#two");
    core.SetIRCUser("old", "%", "", "#three");
    EXPECT_EQ(RenameIRCUser(core, "OLD", "New"), 2);
    EXPECT_EQ(RenameIRCUser(core, "old", "other"), 0);
    EXPECT_EQ(RenameIRCUser(core, "new", "NEW"), 3);
    EXPECT_EQ(GetIRCUser(core, "new", kAllChannels), (IRCUser{"NEW", "%", ""}));
    EXPECT_EQ(core.RemoveIRCUser("new", "#one"), 3);
}

TEST_F(Lists, IrcUsersGoByNickByChannelOrAllAtOnce) {
    for (const char* channel : {"#one", "#two", "#three"})
        for (const char* nick : {"a", "b", "c"})
            core.SetIRCUser(nick, "", "", channel);
    EXPECT_EQ(core.RemoveIRCUser("B", "All"), 3);
    EXPECT_EQ(core.RemoveIRCUser("#ALL", "#Two"), 2);
    EXPECT_FALSE(RemoveIRCUser(core, "a", "#two"));
    EXPECT_EQ(CountIRCChannelUsers(core, "#ONE"), 2);
    EXPECT_EQ(core.RemoveIRCUser("c", "#one"), 3);
    EXPECT_EQ(core.RemoveIRCUser("#all", "all"), 3);
    EXPECT_EQ(CountIRCChannelUsers(core, "#three"), 0);
}

TEST_F(Lists, NamedValuesAreStoredPlusOneAndResetWithTheText) {
    EXPECT_EQ(core.SetNamedText("key", 3, "one"), 1);
    EXPECT_EQ(core.SetNamedFirstValue("key", 5), 1);
    EXPECT_EQ(core.SetNamedSecondValue("key", 8), 1);
    EXPECT_EQ(core.SetNamedFirstValue("KEY", 1), 0);
    EXPECT_EQ(core.GetNamedFirstValue("key"), 6);
    EXPECT_EQ(core.GetNamedSecondValue("key"), 9);

    EXPECT_EQ(core.SetNamedText("key", 4, "two"), 0);
    int first = -1, second = -1;
    EXPECT_EQ(core.GetNamedValues("key", &first, &second), 1);
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    FieldBuffer text{};
    EXPECT_EQ(core.RemoveNamedText("key", text.data()), 1);
    EXPECT_STREQ(text.data(), "two");
    EXPECT_EQ(core.GetNamedSecondValue("key"), 0);

    core.SetNamedText("other", 0, "x");
    EXPECT_EQ(core.GetNamedText("other", text.data()), 1);
    EXPECT_STREQ(text.data(), "x");
    core.ClearNamedTexts();
    EXPECT_EQ(core.GetNamedText("other", text.data()), 0);
}

TEST_F(Lists, OverlongTextsAreCutAndStillFound) {
    const std::string huge(5000, 'x');
    const std::string cut(kLongestField, 'x');
    SetBotNetUser(core, {1, 0, 0, huge, huge, 0, huge, huge});
    EXPECT_EQ(GetBotNetUserByName(core, huge), (BotNetUser{1, 0, 0, cut, cut, 0, cut, cut}));
    SetIRCUser(core, huge, huge, huge, huge);
    EXPECT_EQ(GetIRCUser(core, huge, huge), (IRCUser{cut, cut, cut}));
    SetUser(huge.c_str(), 0, 0, huge.c_str(), 0);
    EXPECT_EQ(SetUser(huge.c_str(), 0, 0, huge.c_str(), 0), -1);
}

TEST_F(Lists, AFullListSaysSoAndStillTakesUpdates) {
    for (std::uint32_t number = 1; number <= kMostListEntries; ++number) {
        const std::string name = std::to_string(number);
        SetUser(name.c_str(), 0, 0, "", 0);
        SetIRCUser(core, name, "", "", "#c");
        SetBotNetUser(core, {.id = number});
        core.SetNamedText(name.c_str(), 0, "");
    }
    EXPECT_EQ(SetChannelUser(core, "late", 0, 0, "", ChannelKey::Name).change, ListChange::Full);
    EXPECT_EQ(SetIRCUser(core, "late", "", "", "#c"), ListChange::Full);
    EXPECT_EQ(SetBotNetUser(core, {.id = 0xFFFFFFFF}).change, ListChange::Full);
    EXPECT_EQ(core.SetNamedText("late", 0, ""), kListFull);
    EXPECT_EQ(SetUser("1", 2, 0, "", 0), static_cast<int>(kMostListEntries));
    RemoveIRCUser(core, "1", "#c");
    EXPECT_EQ(SetIRCUser(core, "late", "", "", "#c"), ListChange::Added);
}

} // namespace
} // namespace qerl::test
