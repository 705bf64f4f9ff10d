#include "app/bncs/logon/connection.h"
#include "app/bncs/text_gateway.h"
#include "tests/bncs/logon_world.h"

namespace qerl::test {
namespace {

using namespace bncs;

struct TextGateway : LogonWorld {
    TextGateway() {
        rt.lasting.ProductIndex = kCHAT;
        rt.settings.DisableShortvisitProtect = true;
    }

    void Hear(const Lines& lines) {
        for (const std::string& line : lines)
            ParseTextLine(session, line);
    }
};

TEST_F(TextGateway, LogsOnWithoutShowingThePassword) {
    rt.NetworkMonitorOpen = true;
    rt.settings.Password = "zzzzzz";
    rt.settings.HomeChannel = "Den";
    StartProtocol(session);
    EXPECT_EQ(server.TakeReceived(), "\x03\x04"
                                     "Alice\r\nzzzzzz\r\n");

    Hear({"Connection from [127.0.0.1]", "", "Username: Alice", "Password: zzzzzz", "Login\aincorrect.",
          "USERNAME: password: 2010 NAME Alice#2", "2000 NULL"});
    EXPECT_EQ(Printed(), (Lines{"Attempting to log on...", "Login.incorrect.", "Successfully logged on!"}));
    EXPECT_EQ(display.monitor.text.find("zzz"), std::string::npos);
    EXPECT_TRUE(rt.bnet.InChat);
    EXPECT_EQ((Lines{rt.bnet.UniqueName, rt.bnet.OwnStatstring, rt.bnet.AccountName}),
              (Lines{"Alice#2", "TAHC", "Alice"}));
    EXPECT_EQ(server.TakeReceived(), "/join Den\r\n");
}

TEST_F(TextGateway, ReturnsToTheLastChannelByOneCommand) {
    session.channels.ReturnChannel = "Before";
    session.channels.LastChannel = "Lab\n/ban x";
    Hear({"2010 NAME Alice"});
    EXPECT_EQ(server.TakeReceived(), "/join Lab./ban x\r\n");
}

TEST_F(TextGateway, TurnsLinesIntoEvents) {
    Hear({"2010 NAME Alice", "1007 CHANNEL \"The Lab\"", "1001 USER Bob 0010 [W3XP]", "1002 JOIN Eve 0000 [CHAT]",
          "1009 USER Bob 0102", "1003 LEAVE Eve 0000"});
    EXPECT_EQ(rt.bnet.CurrentChannel, "The Lab");
    ASSERT_EQ(rt.lists.channel.size(), 1u);
    EXPECT_EQ(rt.lists.channel[0].flags, 0x102u);
    EXPECT_EQ(rt.lists.channel[0].statstring, "PX3W");

    Forget();
    clock.Advance(5);
    Hear({"1005 TALK Bob 0002 \"hello \"all\"\""});
    EXPECT_EQ(Printed(), Lines{"<Bob> hello \"all\""});
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].LastReceiveTime, clock.Now());
}

TEST_F(TextGateway, ShowsMalformedLinesInRedAndUnknownOnesInGrey) {
    EnterChat();
    for (const std::string line :
         {"1005 TALK Bob", "1005 TALK Bob 00zz \"hi\"", "1005 TALK Bob 0000 \"", "1007", "2010 NAME"}) {
        Hear({line});
        EXPECT_EQ(PrintedSegments(), std::vector<Segments>(1, {{kRed, line}}));
    }
    Hear({"Connection from [here]"});
    EXPECT_EQ(PrintedSegments(), std::vector<Segments>(1, {{kGrey, "Connection from [here]"}}));
}

} // namespace
} // namespace qerl::test
