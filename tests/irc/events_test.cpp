#include "app/foundation/core_lists.h"
#include "app/foundation/name_colors.h"
#include "tests/irc/irc_world.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

struct IrcEvents : IrcWorld {
    IrcEvents() { Enter(); }
};

TEST_F(IrcEvents, ArePrintedAndKeepTheListInStep) {
    const struct {
        const char* line;
        const char* printed;
        const char* rows;
    } steps[] = {
        {":Cy!u@h JOIN :#lab", "Cy (u@h) has joined #Lab.", "#Lab @Ann +Bob Cy Me"},
        {":Cy!u@h JOIN #lab", "Cy (u@h) has joined #Lab.", "#Lab @Ann +Bob Cy Me"},
        {":bob!u@h NICK :Rob", "bob changed nickname to Rob.", "#Lab @Ann +Rob Cy Me"},
        {":Ann!u@h MODE #lab +o Rob", "Mode set by Ann (#lab): +o Rob.", "#Lab @Ann @+Rob Cy Me"},
        {":Ann!u@h TOPIC #Lab :news", "Topic for #Lab changed by Ann: news", "#Lab @Ann @+Rob Cy Me"},
        {":Ann!u@h INVITE me :#x", "Ann (u@h) invites you to join #x.", "#Lab @Ann @+Rob Cy Me"},
        {":Ann!u@h KICK #lab cy :ann", "cy was kicked out of #Lab by Ann.", "#Lab @Ann @+Rob Me"},
        {":Rob!u@h PART #lab :bye now", "Rob has left #Lab (bye now).", "#Lab @Ann Me"},
        {":Ann!u@h QUIT :Quit: ", "Ann has quit Net.", "#Lab Me"},
        {":Me!u@h NICK You", "Me changed nickname to You.", "#Lab You"},
        {":You!u@h JOIN #LAB", "Joined Net channel #LAB.", "#Lab You"},
        {":You!u@h PART #lab", "Left channel #Lab.", ""},
    };
    for (const auto& [line, printed, rows] : steps) {
        EXPECT_EQ(PrintedFor(line), Lines{printed});
        EXPECT_EQ(Rows(), rows) << line;
    }
    EXPECT_EQ(CountIRCChannelUsers(core, "#Lab"), 0);
    EXPECT_EQ(rt.irc.IRCJoinedChannels, Lines{});
}

TEST_F(IrcEvents, AKickIsAnsweredUnlessItFollowsAnother) {
    EXPECT_EQ(SentFor(":Ann!u@h KICK #lab me :out"), "JOIN #lab\r\n");
    EXPECT_EQ(Printed(), (Lines{"You were kicked out of #Lab by Ann (out).", "Left channel #Lab."}));
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(display.flashes, 1);
    clock.Advance(5000);
    EXPECT_EQ(SentFor(":Ann!u@h KICK #lab me"), "");
    clock.Advance(5001);
    EXPECT_EQ(SentFor(":Ann!u@h KICK #lab me"), "JOIN #lab\r\n");
}

TEST_F(IrcEvents, ModesPairWithTheirArguments) {
    const std::pair<const char*, const char*> cases[] = {
        {"+mo Me", "#Lab @Ann @Me +Bob"},
        {"+o-v+h Me Bob Ann", "#Lab @%Ann @Me Bob"},
        {"+lq 10 :Bob", "#Lab ~+Bob @Ann Me"},
        {"-lo Ann", "#Lab +Bob Ann Me"},
        {"+b-k+v Bob Ann Me", "#Lab @Ann +Bob +Me"},
        {"+fo [5t]:3 Me", "#Lab @Ann @Me +Bob"},
        {"+Ooo Nobody", "#Lab @Ann +Bob Me"},
        {"o Me", "#Lab @Ann +Bob Me"},
    };
    Receive(":srv 005 Me CHANMODES=b,k,fl,mO :are supported");
    for (const auto& [modes, rows] : cases) {
        Receive(":srv 353 Me = #Lab :Me @Ann +Bob");
        Receive(":srv MODE #Lab "s + modes);
        EXPECT_EQ(Rows(), rows) << modes;
    }
}

TEST_F(IrcEvents, NoNameActsAsAWildcard) {
    for (const std::string& line :
         {":#all!u@h QUIT"s, ":#ALL\0x!u@h PART #Lab"s, ":x KICK #Lab #all"s, ":Ann!u@h PART all"s, ":Me!u@h JOIN ALL"s,
          ":Me!u@h PART all"s, ":Ann!u@h NICK #all"s, ":#all!u@h JOIN #Lab"s})
        Receive(line);
    EXPECT_EQ(Rows(), "#Lab @Ann +Bob Me");
    EXPECT_EQ(CountIRCChannelUsers(core, "#Lab"), 3);
    EXPECT_EQ(PrintedFor(":Ann!u@h PRIVMSG all :hi"), Lines{"(all) <Ann> hi"});
}

TEST_F(IrcEvents, ChannelsWithTheSameNumberStayApart) {
    Receive(":Me!u@h PART #Lab");
    std::map<ChatColor, std::string> seen;
    std::string first, second;
    while (first.empty()) {
        second = fmt::format("#{}", random.Next32());
        first = std::exchange(seen[GetIRCNickColor(second)], second);
    }
    ASSERT_NE(first, second);
    for (const std::string& channel : {first, second}) {
        Receive(":Me!u@h JOIN " + channel);
        Receive(":srv 353 Me = " + channel + " :Me ~Ann");
    }
    EXPECT_EQ(Rows(), first + " ~Ann Me " + second + " ~Ann Me");
    Receive(":Ann!u@h PART " + first);
    EXPECT_EQ(Rows(), first + " Me " + second + " ~Ann Me");
}

TEST_F(IrcEvents, AServerCanPutUsInOnlySoManyChannels) {
    for (int i = 0; i < 1200; ++i)
        Receive(fmt::format(":Me!u@h JOIN #c{}", i));
    EXPECT_EQ(rt.irc.IRCJoinedChannels.size(), 1000U);
    Receive(":Me!u@h PART #c0");
    Receive(":Me!u@h JOIN #late");
    EXPECT_EQ(rt.irc.IRCJoinedChannels.back(), "#late");
}

TEST_F(IrcEvents, AFullListGivesNoMoreRows) {
    for (std::size_t i = 0; i < core::kMostListEntries; ++i)
        Receive(fmt::format(":srv 353 Me = #Lab :n{}", i));
    EXPECT_EQ(rt.lists.irc.size(), core::kMostListEntries + 1);
}

TEST_F(IrcEvents, SettingsSilenceThem) {
    rt.settings.IRCIgnoreMask = "x,BOB!*";
    EXPECT_EQ(PrintedFor(":Bob!u@h QUIT"), Lines{});
    EXPECT_EQ(PrintedFor(":Bob!u@h 305 Me :Back"), Lines{"Back"});
    rt.settings.IRCNotify = rt.settings.IRCChannelList = false;
    EXPECT_EQ(PrintedFor(":Cy!u@h JOIN #Lab"), Lines{});
    EXPECT_EQ(Rows(), "#Lab @Ann +Bob Me");
    EXPECT_TRUE(GetIRCUser(core, "Cy", "#Lab"));
}

} // namespace
} // namespace qerl::test
