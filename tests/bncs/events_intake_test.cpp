#include "tests/bncs/events_world.h"

#include "app/foundation/core_database.h"
#include "app/foundation/user_names.h"

namespace qerl::test {
namespace {

struct Intake : EventsWorld {
    Intake() { rt.settings.DisableShortvisitProtect = false; }

    Lines Released() {
        clock.Advance(rt.settings.ShortvisitProtectDelta);
        return Printed();
    }
};

TEST_F(Intake, HoldsANewcomersEventsUntilTheBatchIsDue) {
    List({"Alice"});
    Receive(kEventJoin, "Bob", "TAHC");
    clock.Advance(2000);
    Receive(kEventTalk, "Bob", "hi");
    Receive(kEventTalk, "Alice", "first");
    clock.Advance(499);
    EXPECT_THAT(Printed(), ElementsAre("<Alice> first"));
    clock.Advance(1);
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Bob joined the channel using "), "<Bob> hi"));
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::SpamDrain));
}

TEST_F(Intake, AShortVisitLeavesNoTrace) {
    for (const std::string& name : {"Bob"s, "two words"s, "Hero*Bob"s, std::string(40, 'x')}) {
        Receive(kEventJoin, name, "TAHC");
        Receive(kEventEmote, name, "spams");
        Receive(kEventLeave, name);
        EXPECT_THAT(Released(), IsEmpty()) << name;
        EXPECT_THAT(Rows(), IsEmpty()) << name;
    }
}

TEST_F(Intake, EnteringAChannelDiscardsWhatIsHeld) {
    Receive(kEventJoin, "Bob", "TAHC");
    Shown(kEventChannel, "Me", "Lab");
    EXPECT_THAT(Released(), IsEmpty());
}

TEST_F(Intake, CombinesUpdatesWithTheHeldJoin) {
    rt.settings.CombineChatEvents = true;
    Receive(kEventJoin, "Bob", "RATS");
    Receive(kEventUserShown, "Bob", "RATS 0 0 7 0 0 0 0 0 RATS");
    Receive(kEventUserFlags, "Bob", "", kUserOperator);
    Receive(kEventUserFlags, "Bob", "RATS", kUserOperator);
    EXPECT_THAT(Released(), ElementsAre(StartsWith("Bob joined")));
    EXPECT_EQ(rt.lists.channel.at(0).statstring, "RATS 0 0 7 0 0 0 0 0 RATS");
    EXPECT_EQ(rt.lists.channel.at(0).flags, kUserOperator);
}

TEST_F(Intake, KeepsTheThreeOldestOfASpeakerOrAText) {
    rt.settings.SpamDetection = true;
    for (int i = 0; i < 21; ++i)
        Receive(kEventTalk, fmt::format("u{}", i), "buy");
    EXPECT_THAT(Released(), ElementsAre("Spam detected (18 messages ignored)!", "<u0> buy", "<u1> buy", "<u2> buy"));
    for (int i = 0; i < 21; ++i)
        Receive(kEventTalk, "u", std::to_string(i));
    EXPECT_THAT(Released(), ElementsAre("Spam detected (18 messages ignored)!", "<u> 0", "<u> 1", "<u> 2"));
    for (int i = 0; i < 20; ++i)
        Receive(kEventTalk, "u", "buy");
    EXPECT_EQ(Released().size(), 20u);
}

TEST_F(Intake, SamplesAFloodThatNeverRepeats) {
    rt.settings.SpamDetection = true;
    for (int i = 0; i < 25; ++i)
        Receive(kEventTalk, fmt::format("u{}", i), std::to_string(i));
    Lines expected{"Spam detected (15 messages ignored)!"};
    for (const int i : {0, 1, 2, 5, 10, 15, 20, 22, 23, 24})
        expected.push_back(fmt::format("<u{0}> {0}", i));
    EXPECT_EQ(Released(), expected);
}

TEST_F(Intake, AFullQueueIsReleasedEarlyAndLosesNothing) {
    for (int i = 0; i < 2500; ++i)
        Receive(kEventTalk, "Ghost", "boo");
    EXPECT_LT(state.ShortVisitQueue.size(), 1000u);
    EXPECT_EQ(Released().size(), 2500u);
}

TEST_F(Intake, SilencesMarkedUsersAtTheBaseButLetsThemLeave) {
    List({"Troll"});
    AddDatabaseEntry(core, "troll*", FlagLetter('Z'));
    EXPECT_THAT(Shown(kEventTalk, "Troll", "hi"), ElementsAre("<Troll> hi"));
    rt.settings.ChannelBase = "home";
    rt.lasting.BotNetOwnDatabase = rt.settings.DatabaseBase;
    Receive(kEventTalk, "Troll", "hi");
    Receive(kEventJoin, "Troll2", "TAHC");
    Receive(kEventLeave, "Troll");
    EXPECT_THAT(Released(), ElementsAre("Troll left the channel."));
}

TEST_F(Intake, TheFirstUserOfAnotherProductTellsHowAccountsAreWritten) {
    rt.lasting.ProductIndex = kD2XP;
    Receive(kEventJoin, "Hero", "PX2D");
    EXPECT_EQ(MangleName(rt, "a"), "*a");
    Receive(kEventJoin, "Bob", "RATS");
    EXPECT_EQ(MangleName(rt, "a"), "a");

    state = {};
    rt.bnet.ServerOmitsNamePrefix = false;
    Receive(kEventJoin, "*Bob", "RATS");
    Receive(kEventJoin, "Eve", "RATS");
    EXPECT_EQ(MangleName(rt, "a"), "*a");
}

} // namespace
} // namespace qerl::test
