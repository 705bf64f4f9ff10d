#include "tests/bncs/events_world.h"

namespace qerl::test {
namespace {

struct ServerTexts : EventsWorld {
    Lines Info(std::string_view text, std::string_view name = {}) { return Shown(kEventInfo, name, text); }
};

TEST_F(ServerTexts, ABroadcastNamesItsSenderAndFlashes) {
    EXPECT_THAT(Shown(kEventBroadcast, "Staff", "Restart soon"),
                ElementsAre("Server broadcast from Staff: Restart soon"));
    EXPECT_EQ(display.flashes, 1);
}

TEST_F(ServerTexts, TheUnignoreAnswerUnmasksAnUnofficialServerOnce) {
    EXPECT_THAT(Info("User was not being ignored."),
                ElementsAre(StartsWith("Warning: This appears to be an unofficial")));
    EXPECT_TRUE(rt.bnet.UsingThirdPartyServer && rt.bnet.DynamicPings);
    EXPECT_THAT(Info("User was not being ignored."), IsEmpty());
    EXPECT_THAT(RelayedIds(), IsEmpty());
}

TEST_F(ServerTexts, AwayNoticesShowOnlyWhenTheUserCausedAChange) {
    const struct {
        const char* text;
        int idleMinutes;
        bool shown, away;
    } steps[] = {
        {"You are now marked as being away.", 0, true, true},
        {"You are now marked as being away.", 0, false, true},
        {"You are no longer marked as away.", -1, false, false},
        {"You are now marked as being away.", 5, false, true},
        {"You are no longer marked as away.", 0, true, false},
        {"You are still marked as being away.", 0, false, true},
    };
    for (const auto& [text, idleMinutes, shown, away] : steps) {
        session.idle.IdleMinutes = idleMinutes;
        EXPECT_EQ(Info(text), shown ? Lines{text} : Lines{});
        EXPECT_EQ(session.idle.IsAway, away) << text;
    }
}

TEST_F(ServerTexts, AKickFromAPrivateChannelIsAnsweredUnlessItComesTooSoon) {
    const std::string kick = "Bob kicked you out of the channel!";
    EXPECT_THAT(Info(kick), ElementsAre(kick));
    clock.Advance(5000);
    Info(kick);
    EXPECT_THAT(Said(), ElementsAre("/join Home"));
    Info(kick);
    EXPECT_THAT(Said(), ElementsAre("/join Home"));
    rt.bnet.CurrentChannelFlags = kChannelPublic;
    Info(kick);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(ServerTexts, BansAndTheGreetingCanBeHidden) {
    rt.settings.BanKickNotify = rt.settings.ShowServerMOTD = false;
    EXPECT_THAT(Info("Foo was banned by Bar."), IsEmpty());
    EXPECT_THAT(Info("Foo Two was banned by Bar."), ElementsAre("Foo Two was banned by Bar."));
    rt.bnet.CurrentChannel.clear();
    EXPECT_THAT(Info("Welcome!"), IsEmpty());
    EXPECT_THAT(Shown(kEventError, "", "Go away."), ElementsAre("Go away."));
}

TEST_F(ServerTexts, ARepresentativeIsNamedWhereTheEventDoes) {
    state.EntryUserName = "Me";
    const std::string ban = "Foo was banned by a Battle.net representative (spam).";
    EXPECT_THAT(Info(ban, "Staff"), ElementsAre("Foo was banned by Staff, a Battle.net representative (spam)."));
    EXPECT_THAT(Info(ban, "Me"), ElementsAre(ban));
    EXPECT_THAT(Info(ban), ElementsAre(ban));
}

TEST_F(ServerTexts, OurOwnWhoisGetsAddressAndServer) {
    rt.lasting.OwnAddress = 0x04030201;
    rt.settings.Gateways = "127.0.0.* Local";
    const std::string answer = "You are Me, using Chat in a private channel.";
    EXPECT_THAT(Info(answer), ElementsAre("You are Me, using Chat in the channel Home.",
                                          StartsWith("Address: 1.2.3.4:"), "Server: 127.0.0.1 (Local)"));
    rt.settings.ExtendedWhois = false;
    EXPECT_THAT(Info(answer), ElementsAre(answer));
}

TEST_F(ServerTexts, AWhoisOfANeighbourGetsHisProduct) {
    List({"Bob"}, "RATS 0 0 7 0 0 0 0 0 RATS");
    for (const std::string& who : {"Bob"s, "*Bob"s, "Hero (*Bob)"s, "Bob x) (*"s})
        EXPECT_THAT(Info(who + " is using X in a private channel."),
                    ElementsAre(who + " is using X in the channel Home.", StartsWith("Product: ")));
    for (const char* text : {"Eve is using X in a private channel.", "Bob is away (he is using X in Y)"})
        EXPECT_THAT(Info(text), ElementsAre(text));
    Receive(kEventJoin, "Bob", "TAHC", 0, 99);
    EXPECT_EQ(Info("Bob is using X in Y.").at(2), "This is a duplicated user.");
}

} // namespace
} // namespace qerl::test
