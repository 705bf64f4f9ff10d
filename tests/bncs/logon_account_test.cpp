#include "app/bncs/logon/account.h"
#include "app/foundation/bytes.h"
#include "tests/bncs/logon_world.h"

namespace qerl::test {
namespace {

using namespace bncs;

const std::string kHashDigits = "ecc80d1d76e758c0b9da8c25ff106aff8e242916"; // of "password"

/// The tokens are those of a logon that a real server accepted.
struct HashedLogon : LogonWorld {
    HashedLogon() {
        random.fixed = 305419896 / 4294967296.0;
        logon.ServerToken = 1332979829;
    }

    const std::string proof = Dword(305419896) + Dword(1332979829) + Hex("ff886d16469b9cb582a46525ed5283c75d39dc71");
};

TEST_F(HashedLogon, APlainAndAPreHashedPasswordGiveTheSameProof) {
    LogonAccount(session, "Alice", "password", true);
    LogonAccount(session, "Alice", "SHA1:" + kHashDigits, true);
    EXPECT_EQ(SentMessages(), Messages(2, {0x3A, proof + Text("Alice")}));
    EXPECT_EQ(Printed(), (Lines{"Attempting to log on...", "Attempting secure log on..."}));
}

TEST_F(HashedLogon, ALongPasswordLogsOnToTheAccountThatItCreated) {
    CreateAccount(session, "Alice", std::string(70, 'x'));
    const std::string hash = SentMessages().at(0).body.substr(0, 20);
    LogonAccount(session, "Alice", std::string(70, 'x'), true);
    LogonAccount(session, "Alice", "SHA1:" + StringToHex(hash), true);
    const Messages sent = SentMessages();
    EXPECT_EQ(sent.at(0), sent.at(1));
}

TEST_F(HashedLogon, ARefusedRequestChangesNothing) {
    logon.BNCSLogonState = LogonStep::LogonPending;
    LogonAccount(session, "", "password", true);
    LogonAccount(session, "Alice", "", true);
    EXPECT_EQ(Printed(), (Lines{"Attempting to log on...", "No password entered!"}));
    LogonAccount(session, "Alice", "SHA1:abcd", true);
    CreateAccount(session, "Alice", "SHA1:abcd");
    Printed();
    ChangeAccountPassword(session, "Alice", "password", "SHA1:abcd");
    EXPECT_EQ(Printed(), Lines{"Bad pre-hashed password given!  Use /randsha1 to generate a valid password."});
    EXPECT_EQ(logon.BNCSLogonState, LogonStep::LogonPending);
    EXPECT_TRUE(logon.BNCSRequestList.empty());
    Receive(0x25, "ping");
    EXPECT_EQ(SentMessages(), (Messages{{0x25, "ping"}}));
}

TEST_F(HashedLogon, CreatesAMissingAccountAndEntersChat) {
    rt.settings.FakeUDP = true;
    LogonAccount(session, "Alice", "password", true);
    Forget();
    Receive(0x3A, Dword(1));
    EXPECT_EQ(SentMessages(), (Messages{{0x3D, Hex(kHashDigits) + Text("Alice")}}));
    Receive(0x3D, Dword(0));
    Receive(0x3A, Dword(0));
    EXPECT_EQ(SentIds(), (Ids{0x3A, 0x14, 0x0A, 0x46, 0x0B, 0x0C}));
    EXPECT_EQ(Printed(), (Lines{"Logon failed - account does not exist!", "Attempting to create account...",
                                "Successfully created account Alice!", "Logging on...", "Successfully logged on!"}));
    EXPECT_EQ(logon.BNCSLogonState, LogonStep::None);
}

TEST_F(HashedLogon, FailuresAreNamedAndLeadNowhere) {
    const struct {
        int id;
        int status;
        std::string line;
    } cases[] = {
        {0x3A, 2, "Logon failed - password is invalid!"},
        {0x3A, 9, "Unrecognized BNCS message data for SID_003A received:"},
        {0x3D, 7, "Account create for Bob failed - account contains adjacent punctuation!"},
        {0x52, 7, "Account create for Bob failed - account is too short!"},
        {0x52, 1, "Unrecognized BNCS message data for SID_0052 received:"},
        {0x31, 0, "Change password failed!"},
        {0x53, 5, "Logon failed - account upgrade required!"},
        {0x54, 2, "Logon proof failed - invalid password!"},
        {0x55, 1, "Change password failed - account does not exist!"},
        {0x56, 2, "Change password failed - invalid password!"},
    };
    for (const auto& [id, status, line] : cases) {
        LogonAccount(session, "Bob", "password", true);
        Forget();
        Receive(id, Dword(status));
        EXPECT_EQ(FirstPrinted(), line);
        EXPECT_EQ(SentIds(), Ids{}) << line;
        EXPECT_EQ(logon.BNCSLogonState, LogonStep::LogonPending) << line;
        EXPECT_TRUE(logon.BNCSRequestList.empty()) << line;
    }
}

TEST_F(HashedLogon, TheOpenSetupDialogHoldsBackCreationAndLogon) {
    rt.OpenWindowFlags = kBattleNetSetupWindow;
    logon.BNCSRequestList = {"Alice", "Alice"};
    Receive(0x3A, Dword(1));
    Receive(0x3D, Dword(0));
    EXPECT_EQ(SentIds(), Ids{});
}

TEST_F(HashedLogon, OnlyDiabloIIWaitsForItsRealm) {
    rt.bnet.UsingThirdPartyServer = true;
    rt.settings.RealmName = "Europe";
    Receive(0x3A, Dword(0));
    EXPECT_EQ(SentIds(), (Ids{0x0A, 0x46, 0x0B, 0x0C}));
    rt.lasting.ProductIndex = kD2DV;
    Receive(0x3A, Dword(0));
    EXPECT_EQ(SentIds(), (Ids{0x3E, 0x0A}));
}

TEST_F(HashedLogon, DiabloEntersChatWithItsCharacter) {
    rt.lasting.ProductIndex = kDSHR;
    Receive(0x3A, Dword(0));
    EXPECT_EQ(SentMessages().at(0), (Sent{0x0A, Text("") + Text("RHSD 49 2 3 15 250 15 20 5 0")}));
}

TEST_F(HashedLogon, ChangesThePassword) {
    ChangeAccountPassword(session, "Alice", "password", "a");
    EXPECT_EQ(SentMessages(),
              (Messages{{0x31, proof + Hex("932444fe7800c26d519533a00323f859133f516e") + Text("Alice")}}));
    Receive(0x31, Dword(1));
    EXPECT_EQ(Printed(), Lines{"Password successfully changed!"});
}

TEST_F(HashedLogon, AClassicChatKeyUsesTheStandInPasswordAndIsNeverShown) {
    rt.bnet.UsingClassicChatApi = rt.NetworkMonitorOpen = true;
    rt.settings.ClassicChatApiPassword = "password";
    const std::string key(56, 'e');
    CreateAccount(session, key, "");
    EXPECT_EQ(SentMessages(), (Messages{{0x3D, Hex(kHashDigits) + Text(key)}}));
    Receive(0x3D, Dword(4));
    EXPECT_EQ((display.chat.text + display.monitor.text).find("eeee"), std::string::npos);
}

TEST_F(HashedLogon, SendsTheEmailRequestsThatAreComplete) {
    Receive(0x59);
    ChangeEmail(session, "Alice", "", "new@example.org");
    ResetPassword(session, "Alice", "");
    EXPECT_EQ(Printed(), Lines{});
    rt.settings.Email = "a@example.org";
    Receive(0x59);
    ChangeEmail(session, "Alice", "a@example.org", "");
    ResetPassword(session, "Alice", "a@example.org");
    EXPECT_EQ(SentMessages(), (Messages{{0x59, Text("a@example.org")},
                                        {0x5B, Text("Alice") + Text("a@example.org") + Text("")},
                                        {0x5A, Text("Alice") + Text("a@example.org")}}));
}

} // namespace
} // namespace qerl::test
