#include "app/bncs/logon/realm_logon.h"
#include "app/foundation/core_hashes.h"
#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

using namespace bncs;
using testing::ElementsAre;

struct RealmReplies : RepliesWorld {
    RealmReplies() { rt.lasting.ProductIndex = kD2XP; }

    LogonState& logon = session.connection.logon;
};

TEST_F(RealmReplies, TheLogonNamesTheRealmAsTheServerWritesIt) {
    logon.ServerToken = 77;
    const std::array<std::string, 4> cases[] = {
        {"useast", "USEast", "secret", "secret"}, {"ASIA2", "Asia2", "", "password"}, {"ASIA7", "ASIA7", "X", "X"}};
    for (const auto& [typed, title, setting, password] : cases) {
        rt.settings.RealmPassword = setting;
        LogonRealm(session, typed);
        EXPECT_EQ(Printed(), Lines{"Logging on to realm " + title + "..."});
        const std::string proof = DoubleHashPassword(core, logon.ClientToken, 77, password);
        EXPECT_EQ(SentMessages(), (Messages{{0x3E, Dword(logon.ClientToken) + proof + Text(title)}}));
    }

    rt.lasting.ProductIndex = kSTAR;
    LogonRealm(session, "useast");
    EXPECT_EQ(Printed(), Lines{});
    EXPECT_EQ(SentMessages(), Messages{});
}

TEST_F(RealmReplies, TheListEndsWithTheMessageWhateverItsCount) {
    const std::string realms = Dword(1) + Texts({"East", "The first"}) + Dword(1) + Texts({"West", "The second"});
    const Lines listed{"Available realms:", "East - The first.", "West - The second."};
    EXPECT_EQ(Reply(0x40, Dword(0) + Dword(2) + realms), listed);
    EXPECT_EQ(Reply(0x40, Dword(0) + Dword(0x7FFFFFFF) + realms), listed);
    EXPECT_EQ(Reply(0x40, Dword(0) + Dword(0)), Lines{"No realms available!"});
}

TEST_F(RealmReplies, ATicketIsKeptAndTheRealmConnected) {
    const std::string head(16, 'h');
    const std::string data(48, 'd');
    EXPECT_EQ(Reply(0x3E, head + Hex("7f000001 17e00000") + data + Text("Me") + Word(0)),
              (Lines{"Successfully logged on to realm!", "Connecting to MCP (127.0.0.1:6112)..."}));
    EXPECT_EQ(ports.calls, Lines{"ConnectRealm"});
    EXPECT_EQ(state.realm.RealmStartupHead, head);
    EXPECT_EQ(state.realm.RealmStartupData, data);
    EXPECT_EQ(state.realm.RealmAccountName, "Me");
    EXPECT_EQ(SentMessages(), Messages{});
}

TEST_F(RealmReplies, NoFailureKeepsAWaitingLogonOutOfChat) {
    rt.bnet.InChat = false;
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {Dword(7) + Dword(0x80000001), "Realm is unavailable!"},
        {Dword(7) + Dword(0x80000002), "Realm logon failed!"},
        {Dword(7) + Zeros(69), "Realm did not supply a valid MCP server!"},
        {Dword(7) + Dword(3), IsBadData()},
        {std::string(30, 'x'), IsBadData()},
    };
    for (const auto& [body, line] : cases) {
        logon.RealmLogonPending = true;
        EXPECT_THAT(Reply(0x3E, body), testing::Contains(line));
        EXPECT_THAT(IdsOf(SentMessages()), ElementsAre(0x0A, 0x46, 0x0B, 0x0C));
        EXPECT_FALSE(logon.RealmLogonPending);
    }
    EXPECT_THAT(ports.calls, testing::Not(testing::Contains("ConnectRealm")));
}

} // namespace
} // namespace qerl::test
