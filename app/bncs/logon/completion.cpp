#include "app/bncs/logon/completion.h"

#include "app/bncs/chat/requests.h"
#include "app/bncs/logon/account.h"
#include "app/bncs/logon/message_builder.h"
#include "app/bncs/logon/realm_logon.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

namespace qerl::bncs {
namespace {

/// The first Diablo's client tells the server about its character.
void EnterChatAsDiablo(Session& session) {
    const Runtime& rt = session.rt;
    const std::string statstring =
        rt.settings.RandomDiabloStatstring
            ? session.ports.MakeRandomDiabloStatstring()
            : Reversed(GetProductName(rt.lasting.ProductIndex, false)).append(Mid(rt.settings.DiabloStatstring, 4));
    SendEnterChat(session, session.connection.logon.LogonProtocol != 0 ? LogonName(session) : "", statstring);
}

void RequestFirstChannel(Session& session) {
    RequestNews(session);
    BuildBNCSMessage(session, kSidChannelList);
    BuildBNCSMessage(session, kSidJoinChannel);
}

void LogonWithProfile(Session& session) {
    LogonAccount(session, LogonName(session), session.rt.settings.Password, true);
}

} // namespace

void BeginAccountLogon(Session& session) {
    session.connection.logon.BNCSLogonState = LogonStep::LogonPending;
    if (session.rt.IsWindowOpen(kBattleNetSetupWindow))
        session.ports.FlashSetupDialog();
    else
        LogonWithProfile(session);
}

void AnnounceLogon(Session& session) {
    SetLogonState(session, LogonStep::None);
    AddChat(session.rt, kGreen, session.rt.bnet.UsingClassicChatApi ? "Authenticated!" : "Successfully logged on!");
}

void CompleteLogon(Session& session) {
    AnnounceLogon(session);
    BuildBNCSMessage(session, kSidGamePort);
    RequestChatEntry(session);
}

void CompleteHashedLogon(Session& session) {
    const Runtime& rt = session.rt;
    LogonState& logon = session.connection.logon;
    AnnounceLogon(session);
    if ((rt.settings.FakeUDP || rt.bnet.UDPToken != 0) && !logon.UDPReplySent)
        BuildBNCSMessage(session, kSidUdpAnswer);

    const std::string& realm = rt.settings.RealmName;
    const bool wantsRealm = IsDiabloII(rt.lasting.ProductIndex) && !realm.empty() && realm != "none";
    if (wantsRealm)
        LogonRealm(session, realm);
    logon.RealmLogonPending = wantsRealm && rt.bnet.UsingThirdPartyServer;

    if (IsFirstDiablo(rt.lasting.ProductIndex))
        EnterChatAsDiablo(session);
    else
        BuildBNCSMessage(session, kSidEnterChat);
    if (!logon.RealmLogonPending)
        RequestFirstChannel(session);
}

void RequestChatEntry(Session& session) {
    BuildBNCSMessage(session, kSidEnterChat);
    RequestFirstChannel(session);
}

void ResumeLogon(Session& session) {
    switch (session.connection.logon.BNCSLogonState) {
    case LogonStep::None:
        break;
    case LogonStep::LogonPending:
        LogonWithProfile(session);
        break;
    case LogonStep::EmailPending:
        RegisterEmail(session, session.rt.settings.Email);
        [[fallthrough]];
    case LogonStep::ProofAccepted:
        CompleteLogon(session);
        break;
    }
}

void SettleInChannel(Session& session, std::string_view earlierChannel) {
    const auto isDestination = [&session](std::string_view channel) {
        return session.connection.events.PreviousChannel.empty() && !channel.empty() &&
               !EqualsIgnoreCase(channel, session.rt.bnet.CurrentChannel);
    };
    if (isDestination(earlierChannel) && !EqualsIgnoreCase(earlierChannel, kTheVoid))
        JoinChannel(session, earlierChannel);
    else if (isDestination(session.rt.settings.HomeChannel))
        JoinChannel(session, session.rt.settings.HomeChannel);
    else
        session.ports.SendBotNetStatsUpdate();
}

} // namespace qerl::bncs
