#include "app/bncs/logon/account.h"
#include "app/bncs/logon/completion.h"
#include "tests/bncs/logon_world.h"
#include "tests/support/scripted_random.h"

namespace qerl::test {
namespace {

using namespace bncs;

// An exchange that a real server accepted. The secret is drawn from 48 random bytes.
const std::string kSecret =
    Hex("11f9e8c9d6e3bebbbe7d4c60d2d13341278e5fde7ac9d29fbee3671d865bce84") + std::string(16, '\0');
const std::string kClientValue = Hex("94301aba7c3896893df4cd9e90d801c2df0e2fd78c525ddb25d110bddb3b3b1a");
const std::string kSalt = Hex("4f39355dfc9d05a916bc1afafa409dd60c9d1752b6bce15ac47959016789fb42");
const std::string kVerifier = Hex("7425fca688a5e151875951e8ba13ba26c8a8980e2199122fda3eed8e27c97e9a");
const std::string kServerValue = Hex("5b14cba8b30ff76d951ca268332a636ddc4e616c3c68ebf1749b8efabac85bed");
const std::string kClientProof = Hex("0f3b208d7292d6f93a6dab72d6d3c77b1a3218ee");
const std::string kServerProof = Hex("65fb8aa2b64e8428d0e953192f036c25bdfd6fe9");

const std::string kChallenge = Dword(0) + kSalt + kServerValue;
const std::string kUnproven = "Server accepted logon but could not prove that it knew the password!";
const Ids kChatEntry{0x45, 0x0A, 0x46, 0x0B, 0x0C};

struct NlsLogon : LogonWorld {
    NlsLogon() {
        logon.LogonProtocol = 2;
        core.AttachPlatform(&clock, &script);
    }

    void Prove() {
        script.bytes = kSecret;
        LogonAccount(session, "NlsUser", "password", true);
        Receive(0x53, kChallenge);
        EXPECT_EQ(SentMessages(), (Messages{{0x53, kClientValue + Text("NlsUser")}, {0x54, kClientProof}}));
        Forget();
    }

