#include "app/services/logon_service.h"

#include "app/bncs/logon/account.h"
#include "app/bncs/logon/completion.h"
#include "app/bncs/logon/connection.h"
#include "app/bncs/logon/message_builder.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/crc32.h"
#include "app/foundation/dispatch.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"

namespace qerl::services {
namespace {

constexpr ConnectionKind kKind = ConnectionKind::LogonService;

enum : std::uint8_t {
    kBnlsLogonChallenge = 0x02,
    kBnlsLogonProof = 0x03,
    kBnlsCreateAccount = 0x04,
    kBnlsChangeChallenge = 0x05,
    kBnlsChangeProof = 0x06,
    kBnlsUpgradeChallenge = 0x07,
    kBnlsUpgradeProof = 0x08,
    kBnlsConfirmLogon = 0x0A,
    kBnlsHash = 0x0B,
    kBnlsChooseRevision = 0x0D,
    kBnlsAuthorizeProof = 0x0F,
    kBnlsVerifyServer = 0x11,
};

bncs::LogonState& LogonOf(Session& session) {
    return session.bncs.connection.logon;
}

/// The service may leave out a result of 0.
std::uint32_t ResultOf(const Message& message) {
    return GetDWORD(message.body);
}

/// Passes what the service has worked out on to the chat server.
template <bncs::MessageId id>
void Relay(Session& session, Message& message) {
    LogonOf(session).PasswordHash = message.body;
    BuildBNCSMessage(session.bncs, id);
}

void OnLogonProof(Session& session, Message& message) {
    if (!session.rt.bnet.UsingClassicChatApi)
        AddChat(session.rt, kGrey, "Verifying logon proof...");
    Relay<bncs::kSidNlsLogonProof>(session, message);
}

void OnChangeProof(Session& session, Message& message) {
    AddChat(session.rt, kGrey, "Verifying change password proof...");
    Relay<bncs::kSidNlsChangeProof>(session, message);
}

void OnUpgradeChallenge(Session& session, Message&) {
    BuildBNCSMessage(session.bncs, bncs::kSidNlsUpgrade);
}

void OnUpgradeProof(Session& session, Message& message) {
    AddChat(session.rt, kGrey, "Verifying upgrade proof...");
    Relay<bncs::kSidNlsUpgradeProof>(session, message);
}

void OnConfirmLogon(Session& session, Message& message) {
    if (ResultOf(message) != 0) {
        CompleteLogon(session.bncs);
        return;
    }
    SetLogonState(session.bncs, bncs::LogonStep::LogonPending);
    AddChat(session.rt, kRed, "Server accepted logon but could not prove that it knew the password!");
}

void OnChooseRevision(Session& session, Message& message) {
    if (ResultOf(message) == 0)
        AddChat(session.rt, kRed,
                fmt::format("Server requires unrecognized logon protocol {}!", LogonOf(session).NLSRevision));
}

void OnAuthorize(Session& session, Message& message) {
    if (session.rt.links[kKind].silent) {
        FlushConnectStatus(session.rt, kKind);
        ClearConnectStatus(session.rt, kKind);
    }
    session.logonService.BNLSServerCode = ResultOf(message);
    SendBNLSMessage(session, kBnlsAuthorizeProof);
}

void SubmitSignature(Session& session) {
    if (LogonOf(session).NLSRevision <= 0 || LogonOf(session).ServerSignature.empty())
        return;
    SendBNLSMessage(session, kBnlsChooseRevision);
    SendBNLSMessage(session, kBnlsVerifyServer);
}

void OnAuthorizeProof(Session& session, Message& message) {
    Runtime& rt = session.rt;
    if (const std::uint32_t address = GetDWORD(Mid(message.body, 4)); address != 0)
        rt.lasting.OwnAddress = address;
    if (rt.bnet.InChat)
        return;
    if (ResultOf(message) != 0) {
        AddChat(rt, kRed, "BNLS connection could not be authorized.");
        return;
    }
    session.logonService.BNLSAuthorized = true;

    const bncs::LogonState& logon = LogonOf(session);
    if (!logon.WaitingForBNLS)
        return;
    if (logon.NLSRevision > 0 && logon.ServerSignature.empty())
        AddChat(rt, kRed, "Server did not send a validation signature!");
    SubmitSignature(session);
}

void OnVerifyServer(Session& session, Message& message) {
    if (ResultOf(message) != 0)
        return;
    AddChat(session.rt, kRed, "Unable to validate server signature!");
    ++LogonOf(session).UnofficialServerScore;
}

constexpr MessageHandler<Session> kHandlers[] = {
    {kBnlsLogonChallenge, Relay<bncs::kSidNlsLogon>},
    {kBnlsLogonProof, OnLogonProof},
    {kBnlsCreateAccount, Relay<bncs::kSidNlsCreateAccount>},
    {kBnlsChangeChallenge, Relay<bncs::kSidNlsChange>},
    {kBnlsChangeProof, OnChangeProof},
    {kBnlsUpgradeChallenge, OnUpgradeChallenge},
    {kBnlsUpgradeProof, OnUpgradeProof},
    {kBnlsConfirmLogon, OnConfirmLogon},
    {kBnlsHash, nullptr},
    {kBnlsChooseRevision, OnChooseRevision},
    {kBnlsAuthorize, OnAuthorize},
    {kBnlsAuthorizeProof, OnAuthorizeProof},
    {kBnlsVerifyServer, OnVerifyServer},
};

void MaskProofs(std::uint8_t id, std::string& body) {
    if ((id >= kBnlsLogonChallenge && id <= kBnlsUpgradeProof) || id == kBnlsHash)
        body.assign(body.size(), kMaskedByte);
}

} // namespace

std::uint32_t BNLSChecksum(std::string_view password, std::uint32_t serverCode) {
    return Crc32(fmt::format("{}{:08X}", password, serverCode));
}

void ParseBNLSMessage(Session& session, std::string_view message) {
    const auto handle = [&session](Message& reply) { return RunHandler(kHandlers, session, reply); };
    Dispatch(session.rt, {.framing = kBNLSFraming, .handle = handle, .mask = MaskProofs}, message);
}

void SendBNLSMessage(Session& session, std::uint8_t id) {
    Runtime& rt = session.rt;
    const bncs::LogonState& logon = LogonOf(session);
    switch (id) {
    case kBnlsKeepAlive:
        break;
    case kBnlsUpgradeProof:
        rt.packet.InsertSecretData(logon.PasswordHash);
        break;
    case kBnlsChooseRevision:
        rt.packet.InsertDWORD(logon.NLSRevision);
        break;
    case kBnlsAuthorize:
        rt.packet.InsertString(ProgramName);
        break;
    case kBnlsAuthorizeProof:
        rt.packet.InsertSecretData(
            MakeDWORD(BNLSChecksum(rt.settings.BNLSPassword, session.logonService.BNLSServerCode)));
        break;
    case kBnlsVerifyServer:
        rt.packet.InsertDWORD(StringToIP(GetServerIP(session.bncs, false))).InsertData(logon.ServerSignature);
        break;
    default:
        return;
    }
    rt.packet.SendBNLSPacket(session.logonServiceSocket, id);
}

void VerifyServerSignature(Session& session) {
    LogonOf(session).WaitingForBNLS = !session.logonService.BNLSAuthorized;
    if (session.logonService.BNLSAuthorized)
        SubmitSignature(session);
}

void CloseBNLSConnection(Session& session) {
    session.logonServiceSocket.CloseSocket();
    session.logonService = {};
    ClearConnectStatus(session.rt, kKind);
    session.rt.links[kKind].traffic = {};
    MarkTerminated(session.rt, kKind, MonitorChannel::LogonService);
}

} // namespace qerl::services
