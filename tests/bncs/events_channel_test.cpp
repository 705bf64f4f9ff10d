/*
 * Checks what entering a channel, or being refused one, makes the bot print, send and reset. The
 * first entry after a logon does more than later ones, so tests call `Reconnect` to make the next
 * `Enter` a first one. `Enter` returns the lines printed, and `Joins` picks the channel joins out
 * of the messages sent.
 */
#include "tests/bncs/events_world.h"

namespace qerl::test {
namespace {

struct ChannelEntry : EventsWorld {
    // Resets the state of the connection but leaves the settings, the link and `session.channels`
    // alone, so that what outlasts a logon can be tested.
    void Reconnect() {
        rt.bnet = {};
        session.connection = {};
        rt.bnet.UniqueName = "Me";
    }

    Lines Enter(std::string_view channel) { return Shown(kEventChannel, "Me", channel); }

    Lines Joins() {
        Lines channels;
        // Only joins whose first number is 2 count. The name starts behind those four bytes and
        // ends at its zero.
        for (const Sent& message : SentMessages())
            if (message.id == bncs::kSidJoinChannel && message.body.starts_with(Dword(2)))
                channels.push_back(message.body.c_str() + 4);
        return channels;
    }
};

TEST_F(ChannelEntry, TheFirstSumsUpTheLogonAndLaterOnesOnlyReset) {
    Reconnect();
    rt.settings.HomeChannel = "Home";
    Link& link = rt.links[ConnectionKind::BattleNet];
    link.silent = true;
    link.reconnectAttempts = 9;
    EXPECT_THAT(Enter("Lobby"),
                ElementsAre("Logged on to Battle.net as Me with 30ms ping time.", "Joining private channel Lobby."));
    EXPECT_THAT(IdsOf(SentMessages()), ElementsAre(bncs::kSidReadUserData, bncs::kSidFileTime));
    EXPECT_FALSE(link.silent);
    // Entering a channel lowers the count from 9 to 4 and not to zero.
    EXPECT_EQ(link.reconnectAttempts, 4);

    List({"Me", "Bob"});
    EXPECT_THAT(Enter("Lab"), ElementsAre("Joining private channel Lab."));
    EXPECT_THAT(IdsOf(SentMessages()), ElementsAre(bncs::kSidFileTime));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(rt.bnet.ChannelUserCount, 0);
    EXPECT_FALSE(rt.bnet.ChannelListingDone);
    EXPECT_EQ(state.PreviousChannel, "Lobby");
}

TEST_F(ChannelEntry, OnAThirdPartyServerTheFirstLeadsBackOrHome) {
    // Each case gives the last channel, the home channel and the one joined. The last channel wins
    // unless it is empty or The Void, compared without regard to case; with neither set, nothing
    // is joined.
    const std::array<const char*, 3> cases[] = {
        {"", "Home", "Home"}, {"Lab", "Home", "Lab"}, {"the void", "Home", "Home"}, {"", "", nullptr}};
    for (const auto& [last, home, joined] : cases) {
        Reconnect();
        rt.bnet.UsingThirdPartyServer = true;
        session.channels.LastChannel = last;
        rt.settings.HomeChannel = home;
        EXPECT_THAT(Enter("Lobby").at(0), StartsWith("Treating this session as a third party server!"));
        // A later entry, which must add no second join.
        Enter("Elsewhere");
        EXPECT_EQ(Joins(), joined ? Lines{joined} : Lines{}) << last;
        EXPECT_TRUE(rt.bnet.DynamicPings);
    }
}

TEST_F(ChannelEntry, TheClassicKeyIsNotUsedAsAnAccountName) {
    Reconnect();
    rt.bnet.UsingClassicChatApi = true;
    rt.settings.Username = std::string(56, 'a');
    Enter("Lobby");
    EXPECT_THAT(server.TakeReceived(), testing::Not(testing::HasSubstr(rt.settings.Username)));
}

TEST_F(ChannelEntry, ASmallUdpValueBeliesTheRestartDate) {
    rt.settings.ServerRestartDate = "127.0.0.* 12/6/2026 12:00:00";
    Reconnect();
    EXPECT_THAT(Enter("Lobby").at(1), StartsWith("This server has been online for 2 days"));
    Reconnect();
    // So small a value contradicts the two days that the date yields, so a third line asks for a
    // new date.
    session.connection.logon.UDPValue = 5;
    EXPECT_EQ(Enter("Lobby").at(2),
              "You should update \"Server restart date\" for 127.0.0.1 (or 127.0.0.*) accordingly.");
}

TEST_F(ChannelEntry, TellsOfTheBaseAndOfLeavingHome) {
    rt.settings.StayHome = true;
    rt.settings.HomeChannel = "home";
    rt.settings.ChannelBase = "base";
    rt.lasting.BotNetOwnDatabase = rt.settings.DatabaseBase;
    EXPECT_THAT(Enter("Base"), ElementsAre(testing::_, "Entered channel base (flag-based filtering enabled).",
                                           "Bot will attempt to rejoin home channel regularly."));
    EXPECT_EQ(Enter("Home").at(1), "Exited channel base (flag-based filtering disabled).");
    // None of these brings the notice about rejoining, although `StayHome` is on.
    for (const char* channel : {"The Void", "Home", "op me rejoin"})
        EXPECT_EQ(Enter(channel).size(), 1u) << channel;
}

TEST_F(ChannelEntry, OnlyAFirstEntryIntoTheVoidLooksMuted) {
    // Without a reconnect this is not the first entry after a logon, so it is no sign of muting.
    Enter("The Void");
    EXPECT_FALSE(session.channels.VoidAtLogon);
    Reconnect();
    session.channels.MutedReconnects = 1;
    Enter("The Void");
    EXPECT_TRUE(session.channels.VoidAtLogon);
    // The count outlasts The Void and falls to zero only on entering "Lab".
    EXPECT_EQ(session.channels.MutedReconnects, 1);
    Enter("Lab");
    EXPECT_FALSE(session.channels.VoidAtLogon);
    EXPECT_EQ(session.channels.MutedReconnects, 0);
}

TEST_F(ChannelEntry, OfTheRefusalsOnlyAnEmptyChannelIsForced) {
    Receive(kEventChannelFull, "", "A");
    Receive(kEventChannelRestricted, "", "B");
    Receive(kEventChannelMissing, "", "C");
    EXPECT_THAT(Printed(), ElementsAre("Channel A is full!", "Channel B is restricted!", "Channel C is empty!"));
    // All three refusals are printed, but only the missing channel is answered with a join.
    EXPECT_THAT(Joins(), ElementsAre("C"));
}

} // namespace
} // namespace qerl::test