    ScriptedRandom script;
};

TEST_F(NlsLogon, EntersChatWhenTheServerProvesItself) {
    Prove();
    Receive(0x54, Dword(0) + kServerProof);
    EXPECT_EQ(Printed(), Lines{"Successfully logged on!"});
    EXPECT_EQ(SentIds(), kChatEntry);
    EXPECT_FALSE(logon.CurrentLogonContext);
}

TEST_F(NlsLogon, AWrongProofStopsTheLogonUnlessTheServerIsAThirdPartys) {
    for (const std::string& answer : {Dword(0) + kClientProof, Dword(14) + kClientProof, Dword(0)}) {
        Prove();
        Receive(0x54, answer);
        Receive(0x54, Dword(0) + kServerProof); // there is no second try
        EXPECT_EQ(Printed(), Lines(2, kUnproven));
        EXPECT_EQ(SentIds(), Ids{});
    }
    rt.bnet.UsingThirdPartyServer = true;
    Prove();
    Receive(0x54, Dword(0) + kClientProof);
    EXPECT_EQ(FirstPrinted(), kUnproven);
    EXPECT_EQ(SentIds(), kChatEntry);
}

TEST_F(NlsLogon, AServerWithAWrongProofCannotTalkItsWayIntoChat) {
    const auto event = [](int id, const std::string& text) {
        return Dword(id) + std::string(12, '\0') + Dword(kUnusedField) + Dword(kUnusedField) + Text("") + Text(text);
    };
    Prove();
    Receive(0x0F, event(kEventInfo, "User was not being ignored.")); // poses as a third party's
    Receive(0x54, Dword(0) + kClientProof);
    Receive(0x3A, Dword(0));
    Receive(0x0A, Text("NlsUser"));
    Receive(0x0F, event(kEventChannel, "Trap"));
    EXPECT_EQ(Printed(), Lines{kUnproven});
    EXPECT_EQ(SentIds(), Ids{});
    EXPECT_FALSE(rt.bnet.InChat);

    Prove();
    Receive(0x54, Dword(0) + kServerProof);
    Receive(0x0A, Text("NlsUser"));
    EXPECT_TRUE(rt.bnet.InChat);
}

TEST_F(NlsLogon, IsCompletedWhenTheSetupDialogCloses) {
    rt.settings.Email = "a@example.org";
    for (const int status : {0, 14}) {
        rt.OpenWindowFlags = kBattleNetSetupWindow;
        Prove();
        Receive(0x54, Dword(status) + kServerProof);
        EXPECT_EQ(SentIds(), Ids{});
        rt.OpenWindowFlags = 0;
        ResumeLogon(session);
        ResumeLogon(session);
        EXPECT_EQ(SentIds(), status == 0 ? kChatEntry : (Ids{0x59, 0x45, 0x0A, 0x46, 0x0B, 0x0C}));
    }
}

TEST_F(NlsLogon, AnswersNoChallengeThatIsUnaskedShortOrZero) {
    const auto expectRefused = [this](int id, const std::string& body) {
        Forget();
        Receive(id, body);
        EXPECT_EQ(FirstPrinted(), fmt::format("Unrecognized BNCS message data for SID_{:04X} received:", id));
        EXPECT_EQ(SentIds(), Ids{});
    };
    expectRefused(0x53, kChallenge);
    expectRefused(0x55, kChallenge);
    script.bytes = kSecret;
    LogonAccount(session, "NlsUser", "password", true);
    expectRefused(0x53, kChallenge.substr(0, 67));
    expectRefused(0x53, Dword(0) + kSalt + std::string(32, '\0'));
    expectRefused(0x55, kChallenge); // its answer would set an empty password
}

TEST_F(NlsLogon, CreationAndPasswordChangeUseTheCredentialsGiven) {
    script.bytes = kSecret;
    LogonAccount(session, "Other", "other", true);
    Forget();
    script.bytes = kSecret + kSalt;
    CreateAccount(session, "NlsUser", "password");
    EXPECT_EQ(SentMessages(), (Messages{{0x52, kSalt + kVerifier + Text("NlsUser")}}));

    script.bytes = kSecret + kSecret + kSalt;
    ChangeAccountPassword(session, "NlsUser", "password", "PASSWORD");
    Receive(0x55, kChallenge);
    EXPECT_EQ(SentMessages(),
              (Messages{{0x55, kClientValue + Text("NlsUser")}, {0x56, kClientProof + kSalt + kVerifier}}));
    Receive(0x56, Dword(0) + kServerProof);
    EXPECT_EQ(Printed().back(), "Password successfully changed!");
    EXPECT_FALSE(logon.PendingNewPassword);
}

TEST_F(NlsLogon, NothingIsSentWhenTheCoreCannotMakeItsValues) {
    const struct {
        void (*request)(Session&);
        std::vector<Segments> printed;
    } requests[] = {
        {[](Session& s) { LogonAccount(s, "NlsUser", "password", true); }, {{{kGrey, "Attempting to log on..."}}}},
        {[](Session& s) { CreateAccount(s, "NlsUser", "password"); },
         {{{kGrey, "Attempting to create account..."}}, {{kRed, "Create account failed"}}}},
        {[](Session& s) { ChangeAccountPassword(s, "NlsUser", "password", "new"); },
         {{{kRed, "Change password failed"}}}},
    };
    constexpr auto noContext = [](const char*, const char*) -> core::LogonContext* { return nullptr; };
    constexpr auto noValue = [](core::LogonContext*, char*) { return 0; };
    const auto createContext = core.CreateLogonContext;
    for (const bool contextFails : {true, false}) {
        core.CreateLogonContext = contextFails ? +noContext : createContext;
        if (!contextFails)
            core.BuildAccountLogon = core.BuildAccountCreate = core.BuildAccountChange = noValue;
        for (const auto& [request, printed] : requests) {
            request(session);
            EXPECT_EQ(PrintedSegments(), printed) << (contextFails ? "without a context" : "without a value");
            EXPECT_EQ(SentIds(), Ids{});
        }
    }
}

TEST_F(NlsLogon, ShowsTheServersOwnReasonCleaned) {
    Receive(0x54, Dword(15) + kServerProof + Text("locked\r\nout"));
    Receive(0x54, Dword(15));
    EXPECT_EQ(Printed(), (Lines{"Logon proof failed - locked..out", "Logon proof failed!"}));
}

TEST_F(NlsLogon, HandsAnUpgradeToTheLogonService) {
    Receive(0x57, Dword(0) + Dword(0x01020304));
    EXPECT_EQ(logon.PasswordHash, Dword(0x01020304));
    EXPECT_EQ(ports.calls, Lines{"SendBNLSMessage 8"});
}

} // namespace
} // namespace qerl::test
