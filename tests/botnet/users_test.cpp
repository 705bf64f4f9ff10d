/*
 * Checks how the list of BotNet users is kept and what is said about it. User records and logoffs
 * go in as raw messages; the tests then look at the stored user, the printed announcement, the row
 * in the displayed list and the whisper lock, which must stay in step. Announcements compare a
 * record with the one stored before it, so the order of messages within a test matters. The later
 * tests look users up by handle and check the names, colours and descriptions made from the stored
 * data.
 */
#include "app/botnet/descriptions.h"
#include "app/botnet/names.h"
#include "app/botnet/users.h"
#include "app/botnet/whisper_lock.h"
#include "app/foundation/name_colors.h"
#include "tests/botnet/botnet_world.h"

namespace qerl::test {
namespace {

// The mask "ma*" covers the databases "main" and "major" but not "other", which decides whose
// arrival is announced. bob is changed in place by the tests and sent again, so it doubles as the
// expected value.
struct Users : BotNetTest {
    Users() { rt.settings.BotNetDatabaseMask = "ma*"; }
    Lines Announced(const BotNetUser& user) { return Shown(kBncUserInfo, Record(user)); }
    BotNetUser bob{7, 3, 6, "Bob", "Op Test", kEastServer, "", "main"};
};

TEST_F(Users, EachVersionCarriesMoreFields) {
    bob.account = "acct";
    // Fields that a version does not carry stay 0 or empty: the two numbers after the id appear
    // with version 4, the database with 3 and the account with 2. For the unknown version 5
    // nothing but the id is kept.
    const std::pair<int, BotNetUser> cases[] = {
        {1, {7, 0, 0, "Bob", "Op Test", kEastServer}},
        {2, {7, 0, 0, "Bob", "Op Test", kEastServer, "acct"}},
        {3, {7, 0, 0, "Bob", "Op Test", kEastServer, "acct", "main"}},
        {4, bob},
        {5, {7}},
    };
    for (const auto& [version, expected] : cases) {
        session.BotNetProtocolVersion = version;
        AddUser(bob);
        EXPECT_EQ(GetBotNetUserById(core, 7), expected) << version;
    }
}

TEST_F(Users, OnlyAnAdministratorIsSentTheExtraField) {
    Join();
    bob.admin = 1;
    AddUser(bob);
    EXPECT_EQ(GetBotNetUserById(core, 7), bob);
    // Offset 12 lies behind the three leading numbers of four bytes and before the name. Once our
    // own record shows that we are an administrator, records carry an extra number there. None of
    // the bytes of 0x01020304 is zero, so a parser that did not skip it would take them into the
    // name and the comparison below would fail.
    const std::string own = Record({.id = 1, .admin = 1, .name = "MyBot"}).insert(12, Dword(0x01020304));
    EXPECT_EQ(Shown(kBncUserInfo, own), Lines{"BotNet administrator logon successful!"});
    bob.admin = 0;
    Receive(kBncUserInfo, Record(bob).insert(12, Dword(0x01020304)));
    EXPECT_EQ(GetBotNetUserById(core, 7), bob);
}

TEST_F(Users, ArrivalsAreAnnouncedForTheWatchedDatabases) {
    // With version 3 the first keep-alive ends the initial list. A user received before it "is on"
    // the BotNet, one received after it "joined".
    LogOn(3);
    EXPECT_EQ(Announced(bob), Lines{"*Bob%7 is on the BotNet (main) in channel Op Test on USEast."});
    Receive(kBncKeepAlive);
    EXPECT_EQ(Announced({8, 0, 0, "A\nB", "Lab", kOtherServer, "Anna", "main"}),
              Lines{"Anna (*A.B%8) joined the BotNet (main) from channel Lab on server 127.0.0.11."});
    EXPECT_EQ(Announced({9, 0, 0, "C", "<not logged on>", kEastServer, "", "main"}),
              Lines{"*C%9 joined the BotNet (main)."});
    EXPECT_THAT(Announced({.id = 10, .name = "D", .database = "other"}), IsEmpty());
    // The user from the database "other" is not announced but still gets a row, which makes four.
    EXPECT_EQ(rt.lists.botnet.size(), 4U);
}

TEST_F(Users, ChangesAreAnnouncedAndReachTheRowAndTheLock) {
    rt.settings.BotNetExtendedNotifications = true;
    Join();
    AddUser(bob);
    SetBotNetWhisperLock(session, bob);
    // Each row is compared with the one before it, so they can't be reordered. An unchanged record
    // says nothing. A new channel on the same server is a join, the address 0xFFFFFFFF is a
    // disconnect, a server without a channel is "now using", and gaining both is a connect.
    const std::tuple<std::string, std::uint32_t, Lines> moves[] = {
        {"Op Test", kEastServer, {}},
        {"Lab", kEastServer, {"*Bob%7 joined Lab on USEast (.10)."}},
        {"<Not logged on>", 0xFFFFFFFF, {"*Bob%7 disconnected from USEast (.10)."}},
        {"<Not logged on>", kEastServer, {"*Bob%7 is now using 127.0.0.10."}},
        {"Lab", kOtherServer, {"*Bob%7 connected to 127.0.0.11 and is in channel Lab."}},
    };
    for (const auto& [channel, address, lines] : moves) {
        bob.channel = channel;
        bob.server = address;
        EXPECT_EQ(Announced(bob), lines);
    }
    // Account and database change in one record, but only the new name is announced. Row 0 is our
    // own, so bob is row 1. The lock has to take over the new account, because that is what finds
    // the user again after a reconnect.
    bob.account = "Robert";
    bob.database = "major";
    EXPECT_EQ(Announced(bob), Lines{"*Bob%7 is now known as Robert."});
    ASSERT_EQ(rt.lists.botnet.size(), 2U);
    EXPECT_EQ(rt.lists.botnet[1].text + " " + rt.lists.botnet[1].database, "Robert major");
    EXPECT_EQ(rt.locks.BotNetWhisperLockAccount, "Robert");
}

TEST_F(Users, ADepartureRemovesTheRowAndLiftsTheLock) {
    Join();
    bob.name = std::string(200, 'b');
    AddUser(bob);
    SetBotNetWhisperLock(session, bob);
    // A logoff without its reason byte is refused before anything is changed; the next message
    // still finds the user, the row and the lock.
    EXPECT_THAT(Shown(kBncUserLogoff, Dword(7)), ElementsAre(StartsWith("Error processing BNC_0007!")));
    EXPECT_EQ(Shown(kBncUserLogoff, Dword(7) + Byte(6)),
              (Lines{"*" + bob.name + "%7 was dropped by the BotNet.", "BotNet whisper lock disabled."}));
    EXPECT_EQ(rt.locks.BotNetWhisperLock, 0U);
    EXPECT_EQ(rt.lists.botnet.size(), 1U);
    // The same logoff again finds no stored user, so there is just the id to show. An unknown
    // reason is printed with its number.
    EXPECT_EQ(Shown(kBncUserLogoff, Dword(7) + Byte(6)), Lines{"%7 left the BotNet (not found)."});
    EXPECT_EQ(Shown(kBncUserLogoff, Dword(1) + Byte(9)),
              Lines{"Me (*MyBot%1) left the BotNet (unrecognized reason 9)."});
}

TEST_F(Users, AfterAReconnectTheLockFindsItsAccountAndNeverAStranger) {
    // Ids are handed out anew after a reconnect, so the account alone can prove who somebody is.
    // An empty one and "No Account" prove nothing, and for those two the lock finds nobody, even
    // when the same bot name returns.
    for (const std::string account : {"", "No Account", "Robert"}) {
        bob.account = account;
        bob.id = 7;
        Join();
        AddUser(bob);
        SetBotNetWhisperLock(session, bob);
        CloseBotNetConnection(session);

        Join();
        // The stranger gets both the old id and the old bot name; neither may make it the target
        // of a whisper meant for bob.
        AddUser({.id = 7, .name = bob.name, .account = "Mallory"});
        EXPECT_FALSE(FindWhisperLockTarget(session) || FindBotNetUser(session, "%wl"));
        // The stranger's logoff must not lift the lock either. It stays set without a reachable
        // target, since a lifted lock would let private text go to the channel.
        Receive(kBncUserLogoff, Dword(7) + Byte(7));
        EXPECT_NE(rt.locks.BotNetWhisperLock, 0U) << "typed chat would go to the channel";
        bob.id = 9;
        AddUser(bob);
        EXPECT_EQ(FindWhisperLockTarget(session).value_or(ChatRecipient{}).id, account == "Robert" ? 9U : 0U);
        CloseBotNetConnection(session);
    }
}

TEST_F(Users, HandlesAndDisplayNames) {
    Join();
    AddUser(bob);
    session.connection.LastBotNetSender = 7;
    // Case is ignored. A star asks for the bot name, a bare word for the account, so "Bob" finds
    // nobody here. An id outweighs the name before it: "*MyBot%7" is user 7. 4294967303 is 2 to
    // the power of 32 plus 7 and would become 7 if it were cut to 32 bits; it must be refused
    // instead.
    const std::pair<std::string, std::uint32_t> handles[] = {
        {"me", 1},  {"*BOB", 7}, {"%7", 7},          {"*MyBot%7", 7}, {"%R", 7},
        {"%rw", 0}, {"Bob", 0},  {"%4294967303", 0}, {"", 0},
    };
    for (const auto& [handle, id] : handles) {
        // Drops earlier output so that the check below sees this lookup's lines alone: none on
        // success, one on failure.
        Printed();
        EXPECT_EQ(FindBotNetUser(session, handle).value_or(BotNetUser{}).id, id) << handle;
        EXPECT_EQ(Printed(), id ? Lines{} : Lines{handle + " is not on the BotNet."});
    }
    EXPECT_EQ(FormatBotNetUserName(5, "Bob", "No Account"), "*Bob%5");
    EXPECT_EQ(FormatBotNetUserName(5, "", "acct"), "%5");
    EXPECT_EQ(FormatBotNetUserName(0, "Bob", "acct"), "No name");
}

TEST_F(Users, ColoursGoByTheNameWithoutItsId) {
    Join();
    AddUser(bob);
    EXPECT_EQ(GetBotNetNameColor(session, 1), kOwnNameColor);
    EXPECT_EQ(GetBotNetNameColor(session, 7), kOtherNameColor);
    rt.settings.ColorfulNames = true;
    // The colour is computed from "Bob" and not from "*Bob%7", so it does not change when the user
    // comes back under another id. Choosing a colour replaces the standard name colour by the
    // computed one but keeps a different colour such as near white.
    EXPECT_EQ(GetBotNetNameColor(session, 7), GetNameHashColor("Bob"));
    EXPECT_EQ(ChooseBotNetNameColor(session, 1, kOwnNameColor), GetNameHashColor("Me"));
    EXPECT_EQ(ChooseBotNetNameColor(session, 7, kNearWhite), kNearWhite);
}

TEST_F(Users, TooltipAndWhois) {
    Join();
    AddUser(bob);
    AddUser({8, 3, 0, "Ann", "Lab", kOtherServer, "Anna"});
    // The flags value 6 is 2 plus 4, the second and third letters, hence BC. For Ann, who has no
    // flags and no database, both parts are left out, and a server without a known name is shown
    // by its address alone.
    EXPECT_EQ(GetBotNetUserToolTip(session, "%7"),
              "*Bob%7\r\n     Database: main (with write access).\r\n     Flags: BC.\r\n     Channel: Op Test.\r\n"
              "     Server: 127.0.0.10 (USEast).");
    EXPECT_EQ(GetBotNetUserToolTip(session, "%9"), "No info");
    Printed();
    ShowBotNetWhois(session, "%7");
    ShowBotNetWhois(session, "anna");
    EXPECT_EQ(Printed(), (Lines{"*Bob%7 (flags BC) is using database main (with write access), logged on server "
                                "127.0.0.10 (USEast) and is in channel Op Test.",
                                "Anna (*Ann%8) is logged on server 127.0.0.11 and is in channel Lab."}));
}

} // namespace
} // namespace qerl::test
