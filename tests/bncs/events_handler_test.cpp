#include "tests/bncs/events_world.h"

#include "app/foundation/bytes.h"

namespace qerl::test {
namespace {

using EventHandler = EventsWorld;

TEST_F(EventHandler, DumpsAnUnknownEventAsItCameAndRelaysIt) {
    const std::string body = Body(0x12345, "Hero*a b", "text");
    ReceiveBody(body);
    const std::string dump = HexDump(body);
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Unrecognized chat event EID_2345 received:\r\n" +
                                                  dump.substr(0, dump.size() - 2))));
    EXPECT_EQ(ports.relayed.at(0).name, "a\x1A"s + "b");
}

TEST_F(EventHandler, NoticesChangedFieldsOnceAndOnlyOnAnOfficialServer) {
    rt.bnet.UsingThirdPartyServer = true;
    ReceiveBody(Body(kEventError, "", std::string(300, 'x'), 0, 0, 0));
    EXPECT_THAT(Printed(), ElementsAre(std::string(255, 'x')));

    rt.bnet.UsingThirdPartyServer = false;
    ReceiveBody(Body(kEventError, "", "a", 0, 0, 0));
    ReceiveBody(Body(kEventError, "", "b", 0, 0, 0));
    EXPECT_THAT(Printed(), ElementsAre(testing::ContainsRegex("^Something has changed.*0000:  [fF]+ 0[fF] 1[fF] 00 13"),
                                       "a", "b"));
    EXPECT_EQ(session.connection.logon.UnofficialServerScore, 1);
}

TEST_F(EventHandler, RelaysEverythingButWhispers) {
    Receive(kEventJoin, "Bob", "TAHC");
    for (const auto id : {kEventWhisperReceived, kEventWhisperSent, kEventTalk, kEventEmote, kEventInfo, kEventLeave})
        Receive(id, "Bob", "text");
    EXPECT_THAT(RelayedIds(), ElementsAre(kEventJoin, kEventTalk, kEventEmote, kEventInfo, kEventLeave));
}

TEST_F(EventHandler, TheTextGatewaysListingEndsWithTheFirstOtherEvent) {
    rt.lasting.ProductIndex = kCHAT;
    for (const auto id : {kEventChannel, kEventUserShown, kEventInfo})
        Receive(id, "Me", "Lab");
    EXPECT_FALSE(rt.bnet.ChannelListingDone);
    Receive(kEventTalk, "Me", "hi");
    EXPECT_TRUE(rt.bnet.ChannelListingDone);
}

TEST_F(EventHandler, NoEventCanForgeALine) {
    for (std::uint32_t id = 0; id <= kEventEmote; ++id)
        for (const char* text : {"x\r\n<Admin> y", "a\n is using \r in b", "\xA5x\ny", "RHSSx\ny"})
            for (const std::string& line : Shown(id, "N\r\name", text, kUserSpeaker))
                EXPECT_TRUE(line.starts_with("Unrecognized") || line.find_first_of("\r\n") == line.npos) << line;
}

TEST_F(EventHandler, TakesEveryEventCutShortAtEveryLength) {
    constexpr std::size_t kNumbers = 24;
    for (std::uint32_t id = 0; id <= kEventEmote; ++id) {
        const std::string body =
            Body(id, "Hero*Bob", "Hero (*Bob) is using X in Y was banned by a Battle.net representative");
        for (std::size_t size = 0; size < kNumbers; ++size)
            EXPECT_THROW(ReceiveBody(body.substr(0, size)), MessageError);
        for (std::size_t size = kNumbers; size <= body.size(); ++size)
            ReceiveBody(body.substr(0, size));
        EXPECT_THAT(Printed(), testing::Not(testing::Contains(StartsWith("Error processing")))) << id;
    }
}

} // namespace
} // namespace qerl::test
