#include "app/services/logon_service.h"
#include "tests/support/services_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using Messages = std::vector<Sent>;
using testing::HasSubstr;
using testing::Not;

struct LogonService : testing::Test, ServicesWorld {
    void Receive(int id, std::string_view body = {}) { ParseBNLSMessage(services, ShortMessage(id, body)); }
    Messages Requests() { return CutShortMessages(service.TakeReceived()); }
    void Challenge(int revision, std::string_view signature) {
        logon.NLSRevision = revision;
        logon.ServerSignature = signature;
        VerifyServerSignature(services);
    }

    Peer& service = Connect(logonServiceSocket, 9367);
    bncs::LogonState& logon = session.connection.logon;
};

TEST_F(LogonService, ProvesThePasswordOfTheProfile) {
    rt.settings.BNLSPassword = "sesame";
    SendBNLSMessage(services, services::kBnlsAuthorize);
    Receive(0x0E, Dword(0x1A));
    EXPECT_EQ(Requests(), (Messages{{0x0E, Text("QerlBot")}, {0x0F, Dword(0x3F39F542)}})); // as zlib has it

    Receive(0x0F, Dword(1) + Hex("01020304"));
    EXPECT_EQ(Printed(), Lines{"BNLS connection could not be authorized."});
    EXPECT_FALSE(services.logonService.BNLSAuthorized);
    EXPECT_EQ(rt.lasting.OwnAddress, 0x04030201u);
}

TEST_F(LogonService, ChecksTheSignatureWhicheverComesFirst) {
    const Messages check{{0x0D, Dword(2)}, {0x11, Hex("7f000001") + "signed"}};
    Challenge(2, "signed");
    EXPECT_EQ(Requests(), Messages{});
    Receive(0x0F, Dword(0));
    EXPECT_EQ(Requests(), check);
    Challenge(2, "signed");
    EXPECT_EQ(Requests(), check);
    Challenge(0, "signed");
    Challenge(2, "");
    EXPECT_EQ(Requests(), Messages{});

    Receive(0x0D, Dword(0));
    Receive(0x11, Dword(1));
    Receive(0x11);
    EXPECT_EQ(Printed(),
              (Lines{"Server requires unrecognized logon protocol 2!", "Unable to validate server signature!"}));
    EXPECT_EQ(logon.UnofficialServerScore, 1);

    CloseBNLSConnection(services);
    Challenge(2, "signed");
    EXPECT_TRUE(logon.WaitingForBNLS);
}

TEST_F(LogonService, AuthorizationComesTooLateInChat) {
    EnterChat();
    Receive(0x0F, Dword(0));
    EXPECT_FALSE(services.logonService.BNLSAuthorized);
}

TEST_F(LogonService, RelaysProofsWithoutTracingThem) {
    rt.NetworkMonitorOpen = true;
    logon.BNCSRequestList = {"Me"};
    for (const auto& [reply, request] : {std::pair{2, 0x53}, {3, 0x54}, {4, 0x52}, {5, 0x55}, {6, 0x56}, {8, 0x58}}) {
        Receive(reply, "hush");
        EXPECT_THAT(SentMessages(), testing::ElementsAre(testing::FieldsAre(request, testing::StartsWith("hush"))));
    }
    EXPECT_THAT(display.monitor.text, HasSubstr("BNLS_0008"));
    EXPECT_THAT(display.monitor.text, Not(HasSubstr("hush")));
}

TEST_F(LogonService, EntersChatOnlyWhenTheServersProofHolds) {
    Receive(0x0A, Dword(0));
    EXPECT_EQ(SentMessages(), Messages{});
    Receive(0x0A, Dword(1));
    EXPECT_THAT(IdsOf(SentMessages()), testing::ElementsAre(0x45, 0x0A, 0x46, 0x0B, 0x0C));
}

} // namespace
} // namespace qerl::test
