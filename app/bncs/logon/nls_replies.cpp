#include "app/bncs/logon/nls_replies.h"

#include "app/bncs/logon/account.h"
#include "app/bncs/logon/account_replies.h"
#include "app/bncs/logon/completion.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

namespace qerl::bncs {
namespace {

enum Status : std::uint32_t {
    kAccepted = 0,
    kNoSuchAccount = 1,
    kWrongPassword = 2,
    kUpgradeRequired = 5,
    kEmailRequired = 14,
    kCustomError = 15,
};

constexpr std::uint8_t kBnlsUpgradeProof = 0x08;

/// Answers the salt and the server's value B, for a logon or for a password change.
void SendProof(Session& session, Message& message, bool changing) {
    Runtime& rt = session.rt;
    LogonState& logon = session.connection.logon;
    std::optional<std::string> proof;
    if (logon.CurrentLogonContext && logon.PendingNewPassword.has_value() == changing &&
        message.Remaining() >= 2 * core::kLogonNumberSize) {
        const std::string_view salt = message.ReadData(core::kLogonNumberSize);
        const std::string_view serverValue = message.ReadData(core::kLogonNumberSize);
        proof = changing ? logon.CurrentLogonContext->BuildChangeProof(*logon.PendingNewPassword, serverValue, salt)
                         : logon.CurrentLogonContext->BuildLogonProof(serverValue, salt);
    }
    if (!proof) {
        message.badData = true;
        return;
    }
    if (!rt.bnet.UsingClassicChatApi)
        AddChat(rt, kGrey, changing ? "Verifying change password proof..." : "Verifying logon proof...");
    logon.PasswordHash = *proof;
    rt.packet.InsertSecretData(*proof).SendBNCSPacket(session.socket,
                                                      changing ? kSidNlsChangeProof : kSidNlsLogonProof);
}

/// Ends the exchange. False when the server must not be believed.
bool CheckServer(Session& session, std::string_view proof) {
    const auto& context = session.connection.logon.CurrentLogonContext;
    const bool proven = context && context->CheckServerProof(proof);
    ForgetLogonSecrets(session);
    if (!proven)
        AddChat(session.rt, kRed, "Server accepted logon but could not prove that it knew the password!");
    // Such servers often do not bother with a proof.
    return proven || session.rt.bnet.UsingThirdPartyServer || session.rt.bnet.UsingClassicChatApi;
}

void AcceptLogon(Session& session, std::string_view proof, LogonStep next) {
    session.connection.logon.serverUnproven = !CheckServer(session, proof);
    if (session.connection.logon.serverUnproven) {
        SetLogonState(session, LogonStep::LogonPending);
        return;
    }
    SetLogonState(session, next);
    if (!session.rt.IsWindowOpen(kBattleNetSetupWindow))
        ResumeLogon(session);
}

} // namespace

void OnNlsLogon(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kAccepted:
        return SendProof(session, message, false);
    case kNoSuchAccount:
        return CreateMissingAccount(session);
    case kUpgradeRequired:
        return FailRequest(session, "Logon failed - account upgrade required!");
    default:
        message.badData = true;
    }
}

void OnNlsLogonProof(Session& session, Message& message) {
    const std::uint32_t status = message.ReadDWORD();
    const std::string_view rest = message.ReadRest();
    const std::string_view proof = Mid(rest, 0, core::kDigestSize);
    const std::string reason = CleanText(session.rt.core, KillNull(Mid(rest, core::kDigestSize)));
    switch (status) {
    case kAccepted:
        return AcceptLogon(session, proof, LogonStep::ProofAccepted);
    case kEmailRequired:
        return AcceptLogon(session, proof, LogonStep::EmailPending);
    case kWrongPassword:
        return FailRequest(session, "Logon proof failed - invalid password!");
    case kCustomError:
        return AddChat(session.rt, kRed, reason.empty() ? "Logon proof failed!" : "Logon proof failed - " + reason);
    default:
        message.badData = true;
    }
}

void OnNlsChange(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kAccepted:
        return SendProof(session, message, true);
    case kNoSuchAccount:
        return FailRequest(session, "Change password failed - account does not exist!");
    case kUpgradeRequired:
        return FailRequest(session, "Change password failed - account upgrade required!");
    default:
        message.badData = true;
    }
}

void OnNlsChangeProof(Session& session, Message& message) {
    const std::uint32_t status = message.ReadDWORD();
    ForgetLogonSecrets(session);
    switch (status) {
    case kAccepted:
        return ConfirmPasswordChange(session);
    case kWrongPassword:
        return FailRequest(session, "Change password failed - invalid password!");
    default:
        SetLogonState(session, LogonStep::LogonPending);
        message.badData = true;
    }
}

void OnNlsUpgrade(Session& session, Message& message) {
    if (message.ReadDWORD() != kAccepted) {
        message.badData = true;
        return;
    }
    session.connection.logon.PasswordHash = message.ReadData(4); // the server's token
    session.ports.SendBNLSMessage(kBnlsUpgradeProof);
}

} // namespace qerl::bncs
