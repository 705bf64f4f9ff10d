/*
 * Completes the logon at the first channel entry. It lifts the away state, shortens the reconnect
 * back-off, prints the warnings, the summary and the server's uptime, and last asks for the
 * account's data. The step that warns of the server's kind also sets `DynamicPings`, which decides
 * how the channel list tells users apart, so it has to run before users are listed.
 */
#include "app/bncs/events/first_entry.h"

#include "app/bncs/chat/requests.h"
#include "app/bncs/chat/servers.h"
#include "app/bncs/logon/connection.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/durations.h"
#include "app/state/user_data_keys.h"

#include <fmt/core.h>
#include <utility>

namespace qerl::bncs {
namespace {

/// How much of its back-off a connection keeps once it has got through.
constexpr int kBackOffKept = 4;

void EaseReconnects(Link& link) {
    link.silent = false;
    // Only ever lowers the values: 9 attempts become 4, while 2 stay 2 and leave the exponent
    // alone.
    if (link.reconnectAttempts > kBackOffKept)
        link.reconnectAttempts = link.reconnectExponent = kBackOffKept;
}

void WarnOfServerKind(Session& session) {
    Runtime& rt = session.rt;
    if (rt.bnet.UsingThirdPartyServer) {
        rt.bnet.DynamicPings = true;
        // The exchange sets the flag while testing it, so the warning appears once for as long as
        // this logon state is kept.
        if (!std::exchange(session.connection.logon.UnofficialServerWarned, true))
            AddChat(rt, kRed, "Treating this session as a third party server! Some features may not work correctly.");
    }
    if (rt.lasting.ProductIndex == kCHAT)
        AddChat(rt, kRed, "Connected to the experimental text-mode gateway! Functionality will be severely limited.");
}

void PrintLogonSummary(Session& session) {
    Runtime& rt = session.rt;
    // The placeholder is stored and not just printed, so later readers of `UniqueName` see it too.
    if (rt.bnet.UniqueName.empty())
        rt.bnet.UniqueName = "<null>";
    AddChat(rt, kGrey,
            fmt::format("Logged on to Battle.net as {} with {}ms ping time.", CleanText(rt.core, rt.bnet.UniqueName),
                        rt.bnet.OwnPing));
    if (const std::string& character = session.connection.logon.DiabloCharacterText; !character.empty())
        AddChat(rt, kGrey, character);
}

void PrintUptimeNote(Session& session) {
    Runtime& rt = session.rt;
    const std::string address = GetServerIP(session, false);
    const int minutes = GetServerUptime(rt, address);
    // Zero means that there is no uptime to speak of, so neither note is printed.
    if (minutes == 0)
        return;
    // The challenge's UDP value counts up from the server's start, so a small one belies the configured date.
    const auto udpValue = static_cast<std::int32_t>(session.connection.logon.UDPValue);
    // With a configured uptime of 50'000 minutes, a value of 300 means a recent restart, while
    // 60'000 bears the date out. Zero, or a value that is negative when read as signed, says
    // nothing, and the configured uptime is printed.
    if (udpValue <= 0 || udpValue >= minutes)
        return AddChat(rt, kGrey, fmt::format("This server has been online for {}.", FormatDuration(minutes, false)));
    AddChat(rt, kGrey, "This server was recently restarted.");
    AddChat(rt, kRed,
            fmt::format("You should update \"Server restart date\" for {} (or {}) accordingly.", address,
                        GetServerIP(session, true)));
    // The configured date has just been contradicted, so it is no longer to be relied on.
    session.idle.TrustRestartDate = false;
}

} // namespace

void FinishLogonInChannel(Session& session, const ChatEvent& entry) {
    Runtime& rt = session.rt;
    session.idle.IsAway = false;
    session.idle.AwayPending = true;
    session.connection.events.EntryUserName = entry.name;
    EaseReconnects(rt.links[ConnectionKind::BattleNet]);
    WarnOfServerKind(session);
    PrintLogonSummary(session);
    PrintUptimeNote(session);
    // With the classic chat API the "Username" is a key, which must not show in a trace or in the answer.
    const std::string& account = rt.bnet.UsingClassicChatApi ? rt.bnet.UniqueName : LogonName(session);
    RequestUserData(session, account, GetProductName(rt.lasting.ProductIndex, false), AccountTimeKeys);
}

} // namespace qerl::bncs
