#include "app/foundation/core_lists.h"
#include "app/foundation/text.h"
#include "tests/irc/irc_world.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

using IrcConnection = IrcWorld;

TEST_F(IrcConnection, RegistersIdentifiesAndJoins) {
    rt.settings.IRCServer = {"ircsrv", 6668};
    rt.settings.IRCUsername = "bob";
    irc::IRCRegister(session);
    EXPECT_EQ(server.TakeReceived(), "USER bob bob ircsrv :QerlBot\r\n");
    rt.settings.IRCNickname = "Me";
    irc::IRCRegister(session);
    EXPECT_EQ(server.TakeReceived(), "NICK Me\r\nUSER bob bob ircsrv :QerlBot\r\n");

    rt.settings.IRCPassword = "sesame";
    rt.settings.IRCChannels = "#a,#b";
    rt.settings.IRCAutosend = "MODE Me +i\r\n\r\nAWAY :out\nPING x";
    rt.links[ConnectionKind::IRC].silent = true;
    EXPECT_EQ(SentFor(":srv 001 Me :Hello"), "NICKSERV IDENTIFY sesame\r\n");
    Receive(":srv 004 Me_ srv v1");
    EXPECT_EQ(rt.lasting.IRCNick, "Me_");
    EXPECT_EQ(rt.irc.IRCServerName, "srv");
    EXPECT_FALSE(rt.links[ConnectionKind::IRC].silent);
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::IRCJoin));

    EXPECT_EQ(SentFor(":srv 005 Me UHNAMES NAMESX NETWORK=Net"), "PROTOCTL NAMESX\r\nPROTOCTL UHNAMES\r\n");
    EXPECT_EQ(rt.lasting.IRCNetworkName, "Net");
    clock.Advance(1499);
    EXPECT_EQ(server.TakeReceived(), "");
    clock.Advance(10'000);
    EXPECT_EQ(server.TakeReceived(), "JOIN #a,#b\r\nMODE Me +i\r\nAWAY :out\r\nPING x\r\n");
}

TEST_F(IrcConnection, ClosingForgetsTheChannelsButNotTheNames) {
    Enter();
    Receive(":Ann!u@h PRIVMSG Me :psst");
    irc::CloseIRCConnection(session);
    EXPECT_TRUE(server.shutDown);
    EXPECT_FALSE(rt.irc.IRCRegistered);
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::IRCJoin));
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(CountIRCChannelUsers(core, "#Lab"), 0);
    EXPECT_EQ(session.connection.IRCLastSender, "");
    EXPECT_EQ(rt.lasting.IRCNick + rt.lasting.IRCNetworkName, "MeNet");
}

TEST_F(IrcConnection, AnswersOnlyAPlainPingAndLetsNothingBeInjected) {
    Enter();
    EXPECT_EQ(SentFor("PING :12345"), "PONG :12345\r\n");
    for (const char* line : {"ping :x", ":srv PING :x", "ERROR :Closing link", ":srv 0 Me :x", ":srv 251 Me :x", ""})
        EXPECT_EQ(SentFor(line), "") << line;
    EXPECT_EQ(Printed(), Lines{});

    EXPECT_EQ(SentFor("PING :a\nQUIT\rb\0c"s), "PONG :a QUIT b c\r\n");
    EXPECT_EQ(SentFor(":Ann!u@h KICK #a\nQUIT Me"), "JOIN #a QUIT\r\n");
    EXPECT_EQ(SentFor(":Ann!u@h PRIVMSG Me :\1PING\nQUIT \1"), "");
    EXPECT_EQ(SentFor(":Ann!u@h PRIVMSG Me :\1PING 1\nQUIT\1"), "NOTICE Ann :\1PING 1 QUIT\1\r\n");
}

TEST_F(IrcConnection, NeverPrintsThePassword) {
    rt.settings.IRCPassword = "sesame";
    session.IRCShowRaw = true;
    Enter();
    EXPECT_EQ(PrintedFor(":NickServ!s@h NOTICE Me :Yours is sesame"),
              (Lines{":NickServ!s@h NOTICE Me :Yours is ********", "(Net) <From: NickServ> Yours is ********"}));
    Receive(":srv 421 Me sesame :Unknown command");
    Receive(":srv 317 Me sesame 1 99999999999");
    EXPECT_TRUE(Contains(display.chat.text, "Error processing IRC message!"));
    EXPECT_FALSE(Contains(display.chat.text, "sesame"));
    EXPECT_FALSE(Contains(display.chat.text, "73 61 6D"));
}

TEST_F(IrcConnection, TakesEveryCommandAndNumericWithParametersMissingOrUnprintable) {
    Lines commands{"PRIVMSG", "NOTICE", "NICK", "JOIN", "PART", "QUIT", "MODE", "KICK", "INVITE", "TOPIC"};
    for (int number = 1; number <= 999; ++number)
        commands.push_back(fmt::format("{:03}", number));
    const auto enter = [&] {
        Enter();
        session.connection.IRCReplyRequested = true;
    };
    for (const std::string& command : commands) {
        for (const char* parameters : {" Me = #Lab :@ 1 2", " #Lab +ov-k Ann :\1", " \7 \7 \7 \7 \7 \7 :\7"}) {
            enter();
            for (std::string line = ":A\7!\7@\7 " + command + parameters; !line.empty(); line.pop_back())
                Receive(line);
            const std::string printed = Join(Printed(), " ");
            ASSERT_FALSE(Contains(printed, "Error processing") || Contains(printed, "\7")) << command << printed;
        }
    }
}

} // namespace
} // namespace qerl::test
