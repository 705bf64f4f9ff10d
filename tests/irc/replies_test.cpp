/*
 * Replays numeric server replies and checks the printed lines, their colours, the user list and
 * the time format. Topics and names are printed if IRCReplyRequested was set beforehand, and
 * printing them uses the flag up. Names gather over several 353 lines until 366 ends them, and
 * whois replies form a block that 318 closes.
 */
#include "app/foundation/core_lists.h"
#include "app/foundation/text.h"
#include "app/irc/output.h"
#include "tests/irc/irc_world.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

using IrcReplies = IrcWorld;

TEST_F(IrcReplies, ArePrinted) {
    const struct {
        const char* reply;
        ChatColor color;
        const char* text;
    } cases[] = {
        {"002 Me :Your \2host", kYellow, "Your .host"},
        {"306 Me :You are away", kYellow, "You are away"},
        {"301 Me Bob :lunch", kYellow, "Bob is away (lunch)"},
        {"322 Me #c 12 :[+nt] caf\xC3\xA9 talk", kYellow, "Channel #c [+nt] has 12 users: caf\xE9 talk"},
        {"322 Me #c 12 :", kYellow, "Channel #c has 12 users."},
        {"324 Me #c +ntl 5", kYellow, "Channel #c has flags +ntl."},
        {"331 Me #c :No topic", kYellow, "No topic set for #c."},
        {"710 Me #c Bob!u@h :knocks", kYellow, "Bob has asked for an invite to #c."},
        {"433 * bob :Nickname is already in use", kRed, "Nickname is already in use (bob)."},
        {"451 * :You have not registered", kRed, "You have not registered"},
    };
    for (const auto& [reply, color, text] : cases) {
        // SentFor delivers the reply, so it has to run before the printed segments are read.
        EXPECT_EQ(SentFor(":srv "s + reply), "");
        EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{color, text}}}));
    }
    // 318 closes a whois block; with none open it must print no closing tag.
    for (const char* reply : {"401 Me nothing", "318 Me Bob :End", "263 Me :Try again", "500 Me :x"})
        EXPECT_EQ(PrintedFor(":srv "s + reply), Lines{}) << reply;
}

// The first 317 turns 120 idle seconds into 2 minutes, while the second, with an idle time of 0,
// prints its raw parameters. A 301 inside the block is indented like the rest.
TEST_F(IrcReplies, WhoisIsOneIndentedBlock) {
    for (const char* reply : {"311 Me Bob u h * :Bob Smith", "319 Me Bob :@#a #b", "312 Me Bob srv :The server",
                              "671 Me Bob :is secure", "301 Me Bob :lunch", "330 Me Bob acct :is logged in as",
                              "317 Me Bob 120 86399 :idle", "317 Me Bob 0 5 :idle", "318 Me Bob :End"})
        Receive(":srv "s + reply);
    EXPECT_EQ(Printed(),
              (Lines{"<whois>", "    Bob (u@h) * Bob Smith", "    @#a #b", "    Connected to srv The server",
                     "    Bob is secure", "    Bob is away (lunch)", "    Bob is logged in as acct",
                     "    Logged on Thu Jan 1 at 11:59 PM, idle for 2 minutes", "    0 5 :idle", "</whois>"}));
}

TEST_F(IrcReplies, TimesAreShownInUtcOnATwelveHourClock) {
    // Hours 0 and 12 both show as 12, told apart by AM and PM. Negative seconds count back from
    // the start of 1970, so -1 falls in the last minute of December 31.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Thu Jan 1 at 12:00 AM"},   {12 * 3600, "Thu Jan 1 at 12:00 PM"},      {86'399, "Thu Jan 1 at 11:59 PM"},
        {-1, "Wed Dec 31 at 11:59 PM"}, {-2'147'483'648, "Fri Dec 13 at 8:45 PM"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(irc::FormatIRCTime(rt, seconds), text) << seconds;
}

TEST_F(IrcReplies, TopicIsPrintedOnlyOnRequest) {
    const auto topic = [&](const std::string& channel) {
        // Setter and time arrive before the topic text here and must name the same channel, so the
        // #b topic below stays unprinted.
        Receive(":srv 333 Me #a Bob!u@h 0");
        return PrintedFor(":srv 332 Me " + channel + " :hello world");
    };
    session.connection.IRCReplyRequested = true;
    EXPECT_EQ(topic("#a"), Lines{"Topic for #a set by Bob on Thu Jan 1 at 12:00 AM: hello world"});
    EXPECT_EQ(topic("#a"), Lines{});
    session.connection.IRCReplyRequested = true;
    EXPECT_EQ(topic("#b"), Lines{});
}

TEST_F(IrcReplies, NamesFillTheListAndArePrintedByRankOnRequest) {
    Enter();
    session.connection.IRCReplyRequested = true;
    // The prefixes are kept, the user and host part is split off the name, and the lone @ adds
    // nobody, so this line gives two names.
    Receive(":srv 353 Me = #lab :Me @+Bob!u@h1  @ ");
    Receive(":srv 353 Me = #lab :~Cy");
    Receive(":srv 353 Me = #other :Stranger");
    EXPECT_EQ(PrintedFor(":srv 366 Me #lab :End"), Lines{"Names in #lab (3): ~Cy @+Bob Me."});
    // Ann came from entering the channel, so she is in the list but not among the three names
    // printed.
    EXPECT_EQ(Rows(), "#Lab ~Cy @Ann @+Bob Me");
    EXPECT_EQ(GetIRCUser(core, "bob", "#Lab"), (IRCUser{"Bob", "@+", "h1"}));
    Receive(":srv 353 Me = #lab :Me");
    EXPECT_EQ(PrintedFor(":srv 366 Me #lab :End"), Lines{});
}

TEST_F(IrcReplies, NamesOfALargeChannelAreAllPrinted) {
    Enter();
    session.connection.IRCReplyRequested = true;
    std::string names;
    for (int i = 0; i < 500; ++i) {
        Receive(fmt::format(":srv 353 Me = #Lab :user{}", i));
        names += fmt::format(" user{}", i);
    }
    // Joining the printed lines with spaces makes the check independent of where the output was
    // split.
    EXPECT_EQ(Join(PrintedFor(":srv 366 Me #Lab :End"), " "), "Names in #Lab (500):" + names + ".");
}

TEST_F(IrcReplies, AThousandNamesRefreshTheListOnce) {
    Enter();
    display.ircList.refreshes = 0;
    for (int i = 0; i < 500; ++i)
        Receive(fmt::format(":srv 353 Me = #Lab :a{0} @b{0}", i));
    Receive(":srv 366 Me #Lab :End");
    // The 1000 names join the four rows there after entering: #Lab, Ann, Bob and Me.
    EXPECT_EQ(rt.lists.irc.size(), 1004u);
    EXPECT_EQ(display.ircList.refreshes, 1);
}

} // namespace
} // namespace qerl::test
