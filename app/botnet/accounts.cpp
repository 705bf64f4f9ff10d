/*
 * Logs on to, creates and changes BotNet accounts, and follows up on the server's answers. An
 * answer carries a command and a result but no account name, so SendRequest queues each account
 * and SetLogonState takes the oldest one off when an answer comes. A failed logon leads to a
 * create request, and a successful create leads back to a logon. BotNetAccountState tells whether
 * a logon step is still waiting to be taken. While the setup dialog is open, FollowUp sends
 * nothing, and ResumeAccountStep can take the step later.
 */
#include "app/botnet/accounts.h"

#include "app/botnet/ids.h"
#include "app/botnet/users.h"
#include "app/botnet/web_channel.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"

#include <algorithm>

namespace qerl::botnet {
namespace {

// These values go out in the request and come back in the answer. The first three also index
// kAnswers in HandleAccountReply, so the two orders must match.
enum BotNetAccountCommand : std::uint32_t { kLogon, kChangePassword, kCreate, kManage };

constexpr std::size_t kMostOpenRequests = 100; // a server can prompt requests and leave them unanswered
constexpr int kSearchResult = 3;

void SendRequest(Session& session, BotNetAccountCommand command, std::string_view account,
                 std::initializer_list<std::string_view> passwords) {
    Connection& connection = session.connection;
    // A refused request leaves no trace: nothing is sent, queued or shown. With 100 requests open,
    // the next one is dropped here.
    if (account.empty() || std::ranges::count(passwords, std::string_view()) > 0 ||
        connection.BotNetAccountRequests.size() >= kMostOpenRequests)
        return;
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertDWORD(command).InsertString(account);
    for (const std::string_view password : passwords)
        packet.InsertSecretString(password);
    packet.SendBotNetPacket(session.socket, kBncAccount);
    // While an answer is outstanding the step is not due, which keeps ResumeAccountStep from
    // sending a second logon.
    connection.BotNetAccountState = AccountState::NotDue;
    connection.BotNetAccountRequests.emplace_back(account);
}

/// Does the request with the profile's account, unless the user is in the middle of editing that.
void FollowUp(Session& session, void (*request)(Session&, std::string_view, std::string_view)) {
    const Runtime& rt = session.rt;
    if (!rt.IsWindowOpen(kBotNetSetupWindow))
        request(session, rt.settings.BotNetAccountName, rt.settings.BotNetAccountPassword);
}

/// Marks the oldest request as answered, and gives its account.
std::string SetLogonState(Connection& connection) {
    // An answer without a request has no account to go with. The throw comes before the state
    // changes.
    if (connection.BotNetAccountRequests.empty())
        throw MessageError("no account request is open");
    std::string account = std::move(connection.BotNetAccountRequests.front());
    connection.BotNetAccountRequests.pop_front();
    connection.BotNetAccountState = AccountState::Due;
    return account;
}

void OnLogonAnswer(Session& session, bool success, const std::string& account) {
    if (!success) {
        AddChat(session.rt, kRed, "BotNet account logon failed - attempting to create account...");
        // The create request uses the profile's account, which need not be the one whose logon has
        // just failed.
        return FollowUp(session, CreateBotNetAccount);
    }
    AddChat(session.rt, kGreen, "Successfully logged on to BotNet account!");
    // Until the list is complete there is no entry of ours to store, and the web channel is not
    // opened from here either.
    if (!session.connection.BotNetUserListComplete)
        return; // our entry in the list will name the account
    session.connection.own.account = account;
    if (StoreOwnEntry(session) == ListChange::Added)
        AddChat(session.rt, kGrey, "Added self name to BotNet user list (wasn't there before?)");
    OpenWebChannelIfDue(session);
}

void OnPasswordAnswer(Session& session, bool success, const std::string&) {
    if (success)
        AddChat(session.rt, kGreen, "Successfully changed BotNet account password!");
    else
        AddChat(session.rt, kRed, "BotNet change account password failed!");
}

void OnCreateAnswer(Session& session, bool success, const std::string& account) {
    if (!success)
        return AddChat(session.rt, kRed, "BotNet account create failed! Please select a new BotNet account name.");
    AddChat(session.rt, kGreen, fmt::format("Successfully created BotNet account {}!", account));
    FollowUp(session, LogonBotNetAccount);
}

/// False for an answer that we do not know.
bool ShowManagementAnswer(Runtime& rt, Message& message) {
    // Kinds 0 to 2 carry a second byte that selects the text: 3 shows "Command was successful.",
    // while 9 selects nothing and makes the answer unknown. A search result is accepted without
    // being shown, and a higher kind is refused.
    const int kind = message.ReadByte();
    if (kind >= kSearchResult)
        return kind == kSearchResult;
    const std::string_view text = SelectValue(message.ReadByte(), "",
                                              {{1, "Command was successful (no change)."},
                                               {2, "Command was successful with no user to change."},
                                               {3, "Command was successful."}});
    if (!text.empty())
        AddChat(rt, kYellow, text);
    return !text.empty();
}

} // namespace

void LogonBotNetAccount(Session& session, std::string_view account, std::string_view password) {
    // Cleared here as well as in SendRequest, so that a logon refused for an empty name or
    // password does not stay due.
    session.connection.BotNetAccountState = AccountState::NotDue;
    SendRequest(session, kLogon, account, {password});
}

void CreateBotNetAccount(Session& session, std::string_view account, std::string_view password) {
    SendRequest(session, kCreate, account, {password});
}

void ChangeBotNetPassword(Session& session, std::string_view account, std::string_view oldPassword,
                          std::string_view newPassword) {
    SendRequest(session, kChangePassword, account, {oldPassword, newPassword});
}

void BeginAccountStep(Session& session) {
    // Must be set before FollowUp. If the dialog is open the step stays due for ResumeAccountStep;
    // otherwise the logon clears it again.
    session.connection.BotNetAccountState = AccountState::Due;
    FollowUp(session, LogonBotNetAccount);
}

void ResumeAccountStep(Session& session) {
    const ProfileSettings& settings = session.rt.settings;
    // Once our own entry names an account there is nothing left to resume. The dialog is not
    // checked here, as the caller has already closed it.
    if (session.connection.own.account.empty() && session.connection.BotNetAccountState == AccountState::Due)
        LogonBotNetAccount(session, settings.BotNetAccountName, settings.BotNetAccountPassword);
}

void HandleAccountReply(Session& session, Message& message) {
    constexpr std::array kAnswers{OnLogonAnswer, OnPasswordAnswer, OnCreateAnswer};
    const std::uint32_t command = message.ReadDWORD();
    if (command >= kAnswers.size()) {
        // A management answer takes nothing from the request queue, since no management request is
        // ever put there.
        message.badData = command != kManage || !ShowManagementAnswer(session.rt, message);
        return;
    }
    const bool success = message.ReadDWORD() != 0;
    // SetLogonState runs before the handler, being its argument. The handler's follow-up can then
    // queue its own request and set the state back to NotDue.
    kAnswers[command](session, success, SetLogonState(session.connection));
}

} // namespace qerl::botnet
