#include "app/bncs/logon/account_replies.h"

#include "app/bncs/logon/account.h"
#include "app/bncs/logon/completion.h"
#include "app/foundation/chat_output.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

enum LogonStatus : std::uint32_t { kAccepted = 0, kNoSuchAccount = 1, kWrongPassword = 2 };

struct CreationFailure {
    std::uint8_t id;
    std::uint32_t status;
    std::string_view reason;
};

constexpr CreationFailure kCreationFailures[] = {
    {kSidCreateAccount, 1, "invalid account name"},
    {kSidCreateAccount, 2, "account contains reserved characters"},
    {kSidCreateAccount, 3, "account contains reserved words"},
    {kSidCreateAccount, 4, "account already exists"},
    {kSidCreateAccount, 6, "account is too short"},
    {kSidCreateAccount, 7, "account contains adjacent punctuation"},
    {kSidCreateAccount, 8, "account contains too much punctuation"},
    {kSidNlsCreateAccount, 4, "account already exists"},
    {kSidNlsCreateAccount, 7, "account is too short"},
    {kSidNlsCreateAccount, 8, "account contains invalid characters"},
    {kSidNlsCreateAccount, 9, "account contains invalid words"},
    {kSidNlsCreateAccount, 10, "account has no alphanumeric characters"},
    {kSidNlsCreateAccount, 11, "account contains adjacent punctuation"},
    {kSidNlsCreateAccount, 12, "account contains too much punctuation"},
};

/// The account of the oldest request, fit to print.
std::string RequestedAccount(const Session& session) {
    const auto& requests = session.connection.logon.BNCSRequestList;
    if (requests.empty())
        throw MessageError("nothing was requested");
    return ShownAccountName(requests.front());
}

} // namespace

void FailRequest(Session& session, std::string_view reason) {
    SetLogonState(session, LogonStep::LogonPending);
    AddChat(session.rt, kRed, reason);
}

void CreateMissingAccount(Session& session) {
    FailRequest(session, "Logon failed - account does not exist!");
    if (!session.rt.IsWindowOpen(kBattleNetSetupWindow))
        CreateAccount(session, LogonName(session), session.rt.settings.Password);
}

void OnLogonResult(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kAccepted:
        SetLogonState(session, LogonStep::LogonPending);
        CompleteHashedLogon(session);
        break;
    case kNoSuchAccount:
        CreateMissingAccount(session);
        break;
    case kWrongPassword:
        FailRequest(session, session.rt.bnet.UsingClassicChatApi ? "Authentication failed!"
                                                                 : "Logon failed - password is invalid!");
        break;
    default:
        SetLogonState(session, LogonStep::LogonPending);
        message.badData = true;
    }
}

void OnAccountCreated(Session& session, Message& message) {
    Runtime& rt = session.rt;
    const std::uint32_t status = message.ReadDWORD();
    const std::string account = RequestedAccount(session);
    SetLogonState(session, LogonStep::LogonPending);
    if (status == kAccepted) {
        AddChat(rt, kGreen, fmt::format("Successfully created account {}!", account));
        if (!rt.IsWindowOpen(kBattleNetSetupWindow))
            LogonAccount(session, LogonName(session), rt.settings.Password, false);
        return;
    }
    const auto failure = std::ranges::find_if(
        kCreationFailures, [&](const CreationFailure& row) { return row.id == message.id && row.status == status; });
    if (failure == std::end(kCreationFailures))
        message.badData = true;
    else
        AddChat(rt, kRed, fmt::format("Account create for {} failed - {}!", account, failure->reason));
}

void OnPasswordChanged(Session& session, Message& message) {
    if (message.ReadDWORD() == 0)
        FailRequest(session, "Change password failed!");
    else
        ConfirmPasswordChange(session);
}

void ConfirmPasswordChange(Session& session) {
    SetLogonState(session, LogonStep::LogonPending);
    AddChat(session.rt, kGreen, "Password successfully changed!");
}

void OnEmailWanted(Session& session, Message&) {
    RegisterEmail(session, session.rt.settings.Email);
}

} // namespace qerl::bncs
