/*
 * Routes each binary chat server message to its handler through a table keyed by message id.
 * `HandleBNCSMessage` gives the general `Dispatch` its callbacks: `Admit` decides whether a
 * message may be handled at the present stage, and `Handle` looks it up and runs it. Once
 * `Dispatch` is back, the time of reception is noted if the session is in chat. If the handler
 * threw, did not know the message or found bad data, the waiting bytes are checked for a lost
 * message boundary.
 */
#include "app/bncs/dispatcher.h"

#include "app/bncs/events/intake.h"
#include "app/bncs/logon/account_replies.h"
#include "app/bncs/logon/challenge.h"
#include "app/bncs/logon/chat_entry.h"
#include "app/bncs/logon/nls_replies.h"
#include "app/bncs/logon/server_files.h"
#include "app/bncs/masking.h"
#include "app/bncs/replies/handlers.h"
#include "app/foundation/chat_output.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

// An id with `nullptr` is a known one for which nothing is done here. Two ids may share a handler,
// as the two clan invitations do.
constexpr MessageHandler<Session> kHandlers[] = {
    {kSidChatEvent, OnChatEvent}, // first, because nearly every message is one
    {kSidKeepAlive, nullptr},
    {kSidClientId, nullptr},
    {kSidGameList, OnGameList},
    {kSidEnterChat, OnEnterChat},
    {kSidChannelList, OnChannelList},
    {kSidFloodWarning, nullptr},
    {kSidAdBanner, OnAdBanner},
    {kSidMessageBox, OnMessageBox},
    {kSidCreateGame, OnGameCreated},
    {kSidChallengeWithUdp, OnChallengeWithUdp},
    {kSidPing, OnPing},
    {kSidReadUserData, OnUserData},
    {kSidChallenge, OnChallenge},
    {kSidIconFile, OnIconFile},
    {kSidLadderPage, OnLadderPage},
    {kSidLadderRank, OnLadderRank},
    {kSidChangePassword, OnPasswordChanged},
    {kSidFileTime, OnFileTime},
    {kSidProfile, OnProfile},
    {kSidLogon, OnLogonResult},
    {kSidCreateAccount, OnAccountCreated},
    {kSidRealmLogon, OnRealmLogon},
    {kSidRealmList, OnRealmList},
    {kSidNews, OnNews},
    {kSidLogonHeader, OnLogonHeader},
    {kSidNlsCreateAccount, OnAccountCreated},
    {kSidNlsLogon, OnNlsLogon},
    {kSidNlsLogonProof, OnNlsLogonProof},
    {kSidNlsChange, OnNlsChange},
    {kSidNlsChangeProof, OnNlsChangeProof},
    {kSidNlsUpgrade, OnNlsUpgrade},
    {kSidRegisterEmail, OnEmailWanted},
    {kSidTeamInvitation, OnTeamInvitation},
    {kSidFriendList, nullptr},
    {kSidFriendUpdate, nullptr},
    {kSidFriendAdded, OnFriendAdded},
    {kSidFriendRemoved, nullptr},
    {kSidFriendMoved, nullptr},
    {kSidClanCandidates, OnClanCandidates},
    {kSidClanInviteFounders, OnClanFoundersInvited},
    {kSidClanCreationInvitation, OnClanInvitation},
    {kSidClanInfo, OnClanInfo},
    {kSidClanLeft, OnClanLeft},
    {kSidClanInvitation, OnClanInvitation},
    {kSidClanMembers, nullptr},
    {kSidClanMemberRemoved, OnClanMemberRemoved},
    {kSidClanMemberStatus, nullptr}, // the roster is the clan plug-in's business
    {kSidClanRankChanged, OnClanRankChanged},
    {kSidClanMemberInfo, OnClanMemberInfo},
};

// `Admit` refuses these once chat has been entered. `kSidLogon` is also among the chat entry ids,
// so it can be refused at either stage: silently while the server is unproven, with a warning once
// in chat.
constexpr std::uint8_t kLogonPhaseIds[] = {
    kSidChallengeWithUdp, kSidChallenge, kSidChangePassword, kSidLogon,     kSidCreateAccount,  kSidLogonHeader,
    kSidNlsCreateAccount, kSidNlsLogon,  kSidNlsLogonProof,  kSidNlsChange, kSidNlsChangeProof, kSidNlsUpgrade,
};

/// Each of these would take the client into chat, even unasked.
constexpr std::uint8_t kChatEntryIds[] = {kSidLogon, kSidEnterChat, kSidChatEvent};

constexpr std::uint8_t kUnofficialServersId = 0xF7;

bool Admit(Session& session, std::uint8_t id) {
    // This refusal prints nothing and comes before the check for the logon phase.
    if (session.connection.logon.serverUnproven && std::ranges::count(kChatEntryIds, id) != 0)
        return false;
    // The order of the operands matters: `ReportOutOfSequence` prints a warning, so it may run
    // only for ids of the logon phase.
    return std::ranges::count(kLogonPhaseIds, id) == 0 || !ReportOutOfSequence(session, id);
}

bool Handle(Session& session, Message& message) {
    // Counts only before chat is entered, and adds to the same score as the check of unused fields
    // in chat events.
    if (message.id == kUnofficialServersId && !session.rt.bnet.InChat)
        ++session.connection.logon.UnofficialServerScore;
    return RunHandler(kHandlers, session, message);
}

/// A message that made no sense, followed by something that is no message: the stream has lost its framing.
void DiscardIfOutOfStep(Session& session) {
    // Only a look at the first waiting byte; nothing is taken out yet.
    const std::string_view next = session.socket.PeekData(1);
    // An empty buffer or a proper mark leaves the data alone. The text gateway is exempt, as its
    // stream is not made of marked messages. The result of `GetData` is dropped because the call
    // serves only to empty the buffer.
    if (session.rt.lasting.ProductIndex != kCHAT && !next.empty() && ByteOf(next[0]) != kBNCSFraming.mark)
        session.socket.GetData();
}

} // namespace

void HandleBNCSMessage(Session& session, std::string_view message) {
    Runtime& rt = session.rt;
    // Lives outside the callback, which sets it by reference, so that it can still be read after
    // `Dispatch`.
    bool troubled = false;
    const auto handle = [&](Message& received) {
        troubled = true; // and stays so if the handler throws
        const bool known = Handle(session, received);
        // Knowing the id is not enough: a known message whose contents did not parse also casts
        // doubt on the framing.
        troubled = !known || received.badData;
        return known;
    };
    const Dispatcher dispatcher{
        .framing = kBNCSFraming,
        .handle = handle,
        .admit = [&session](std::uint8_t id) { return Admit(session, id); },
        .mask = MaskSecrets,
    };
    // `Dispatch` stands first because it must run in any case. `InChat` is read after it, so a
    // message whose handler enters chat already sets the time.
    if (Dispatch(rt, dispatcher, message) && rt.bnet.InChat)
        rt.links[ConnectionKind::BattleNet].LastReceiveTime = GetPreciseTicks(rt);
    if (troubled)
        DiscardIfOutOfStep(session);
}

bool ReportOutOfSequence(Session& session, std::uint8_t id) {
    // Before chat the message is in its place, so nothing is printed and the result is false.
    if (session.rt.bnet.InChat)
        AddChat(session.rt, kRed, fmt::format("Received out-of-sequence {}!", kBNCSFraming.NameOf(id)));
    return session.rt.bnet.InChat;
}

} // namespace qerl::bncs
