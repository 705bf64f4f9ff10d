/*
 * Updates the channel list and the own rank when users are shown, join, leave or change flags, and
 * prints the notices that go with it. A true result from ChannelList_AddName is what triggers the
 * join and phantom lines. Own events refresh OwnUserFlags and OwnPing, on which the designation of
 * an heir and the recognition of the own user depend.
 */
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/chat/statstring.h"
#include "app/bncs/events/branches.h"
#include "app/bncs/events/channel_list.h"
#include "app/bncs/events/names.h"
#include "app/bncs/events/user_notices.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

namespace qerl::bncs {
namespace {

// CurrentHeir is filled when the server confirms the heir and cleared when he leaves, so in
// between no further designation is sent from here.
bool NeedsHeir(const Session& session) {
    return !session.rt.settings.DesignatedHeir.empty() && (session.rt.bnet.OwnUserFlags & kUserOperator) &&
           session.connection.events.CurrentHeir.empty();
}

void TakeOwnRank(Session& session, const ChatEvent& event) {
    // The flags are stored first because NeedsHeir reads them.
    session.rt.bnet.OwnUserFlags = event.flags;
    session.rt.bnet.OwnPing = event.ping;
    if (NeedsHeir(session))
        AutoDesignate(session, session.rt.settings.DesignatedHeir);
}

void AnnounceStaffLogon(Session& session, UserFlags flags) {
    bool& shown = session.connection.events.StaffLogonNoticeShown;
    // The signed comparison rejects flags with the highest bit set, such as 0x80000001, as well as
    // 0.
    const bool staff = static_cast<std::int32_t>(flags) > 0 && (flags & (kUserAdministrator | kUserRepresentative));
    if (shown || !staff || flags == session.rt.bnet.OwnUserFlags)
        return;
    shown = true;
    AddChat(session.rt, kGreen,
            flags & kUserAdministrator ? "Battle.net administrator logon successful!"
                                       : "Blizzard representative logon successful!");
}

/// A channel is spelt as its first user spelt it, so whoever is left alone in it can set that right.
bool CanRespellHomeChannel(const Session& session) {
    const Runtime& rt = session.rt;
    const std::string& channel = rt.bnet.CurrentChannel;
    // The spelling must differ in case alone: "op home" qualifies against "Op Home", an exact
    // match does not.
    if (rt.bnet.ChannelUserCount != 1 || channel == rt.settings.HomeChannel ||
        !EqualsIgnoreCase(channel, rt.settings.HomeChannel))
        return false;
    return !StartsWithIgnoreCase(channel, "clan ") ||
           EqualsIgnoreCase(channel, "clan " + session.connection.replies.OwnClanTag);
}

} // namespace

void OnUserShown(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    if (IsOwnUser(rt, event)) {
        // Must come before TakeOwnRank, which overwrites the flags that the new ones are compared
        // with.
        AnnounceStaffLogon(session, event.flags);
        TakeOwnRank(session, event);
        rt.bnet.OwnStatstring = event.text;
        // A third-party server may never learn of the character that the realm has logged on.
        if (std::string character = GetStatstringCharacter(event.text); !character.empty())
            session.connection.events.OwnCharacterName = std::move(character);
        if (event.address != 0)
            rt.lasting.OwnAddress = event.address;
    }
    ChannelList_AddName(session, event);
}

void OnUserJoined(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    if (ChannelList_AddName(session, event))
        AnnounceJoin(rt, event);
    if (NeedsHeir(session) && EqualsIgnoreCase(event.name, LookupName(rt.settings.DesignatedHeir)))
        SendChat(session, "/designate " + MangleName(rt, SpelledName(event.name)));
}

void OnUserLeft(Session& session, ChatEvent& event) {
    EventState& state = session.connection.events;
    state.InvisibleCheckActive = false;
    if (EqualsIgnoreCase(event.name, LookupName(state.CurrentHeir)))
        state.CurrentHeir.clear();
    // The user is removed first, because CanRespellHomeChannel asks whether a single user is left.
    ChannelList_RemoveName(session.rt, event.name, event.ping);
    AnnounceLeave(session.rt, event);
    if (!state.HomeRejoinPending && CanRespellHomeChannel(session)) {
        // Set before the command, so that further departures do not ask for the same rejoin again.
        state.HomeRejoinPending = true;
        session.ports.ProcessCommand("rejoin " + session.rt.settings.HomeChannel);
    }
}

void OnUserFlags(Session& session, ChatEvent& event) {
    if (ChannelList_AddName(session, event))
        AnnouncePhantom(session.rt, event);
    if (IsOwnUser(session.rt, event))
        TakeOwnRank(session, event);
}

} // namespace qerl::bncs
