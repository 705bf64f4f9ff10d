/*
 * Runs IRC commands against a simulated server and compares both the bytes it receives and the
 * lines shown to the user. The fixture first feeds in a login and two joins, so the tests begin in
 * #Lab with #Old also joined. Whisper targets and the awaited-reply flag live in the shared
 * connection state, which makes the order of the typed lines matter.
 */
#include "app/irc/parser.h"
#include "tests/support/commands_world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct IrcCommands : testing::Test, CommandsWorld {
    IrcCommands() {
        for (const char* line : {":srv 001 Me :Hello", ":srv 004 Me srv", ":Me!u@h JOIN #Old", ":Me!u@h JOIN #Lab",
                                 ":srv 353 Me = #Lab :@Me Ann"})
            irc::ParseIRCMessage(irc, line);
        // Drops what the login sent and printed, so that the tests compare only their own output.
        ircServer.TakeReceived();
        Printed();
    }

    // This initializer runs before the constructor's body, so the connection exists when the login
    // lines are parsed.
    Peer& ircServer = Connect(sockets.wsIRC, 6667);
};

TEST_F(IrcCommands, SendAndPrint) {
    const Lines nobody{"You have not whispered to anyone during this IRC session."};
    const std::string part(350, 'x');
    // The steps build on each other. The first two need a session without any whisper; the message
    // to ann then sets the target that /ircmsglast and the second /ircwhoislast use. A message of
    // 351 characters is split after 350, and each part is shown as a whisper of its own.
    const struct {
        std::string typed;
        std::string sent;
        Lines printed;
    } steps[] = {
        {"/ircreply hi", "", nobody},
        {"/ircwhoislast", "", nobody},
        {"/ircmsg #lab hi all", "PRIVMSG #lab :hi all\r\n", {"(#Lab) <@Me> hi all"}},
        {"/ircmsg ann psst", "PRIVMSG ann :psst\r\n", {"(IRC) <To: Ann> psst"}},
        {"/ircmsglast " + part + "y",
         "PRIVMSG Ann :" + part + "\r\nPRIVMSG Ann :y\r\n",
         {"(IRC) <To: Ann> " + part, "(IRC) <To: Ann> y"}},
        {"/ircwhoislast", "WHOIS Ann\r\n", {}},
        {"/ircmsg ann", "", {"Usage: /ircmsg <nick|channel> <message>."}},
        {"/ircping Ann", fmt::format("PRIVMSG Ann :\1PING {}\1\r\n", clock.Now()), {}},
        {"/ircping Ann Bob", "", {"Usage: /ircping <nick>."}},
        {"/irc WhoIs Bob", "WHOIS Bob\r\n", {}},
        {"/irc topic #Old Tea time", "TOPIC #Old :Tea time\r\n", {}},
        {"/irc mode #Lab +m", "mode #Lab +m\r\n", {}},
        {"/ircshowraw", "", {"Now showing raw incoming IRC traffic."}},
        {"/ircshowraw", "", {"No longer showing raw incoming IRC traffic."}},
    };
    for (const auto& [typed, sent, printed] : steps) {
        Type(typed);
        EXPECT_EQ(ircServer.TakeReceived(), sent) << typed;
        EXPECT_EQ(Printed(), printed) << typed;
    }
    // Neither WHOIS nor setting a topic may leave a reply awaited; the bare NAMES and TOPIC
    // requests do.
    EXPECT_FALSE(irc.connection.IRCReplyRequested);
}

TEST_F(IrcCommands, TheChatLockTakesTypedChatAndAReplyGoesToTheLastSender) {
    irc::ParseIRCMessage(irc, ":Ann!u@h PRIVMSG Me :psst");
    // The lock names #Old although #Lab was joined last, so "hello" shows that the lock decides.
    // The reply is a command and passes the lock to reach Ann, who whispered last.
    for (const char* line : {"/setchatlock irc #Old", "hello", "/ircreply yes"})
        Type(line);
    EXPECT_EQ(ircServer.TakeReceived(), "PRIVMSG #Old :hello\r\nPRIVMSG Ann :yes\r\n");
}

TEST_F(IrcCommands, NamesAndTopicAskAboutTheCurrentChannel) {
    for (const std::string request : {"NAMES", "TOPIC"}) {
        Type("/irc " + request);
        EXPECT_EQ(ircServer.TakeReceived(), request + " #Lab\r\n");
        // Reads the flag and clears it, so that the second request has to set it again.
        EXPECT_TRUE(std::exchange(irc.connection.IRCReplyRequested, false));
    }
    ircServer.Close();
    // Discards what closing the connection printed, since the next check expects a single line.
    Printed();
    Type("/irc names #Lab");
    EXPECT_EQ(Printed(), Lines{"You are not connected to IRC!"});
}

TEST_F(IrcCommands, ThePasswordIsSentButNotShown) {
    rt.settings.IRCPassword = "sesame";
    Type("/ircmsg nickserv identify sesame");
    EXPECT_EQ(ircServer.TakeReceived(), "PRIVMSG nickserv :identify sesame\r\n");
    // The mask has eight stars for a password of six letters, so it does not give away the length.
    EXPECT_EQ(Printed(), Lines{"(IRC) <To: NickServ> identify ********"});
}

} // namespace
} // namespace qerl::test
