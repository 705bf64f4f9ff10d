/*
 * Types BotNet commands as a user would and compares the message that reaches the server with the
 * line shown in the window. Users and database entries are put in through the real message parser,
 * so the commands work on state made in the normal way. Answer returns what one line printed, and
 * SentToBotNet empties the server's side and cuts it into messages. The tests cover sending,
 * refusals, operation while offline, the locks on typed chat, the web chat switch and the database
 * listings.
 */
#include "app/botnet/parser.h"
#include "app/foundation/text.h"
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using Messages = std::vector<Sent>;

/// On a BotNet of version 3, as number 1, with "Anna" as number 7.
struct BotNetCommands : testing::Test, CommandsWorld {
    // The peer is a member with its own initializer, so it is connected before this body runs. The
    // messages caused by the setup are taken out at the end and do not appear in the first
    // comparison.
    BotNetCommands() {
        rt.botnet.BotNetLoggedOn = true;
        botnet.BotNetProtocolVersion = 3;
        AddUser(1, "Me");
        AddUser(7, "Anna");
        SentToBotNet();
    }
    void Receive(int id, std::string_view body) { botnet::ParseBotNetMessage(botnet, BotNetMessage(id, body)); }
    void AddUser(int id, std::string_view account) {
        Receive(0x06, Dword(id) + Text("Bot") + Text("Lab") + Dword(0x0100007F) + Text(account) + Text(""));
    }
    void AddEntry(std::string_view name, std::string_view letters) {
        Receive(0x03, Dword(2) + Text(name) + Text(letters));
    }
    Lines Answer(std::string_view line) {
        // Discards what earlier steps printed; otherwise a received whisper or a setup line would
        // be counted as part of the answer.
        Printed();
        Type(line);
        return Printed();
    }
    Messages SentToBotNet() { return CutMessages(botNetServer.TakeReceived()); }
    static Sent Chat(int distribution, int kind, int id, std::string_view text) {
        return {0x0B, Dword(distribution) + Dword(kind) + Dword(id) + Text(text)};
    }

    Peer& botNetServer = Connect(sockets.wsBotNet);
};

TEST_F(BotNetCommands, EachSendsOneMessageAndShowsItOnce) {
    // Makes Anna the last one who whispered to us, which /bnr needs. The handle %rw means the last
    // one we whispered to, so its row has to stay behind the /bnw row.
    Receive(0x0B, Chat(2, 0, 7, "psst").body);
    const std::tuple<std::string, Sent, std::string> cases[] = {
        {"/bnd hi all", Chat(1, 0, 0, "hi all"), "(BotNet) <Me> hi all"},
        {"/bnde waves", Chat(1, 1, 0, "waves"), "(BotNet) <Me waves>"},
        {"/bnc hi", Chat(0, 0, 0, "hi"), "(BotNet*) <Me> hi"},
        {"/bnce waves", Chat(0, 1, 0, "waves"), "(BotNet*) <Me waves>"},
        {"/bnw anna hi you", Chat(2, 0, 7, "hi you"), "(BotNet) <To: Anna> hi you"},
        {"/bnwe %rw nods", Chat(2, 1, 7, "nods"), "(BotNet) <To: Anna> *nods"},
        {"/bnr yes", Chat(2, 0, 7, "yes"), "(BotNet) <To: Anna> yes"},
        {"/botnet Me say hi",
         {0x04, Text("Me") + Text("say hi")},
         "BotNet command sent to all bots on database: say hi"},
        {"/broadcast Me ver", {0x07, Text("Me") + Text("ver")}, "BotNet command broadcasted to all bots: ver"},
        {"/botnetmessage %7 Me ver", {0x08, Dword(7) + Text("Me") + Text("ver")}, "BotNet command sent to Anna: ver"},
    };
    for (const auto& [line, message, shown] : cases) {
        EXPECT_EQ(Answer(line), Lines{shown});
        EXPECT_EQ(SentToBotNet(), Messages{message}) << line;
    }
}

