/*
 * Handles the server's word that a channel has been entered or refused. On entry the old channel's
 * state is put away and the idle clocks restart; a first entry also completes the logon. Then the
 * new channel is announced and stored, and the notices about the base and the home channel compare
 * it with the previous one. This works only because the old name is saved before the new one
 * overwrites it. A refusal prints one line, and a missing channel is then joined by force.
 */
#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/requests.h"
#include "app/bncs/events/branches.h"
#include "app/bncs/events/channel_list.h"
#include "app/bncs/events/first_entry.h"
#include "app/bncs/logon/message_builder.h"
#include "app/bncs/logon/server_files.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::bncs {
namespace {

constexpr int kIdleMessageSpread = 20;
constexpr int kIdleTalkCarriedOver = 10;

/// The text gateway has no forced join, and asks for its channel while it logs on.
void ForceJoin(Session& session, std::string_view channel) {
    if (session.rt.lasting.ProductIndex != kCHAT)
        JoinChannel(session, channel);
}

void LeaveOldChannel(Session& session) {
    ClearChannelList(session);
    EventState& state = session.connection.events;
    state.ShortVisitQueue.clear();
    state.CurrentHeir.clear();
    state.HomeReturnNotices = 0;
    state.InvisibleCheckActive = false;
    state.InvisibleCheckCount = 0;
    // `CurrentChannel` still holds the old name here, since the caller replaces it later. If it is
    // empty, this is the connection's first entry.
    state.PreviousChannel = session.rt.bnet.CurrentChannel;
    // `LastChannel` has not been replaced yet either. At a first entry it can still name the
    // channel in which the last connection ended, which `LeaveFirstChannel` goes back to.
    session.channels.ReturnChannel = session.channels.LastChannel;
    session.rt.bnet.GameJoined = false;
}

void RestartChannelTimes(Session& session) {
    Runtime& rt = session.rt;
    IdleState& idle = session.idle;
    rt.bnet.ChannelEntryTime = idle.LastOwnChatTime = idle.LastChannelTalkTime = GetPreciseTicks(rt);
    // Only a counter at zero gets a random start; one that is under way goes on.
    if (idle.IdleMessageCounter == 0)
        idle.IdleMessageCounter = rt.random.Below(kIdleMessageSpread);
    // Caps what the old channel's talk adds in the new one: 25 becomes 10, while 4 stays 4.
    idle.IdleTalkCounter = std::min(idle.IdleTalkCounter, kIdleTalkCarriedOver);
}

/// Back to where the last connection ended, or else home.
void LeaveFirstChannel(Session& session) {
    const std::string& last = session.channels.ReturnChannel;
    // The void is no place to return to, so it counts like no channel at all. If no home channel
    // is set either, the client stays where it is.
    const std::string& target =
        last.empty() || EqualsIgnoreCase(last, kTheVoid) ? session.rt.settings.HomeChannel : last;
    if (!target.empty())
        ForceJoin(session, target);
}

void AnnounceChannelBase(Runtime& rt, std::string_view previous) {
    const ProfileSettings& settings = rt.settings;
    // The base means something only while the own BotNet database is the one that the settings
    // name for it.
    if (settings.ChannelBase.empty() || !EqualsIgnoreCase(rt.lasting.BotNetOwnDatabase, settings.DatabaseBase))
        return;
    // Depends on `UpdateAtBase` having run for the new channel. Leaving, in contrast, is judged by
    // the previous channel's name.
    if (IsAtBase(rt))
        AddChat(rt, kGrey, "Entered channel base (flag-based filtering enabled).");
    else if (EqualsIgnoreCase(previous, settings.ChannelBase))
        AddChat(rt, kGrey, "Exited channel base (flag-based filtering disabled).");
}

void AnnounceLeavingHome(Runtime& rt, std::string_view previous) {
    const std::string& home = rt.settings.HomeChannel;
    const std::string& channel = rt.bnet.CurrentChannel;
    // Case is ignored, so entering home again under another capitalization is not leaving it.
    const bool leftHome = !home.empty() && EqualsIgnoreCase(previous, home) && !EqualsIgnoreCase(channel, home);
    if (rt.settings.StayHome && leftHome && channel != kTheVoid &&
        !EqualsIgnoreCase(channel, "Op " + rt.bnet.UniqueName + " Rejoin"))
        AddChat(rt, kRed, "Bot will attempt to rejoin home channel regularly.");
}

/// A server puts a muted connection straight into the void.
void NoteVoid(ChannelMemory& memory, bool firstEntry) {
    // Reads `LastChannel`, so the new channel must be stored first. Entering the void later in a
    // connection changes neither field.
    if (!EqualsIgnoreCase(memory.LastChannel, kTheVoid)) {
        memory.VoidAtLogon = false;
        memory.MutedReconnects = 0;
    } else if (firstEntry) {
        memory.VoidAtLogon = true;
    }
}

void ReportRefusal(Runtime& rt, const ChatEvent& event, std::string_view reason) {
    AddChat(rt, kRed, fmt::format("Channel {} is {}!", CleanText(rt.core, event.text), reason));
}

} // namespace

void OnChannelEntered(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    LeaveOldChannel(session);
    RestartChannelTimes(session);
    rt.bnet.CurrentChannelFlags = event.flags;
    // Must be set before `FinishLogonInChannel`, whose summary prints this ping.
    rt.bnet.OwnPing = event.ping;

    const std::string& previous = session.connection.events.PreviousChannel;
    const bool firstEntry = previous.empty();
    if (firstEntry)
        FinishLogonInChannel(session, event);
    // An official server gets this join, and the BotNet its update, when the probe below has been answered.
    if (firstEntry && rt.bnet.UsingThirdPartyServer)
        LeaveFirstChannel(session);

    AddChat(rt, kGreen,
            fmt::format("Joining {} channel {}.", DescribeChannelFlags(event.flags, false),
                        CleanText(rt.core, event.text)));
    // The calls below need the new name: `AnnounceLeavingHome` reads `CurrentChannel`, and
    // `NoteVoid` reads `LastChannel`.
    rt.bnet.CurrentChannel = session.channels.LastChannel = event.text;
    UpdateAtBase(rt);
    AnnounceChannelBase(rt, previous);
    AnnounceLeavingHome(rt, previous);
    if (rt.bnet.UsingThirdPartyServer)
        session.ports.SendBotNetStatsUpdate();
    NoteVoid(session.channels, firstEntry);
    rt.display.UpdateListCaption();
    // The server answers in order, so this reply marks the end of its listing of the channel's users.
    RequestFileTime(session, kListingProbe, 0);
}

void OnChannelFull(Session& session, ChatEvent& event) {
    ReportRefusal(session.rt, event, "full");
}

void OnChannelMissing(Session& session, ChatEvent& event) {
    ReportRefusal(session.rt, event, "empty");
    // The join uses the name as received; only the printed line has it cleaned.
    ForceJoin(session, event.text);
}

void OnChannelRestricted(Session& session, ChatEvent& event) {
    ReportRefusal(session.rt, event, "restricted");
}

} // namespace qerl::bncs
