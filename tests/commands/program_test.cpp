/*
 * Exercises the commands about the program itself: version, uptime, passwords, settings, windows,
 * reconnecting and traffic figures. The tests set runtime state directly, type a command, and look
 * at the printed lines, the log file, the recorded port calls or the simulated network. Time and,
 * unless a test resets it, randomness come from the fixture, so the results can be compared
 * exactly.
 */
#include "app/foundation/files.h"
#include "app/foundation/log.h"
#include "app/profile/settings.h"
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

struct Program : testing::Test, CommandsWorld {};

TEST_F(Program, VersionNamesTheProgramAndItsAuthor) {
    Type("/version");
    EXPECT_THAT(Printed(), ElementsAre(HasSubstr("QerlBot"), "Written by Qerl."));
}

TEST_F(Program, TheServersUptimeIsShownOnlyWhenBelieved) {
    // 120,000 milliseconds before now gives the two minutes expected below.
    rt.program.StartTicks = clock.Now() - 120'000;
    Type("/uptime");
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("System uptime: 16 minutes"), "Bot uptime: 2 minutes"));
    Type("/ssr");
    Type("/uptime");
    // Nothing was read after /ssr, so its line comes first and the uptime lines follow. The
    // server's line appears only while that switch is on.
    EXPECT_THAT(Printed(), ElementsAre("SSR = True", testing::_, testing::_, StartsWith("Battle.net server uptime: ")));
    Type("/ssr");
    EXPECT_EQ(Printed(), Lines{"SSR = False"});
}

TEST_F(Program, PasswordsAreShownButNotLogged) {
    // Drops the fixed random value, so the passwords are really drawn and only their form can be
    // checked.
    random.fixed.reset();
    rt.settings.DisableLogging = false;
    for (const char* line : {"/randpass", "/randsha1", "/ssr"})
        Type(line);
    EXPECT_THAT(Printed(), ElementsAre(MatchesRegex("Random password: [^ ]{7,10}"),
                                       MatchesRegex("Random password: SHA1:[0-9a-f]{40}"), "SSR = True"));
    // Writes out the pending log lines before the file is read.
    FlushLog(rt);
    // Finding SSR proves that logging was on; without that, the missing password lines would prove
    // nothing.
    EXPECT_THAT(ReadFile(LogFolder(rt.program) + "2026-12-08.txt").value(),
                AllOf(HasSubstr("SSR"), Not(HasSubstr("password"))));
}

TEST_F(Program, ReloadTakesTheStoredSettings) {
    rt.settings.HomeChannel = "Stored";
    profile::SaveSettings(profile);
    rt.settings.HomeChannel = "Changed";
    Type("/reload");
    EXPECT_EQ(rt.settings.HomeChannel, "Stored");
}

TEST_F(Program, WindowsAndIconsAreAskedFor) {
    for (const char* line : {"/news", "/debug", "/network", "/refreshicons"})
        Type(line);
    // Four commands make six calls: /debug and /network open the same monitor, and /refreshicons
    // loads three files.
    EXPECT_EQ(commandPorts.calls, (Lines{"ShowNews", "ShowNetworkMonitor", "ShowNetworkMonitor", "LoadIcons icons.bni",
                                         "LoadIcons icons_STAR.bni", "LoadIcons classic_icons.bni"}));
}

TEST_F(Program, ReconnectMakesThatConnectionAndNoOther) {
    // Without a host, /reconnect bnls would only report that no server is configured.
    rt.settings.BNLSAddress.host = "10.0.0.1";
    for (const auto& [word, port] : {std::pair{"IRC", 6667}, {"botnet", 21845}, {"bnls", 9367}}) {
        Type("/reconnect "s + word);
        ASSERT_GT(TimeToNextConnection(), 0u);
        EXPECT_EQ(network.Last().address.port, port);
    }
    // The three named reconnects have left the chat connection up; the bare command then drops it.
    EXPECT_TRUE(rt.bnet.InChat);
    Type("/reconnect");
    EXPECT_FALSE(rt.bnet.InChat);
}

TEST_F(Program, ReconnectSaysWhatIsNotConfigured) {
    const std::size_t peers = network.peers.size();
    Type("/reconnect moon");
    EXPECT_EQ(Printed(), Lines{"Usage: /reconnect [bnet|bnls|botnet|irc|realm]."});
    EXPECT_EQ(network.peers.size(), peers);
    EXPECT_TRUE(SentMessages().empty());
    Type("/reconnect bnls");
    Type("/reconnect realm");
    // The same realm command meets a different obstacle each time: first the wrong product, then a
    // Diablo II product without a realm name. Once the name is set, the request goes out.
    rt.lasting.ProductIndex = kD2XP;
    Type("/reconnect realm");
    EXPECT_EQ(Printed(),
              (Lines{"No BNLS server is configured!", "Only Diablo II has realms!", "No realm is configured!"}));
    rt.settings.RealmName = "West";
    Type("/reconnect realm");
    EXPECT_EQ(IdsOf(SentMessages()), std::vector{0x3E});
}

TEST_F(Program, StatisticsNameTheProxyAndCountTheTraffic) {
    // The lowest byte is the first part of the address, so 0x04030201 reads 1.2.3.4.
    rt.lasting.OwnAddress = 0x04030201;
    // Sent, received and unrecognized bytes, in that order.
    rt.links[ConnectionKind::BattleNet].traffic = {1200, 3400, 5};
    // The first pair is the proxy's own address, the second the server behind it; the report names
    // both.
    hub.attempt.proxy = {"10.0.0.9", 1080, hub::kSocks4, "far.example", 6112};
    Type("/netstats");
    EXPECT_THAT(Printed(), ElementsAre("Your address: 1.2.3.4",
                                       "Battle.net: far.example:6112 through SOCKS4 proxy 10.0.0.9:1080; 1,200 bytes "
                                       "sent, 3,400 bytes received (5 bytes of unrecognized data)",
                                       StartsWith("BotNet: not connected; 0 bytes"), StartsWith("BNLS: not")));
}

} // namespace
} // namespace qerl::test