TEST_F(BotNetCommands, QuestionsAndMistakesSendNothing) {
    // The number of words is checked before the handle: a known user without a message gets the
    // usage line, while an unknown one with a message gets "not on the BotNet".
    const std::pair<std::string, std::string> cases[] = {
        {"/botnetusers", "Users on the BotNet: 2."},
        {"/botnetinfo %7", "Anna (*Bot%7) is logged on server 127.0.0.1 and is in channel Lab."},
        {"/webstatus", "WebChannel is currently disabled."},
        {"/bnw Anna", "Usage: /bnw <handle> <message>."},
        {"/bnw Bob hi", "Bob is not on the BotNet."},
        {"/botnetmessage Anna Me", "Usage: /botnetmessage <handle> <source> <command>."},
        {"/botnetmessage Bob Me ver", "Bob is not on the BotNet."},
        {"/webchat maybe", "Usage: /webchat <on|off>."},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(Answer(line), Lines{shown});
    EXPECT_EQ(SentToBotNet(), Messages{});
}

TEST_F(BotNetCommands, OfflineTheyRefuseButTheDatabaseStillAnswers) {
    AddEntry("bob", "C");
    // Only the flag is cleared and the connection stays open, so a command that forgot to check it
    // would be seen in the messages at the end. The database lookup needs no server and keeps
    // answering.
    rt.botnet.BotNetLoggedOn = false;
    for (const char* line : {"/bnd hi", "/bnwe anna waves", "/bnr yes", "/botnetmessage %7 Me ver", "/botnetinfo %7"})
        EXPECT_EQ(Answer(line), Lines{"You are not connected to BotNet!"}) << line;
    EXPECT_EQ(Answer("/findex Bob"), Lines{"Bob => C"});
    EXPECT_EQ(SentToBotNet(), Messages{});
}

TEST_F(BotNetCommands, TheWhisperLockTakesTypedChatAndCanBeLiftedOffline) {
    EXPECT_EQ(Answer("/setbnwlock %7"), Lines{"BotNet whisper lock target set to: Anna"});
    Type("secret");
    EXPECT_EQ(SentToBotNet(), Messages{Chat(2, 0, 7, "secret")});
    // Lifting the lock must work while offline. Otherwise typed chat would stay bound to somebody
    // who can't be reached.
    rt.botnet.BotNetLoggedOn = false;
    EXPECT_EQ(Answer("/setbnwlock"), Lines{"BotNet whisper lock disabled."});
    Type("open");
    EXPECT_EQ(Said(), Lines{"open"});
}

TEST_F(BotNetCommands, TheChatLocksTakeTypedChat) {
    // The second command replaces the first lock without a release in between. "ours" goes to the
    // database as distribution 1, "all" to everybody as distribution 0.
    for (const char* line : {"/setchatlock bnd", "ours", "/setchatlock bnc", "all"})
        Type(line);
    EXPECT_EQ(SentToBotNet(), (Messages{Chat(1, 0, 0, "ours"), Chat(0, 0, 0, "all")}));
}

TEST_F(BotNetCommands, WebChatIsSwitchedAtTheService) {
    rt.settings.WebChannelPassword = "pw";
    // The service joins while the WebChannel is still off, so it gets no greeting and the list
    // below holds just the two switches.
    AddUser(9, "Discord");
    rt.settings.WebChannel = true;
    Type("/webchat ON");
    Type("/webchat off");
    EXPECT_EQ(SentToBotNet(), (Messages{Chat(2, 0, 9, "chaton"), Chat(2, 0, 9, "chatoff")}));

    // Without a password the wish is remembered but the service is told "chatoff", even though the
    // command said on.
    rt.settings.WebChannelPassword.clear();
    EXPECT_EQ(Answer("/webchat on"), Lines{"Web chat is enabled, but stays off without a WebChannel password."});
    EXPECT_EQ(SentToBotNet(), Messages{Chat(2, 0, 9, "chatoff")});
}

TEST_F(BotNetCommands, DatabaseListings) {
    AddEntry("bob", "C");
    AddEntry("*bob*", "AC");
    AddEntry("carl", "");
    // /find unites what fits a name: "bob" gives C and "*bob*" gives AC, together AC. /findex
    // takes the entry of exactly that name, ignoring case. Bobby fits the pattern alone. Entries
    // are listed with the newest first, so "*bob*" comes before "bob".
    const std::pair<std::string, std::string> cases[] = {
        {"/databaseusers", "Database entries: 3."},
        {"/databaseusers c", "Database entries with C: 2."},
        {"/find Bob", "*bob* bob => AC"},
        {"/find Dan", "No matching database entries."},
        {"/findex Bob", "Bob => C"},
        {"/findex carl", "carl => None"},
        {"/findnames *b*", "*bob*, bob"},
        {"/findpatterns bob", "*bob*: AC"},
        {"/findflags c", "*bob*: AC, bob: C"},
        {"/findflags c Bobby", "*bob*: AC"},
        {"/findflags 1", "Usage: /findflags <flags> [user]."},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(Answer(line), Lines{shown});
}

TEST_F(BotNetCommands, ALongListingLosesNothing) {
    Lines names;
    // Inserting at the front copies the order of the listing, newest first, and insert returns the
    // new string for AddEntry. The names and separators come to 18888 characters. However the
    // answer is divided into lines, joining them with the same separator must give back the full
    // list.
    for (int i = 0; i < 2000; ++i)
        AddEntry(*names.insert(names.begin(), fmt::format("user{}", i)), "A");
    EXPECT_EQ(Join(Answer("/findnames *"), ", "), Join(names, ", "));
}

} // namespace
} // namespace qerl::test
