#include "app/bncs/events/channel_list.h"
#include "tests/bncs/events_world.h"

namespace qerl::test {
namespace {

using ChannelUsers = EventsWorld;

/// Stands in for the core library's list when it has met another user of the name on its way to this one.
int UpdatedBesideANamesake(const char*, std::uint32_t, int, const char*, int* conflict, int) {
    *conflict = 1;
    return 1;
}

TEST_F(ChannelUsers, AreAnnouncedAsTheyComeAndGo) {
    rt.bnet.ChannelListingDone = false;
    EXPECT_THAT(Shown(kEventUserShown, "Alice", "TAHC"), ElementsAre(StartsWith("Alice is in the channel using ")));
    rt.bnet.ChannelListingDone = true;
    EXPECT_THAT(Shown(kEventJoin, "Hero*two words", "TAHC"),
                ElementsAre(StartsWith("two words joined the channel using ")));
    EXPECT_THAT(Shown(kEventUserFlags, "Eve", "TAHC"), ElementsAre(StartsWith("Phantom user Eve is here using ")));
    EXPECT_THAT(Shown(kEventLeave, "two words", "quit"), ElementsAre("two words left the channel (quit)."));
    EXPECT_THAT(Rows(), ElementsAre("Alice", "Eve"));
    EXPECT_EQ(rt.bnet.ChannelUserCount, 2);
    EXPECT_THAT(RelayedIds(), ElementsAre(kEventUserShown, kEventJoin, kEventJoin, kEventLeave));

    rt.settings.EnterLeaveNotify = false;
    EXPECT_THAT(Shown(kEventJoin, "Bob", "TAHC"), IsEmpty());
    EXPECT_THAT(Shown(kEventJoin, "Staff", "TAHC", kUserAdministrator), ElementsAre(StartsWith("Staff joined")));
}

TEST_F(ChannelUsers, TheVoidIsQuiet) {
    rt.bnet.CurrentChannel = kTheVoid;
    Receive(kEventUserFlags, "Eve", "TAHC");
    Receive(kEventJoin, "Eve", "TAHC", 0, 99);
    EXPECT_THAT(Printed(), IsEmpty());
    EXPECT_THAT(RelayedIds(), IsEmpty());
    EXPECT_THAT(Rows(), ElementsAre("Eve", "Eve"));
}

TEST_F(ChannelUsers, StandByRankAndThenByArrival) {
    List({"a", "b", "c", "d", "e", "f"});
    Receive(kEventUserFlags, "e", "", kUserOperator);
    Receive(kEventUserFlags, "b", "", kUserOperator | kUserSpeaker);
    Receive(kEventUserFlags, "c", "", kUserSpeaker);
    Receive(kEventUserFlags, "f", "", kUserAdministrator);
    Receive(kEventUserFlags, "a", "", kUserSquelched);
    Receive(kEventJoin, "g", "TAHC", kUserRepresentative);
    EXPECT_THAT(Rows(), ElementsAre("g", "f", "e", "b", "c", "a", "d"));
}

TEST_F(ChannelUsers, AGroupNeverRunsOutOfNumbers) {
    List({"plain"});
    Receive(kEventJoin, "op1", "TAHC", kUserOperator);
    rt.lists.channel.back().sortNumber = 399'999;
    Receive(kEventJoin, "speaker", "TAHC", kUserSpeaker);
    Receive(kEventJoin, "op2", "TAHC", kUserOperator);
    EXPECT_THAT(Rows(), ElementsAre("op1", "op2", "speaker", "plain"));
}

TEST_F(ChannelUsers, UpdatesChangeOnlyWhatTheyBring) {
    List({"Bob"}, "RATS");
    EXPECT_THAT(Shown(kEventUserFlags, "Bob", "", 0x1A), ElementsAre("User update: Bob now has flags 1a."));
    EXPECT_EQ(rt.lists.channel.at(0).statstring, "RATS");
    EXPECT_THAT(Shown(kEventUserFlags, "Bob", "", 0x1A), IsEmpty());
    EXPECT_THAT(Shown(kEventUserShown, "Bob", "PXES", 0x1A), ElementsAre(StartsWith("Stats update: Bob is using ")));
    EXPECT_THAT(Shown(kEventUserShown, "Bob", "LTRD hello", 0x1A), ElementsAre("<Bob> (Statchat) hello."));
    EXPECT_THAT(RelayedIds(), ElementsAre(kEventUserFlags, kEventUserFlags, kEventUserFlags));
}

TEST_F(ChannelUsers, AnUpdateIsAnnouncedAndRelayedForEachThingThatChanged) {
    const struct {
        const char* what;
        bool namesake;
        UserFlags flags;
        const char* statstring;
        std::vector<const char*> printed; // how the lines begin
        std::size_t relays;
    } cases[] = {
        {"flags", false, kUserSquelched, "", {"User update: Bob now has flags 20."}, 1},
        {"statstring", false, 0, "PXES", {"Stats update: Bob is using "}, 1},
        {"both",
         false,
         kUserSquelched,
         "PXES",
         {"User update: Bob now has flags 20.", "Stats update: Bob is using "},
         2},
        {"namesake",
         true,
         kUserSquelched,
         "TAHC",
         {"Duplicate user Bob joined the channel using ", "User update: Bob now has flags 20."},
         1},
    };
    const auto realList = core.SetChannelUser;
    for (const auto& [what, namesake, flags, statstring, printed, relays] : cases) {
        bncs::ClearChannelList(session);
        List({"Bob"});
        core.SetChannelUser = namesake ? UpdatedBesideANamesake : realList;
        std::vector<testing::Matcher<std::string>> lines;
        for (const char* line : printed)
            lines.push_back(StartsWith(line));
        EXPECT_THAT(Shown(kEventUserFlags, "Bob", statstring, flags), testing::ElementsAreArray(lines)) << what;
        EXPECT_EQ(RelayedIds(), std::vector<std::uint32_t>(relays, kEventUserFlags)) << what;
        core.SetChannelUser = realList;
    }
}

TEST_F(ChannelUsers, PingsTellNamesakesApartUnlessTheyAreDynamic) {
    List({"Bob"});
    EXPECT_THAT(Shown(kEventJoin, "Bob", "TAHC", 0, 99), ElementsAre(StartsWith("Duplicate user Bob joined")));
    Receive(kEventLeave, "Bob");
    ASSERT_THAT(Rows(), ElementsAre("Bob"));
    EXPECT_EQ(rt.lists.channel[0].ping, 99);

    rt.bnet.DynamicPings = rt.settings.ShowPingChange = true;
    EXPECT_THAT(Shown(kEventUserFlags, "Bob", "TAHC", 0, 7), ElementsAre("Bob now has a ping time of 7ms."));
    Receive(kEventLeave, "Bob", "", 0, 8);
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(ChannelUsers, AnInvisibleCheckShowsFiveUpdatesAndEndsWithALeave) {
    List({"Bob"});
    state.InvisibleCheckActive = true;
    for (int i = 1; i <= 8; ++i)
        Receive(kEventUserFlags, "Bob", "", i % 2 ? kUserSquelched : 0);
    EXPECT_EQ(Printed().size(), 5u);
    EXPECT_EQ(state.InvisibleCheckCount, 8);
    Receive(kEventLeave, "Bob");
    EXPECT_FALSE(state.InvisibleCheckActive);
}

TEST_F(ChannelUsers, OurOwnEntryGivesOurRankAndOneStaffLine) {
    Receive(kEventUserShown, "Me", "RATS", kUserOperator, 99);
    EXPECT_EQ(rt.bnet.OwnUserFlags, 0u);
    EXPECT_EQ(Shown(kEventUserShown, "Me", "PXES", 0x09).at(0), "Battle.net administrator logon successful!");
    EXPECT_EQ(rt.bnet.OwnStatstring, "PXES");
    EXPECT_THAT(Shown(kEventUserShown, "Me", "PXES", 0x01), ElementsAre(StartsWith("User update")));
    EXPECT_EQ(rt.bnet.OwnUserFlags, kUserRepresentative);
}

TEST_F(ChannelUsers, AnOperatorDesignatesTheHeirWheneverThereIsNone) {
    rt.settings.DesignatedHeir = "bob";
    List({"Me", "Bob"});
    Receive(kEventUserFlags, "Me", "", kUserOperator);
    EXPECT_THAT(Said(), ElementsAre("/designate bob"));
    Receive(kEventInfo, "Me", "Bob is your new designated heir.");
    Receive(kEventUserFlags, "Me", "", kUserOperator);
    EXPECT_THAT(Said(), IsEmpty());
    Receive(kEventLeave, "Bob");
    Receive(kEventJoin, "Bob", "TAHC");
    EXPECT_THAT(Said(), ElementsAre("/designate Bob"));
}

TEST_F(ChannelUsers, LeftAloneWeRespellTheHomeChannel) {
    const struct {
        const char *channel, *home;
        bool rejoins;
    } cases[] = {{"home", "Home", true},
                 {"Home", "Home", false},
                 {"Lab", "Home", false},
                 {"Clan Xyz", "clan xyz", false},
                 {"clan abc", "Clan Abc", true}};
    session.connection.replies.OwnClanTag = "ABC";
    for (const auto& [channel, home, rejoins] : cases) {
        rt.bnet.CurrentChannel = channel;
        rt.settings.HomeChannel = home;
        state.HomeRejoinPending = false;
        for (int twice = 0; twice < 2; ++twice) {
            List({"Me", "Bob"});
            Receive(kEventLeave, "Bob");
        }
        EXPECT_EQ(std::exchange(ports.calls, {}), rejoins ? Lines{"ProcessCommand rejoin "s + home} : Lines{})
            << channel;
    }
}

} // namespace
} // namespace qerl::test
