/*
 * Keeps the shown rows of the channel in step with the core library's list and announces what
 * changes. An incoming user goes to the core list first, and its verdict decides whether a row is
 * added, updated or left alone. A removal likewise touches the rows only if the core list knew the
 * user. Each row's sort number combines his group with his place in it. `ChannelListingDone`
 * separates the users of the first listing from later arrivals, which are announced and relayed
 * differently.
 */
#include "app/bncs/events/channel_list.h"

#include "app/bncs/events/names.h"
#include "app/bncs/events/user_notices.h"
#include "app/foundation/choice.h"
#include "app/foundation/core_lists.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

// Dividing a sort number by this gives the group: 300'002 is the third place in group 3.
constexpr int kGroupSize = 100'000; // sort numbers in one group
constexpr int kArrivalBubble = 2;

using Rows = std::vector<ChannelRow>;

// Where pings may change, the name alone identifies a user. Otherwise the same name with another
// ping is another entry.
ChannelKey KeyOf(const Runtime& rt) {
    return rt.bnet.DynamicPings ? ChannelKey::Name : ChannelKey::NameAndPing;
}

// Must match by the same rule as `KeyOf`, or the two lists would disagree about who is who. The
// name is held as a view, so the predicate must not outlive it.
auto RowOf(const Runtime& rt, std::string_view name, int ping) {
    return [name, ping, anyPing = rt.bnet.DynamicPings](const ChannelRow& row) {
        return (anyPing || row.ping == ping) && row.name == name;
    };
}

/// Closes the gaps that leavers have left in a group's numbers, and returns the next free one.
int RenumberGroup(Rows& rows, int group) {
    std::vector<int*> numbers;
    for (ChannelRow& row : rows)
        if (row.sortNumber / kGroupSize == group)
            numbers.push_back(&row.sortNumber);
    // Sorting by the old numbers keeps the order of the rows: 300'000, 300'004 and 300'009 become
    // 300'000 to 300'002, and 300'003 is returned.
    std::ranges::sort(numbers, {}, [](const int* number) { return *number; });
    int next = group * kGroupSize;
    for (int* number : numbers)
        *number = next++;
    return next;
}

/// The number that puts a row last in its group.
int NextSortNumber(Rows& rows, UserFlags flags) {
    const int group = GetChannelGroup(flags);
    int next = group * kGroupSize;
    for (const ChannelRow& row : rows)
        if (row.sortNumber / kGroupSize == group)
            next = std::max(next, row.sortNumber + 1);
    // When 399'999 is taken, the next number would fall into group 4, so group 3 is closed up
    // first.
    return next / kGroupSize == group ? next : RenumberGroup(rows, group);
}

void Relay(Session& session, ChatEvent event, ChatEventId as) {
    // The event is a copy, so the caller's keeps its own id.
    event.eventId = as;
    if (session.rt.bnet.CurrentChannel != kTheVoid)
        session.ports.SendWebChannelEvent(event);
}

void UpdateRow(Session& session, ChannelRow& row, const ChatEvent& event, const std::string& statstring) {
    Runtime& rt = session.rt;
    // The differences must be taken before the row is overwritten. An empty statstring counts as
    // no news, and the old one stays.
    const bool newFlags = row.flags != event.flags;
    const bool newPing = row.ping != event.ping;
    const bool newStatstring = !statstring.empty() && row.statstring != statstring;

    // A new group puts the row last in that group; otherwise the user keeps his place.
    if (GetChannelGroup(row.flags) != GetChannelGroup(event.flags))
        row.sortNumber = NextSortNumber(rt.lists.channel, event.flags);
    row.flags = event.flags;
    row.ping = event.ping;
    if (newStatstring)
        row.statstring = statstring;
    rt.display.ChannelList().Refresh();

    // The web chat takes each change as an event of its own.
    if (newFlags) {
        AnnounceFlags(session, event);
        Relay(session, event, kEventUserFlags);
    }
    // Happens only with `DynamicPings`, as the row has otherwise been found by this very ping. The
    // change is not relayed.
    if (newPing)
        AnnouncePing(rt, event);
    if (newStatstring) {
        AnnounceStatstring(session, event);
        Relay(session, event, kEventUserFlags);
    }
}

void AddRow(Session& session, const ChatEvent& event, const std::string& statstring) {
    Runtime& rt = session.rt;
    const bool joined = rt.bnet.ChannelListingDone;
    // The own user is fresh even in the first listing; others are only if they come after it, and
    // not in the void.
    const bool fresh = IsOwnUser(rt, event) || (joined && rt.bnet.CurrentChannel != kTheVoid);
    rt.lists.channel.push_back({.id = rt.lists.NextRowId(),
                                .sortNumber = NextSortNumber(rt.lists.channel, event.flags),
                                .bubble = fresh ? kArrivalBubble : 0,
                                .name = event.name,
                                .flags = event.flags,
                                .ping = event.ping,
                                .statstring = statstring});
    ++rt.bnet.ChannelUserCount;
    rt.display.ChannelList().Refresh();
    rt.display.UpdateListCaption();
    Relay(session, event, joined ? kEventJoin : kEventUserShown);
}

} // namespace

void ClearChannelList(Session& session) {
    Runtime& rt = session.rt;
    ClearChannelUsers(rt.core, rt.display.ChannelList());
    rt.bnet.ChannelUserCount = 0;
    // Until this is set again, added users count as already present and not as joining.
    rt.bnet.ChannelListingDone = false;
    rt.display.UpdateListCaption();
}

bool ChannelList_AddName(Session& session, const ChatEvent& event) {
    Runtime& rt = session.rt;
    const std::string statstring = event.text.substr(0, core::kLongestField);
    const ChannelUserChange result =
        SetChannelUser(rt.core, event.name, event.flags, event.ping, statstring, KeyOf(rt));
    // With no room in the core list no row is added either, so the two stay alike.
    if (result.change == ListChange::Full)
        return false;
    // Comes before the test for no change, so that a duplicate is reported even then.
    if (result.conflict)
        AnnounceDuplicate(rt, event);
    if (result.change == ListChange::Unchanged)
        return false;

    if (result.change == ListChange::Updated) {
        Rows& rows = rt.lists.channel;
        // Searches from the newest row back. If there is no such row, the code falls through and
        // adds one.
        const auto row = std::find_if(rows.rbegin(), rows.rend(), RowOf(rt, event.name, event.ping));
        if (row != rows.rend()) {
            UpdateRow(session, *row, event, statstring);
            return false;
        }
    }
    AddRow(session, event, statstring);
    if (!result.conflict && !rt.bnet.ChannelListingDone)
        AnnouncePresence(rt, event);
    // False only for a conflict during the first listing; after it, a conflicting user still
    // counts as new.
    return !result.conflict || !rt.bnet.ChannelListingDone;
}

void ChannelList_RemoveName(Runtime& rt, std::string_view name, int ping) {
    if (!RemoveChannelUser(rt.core, name, ping, KeyOf(rt)))
        return;
    std::erase_if(rt.lists.channel, RowOf(rt, name, ping));
    --rt.bnet.ChannelUserCount;
    rt.display.ChannelList().Refresh();
    rt.display.UpdateListCaption();
}

bool IsUserListed(const Runtime& rt, std::string_view name, int ping) {
    return !IsChannelUserAbsent(rt.core, name, ping, KeyOf(rt));
}

int GetChannelGroup(UserFlags flags) {
    const auto has = [&](UserFlags flag) { return (flags & flag) != 0; };
    // 5 is for users with none of the four flags. The group leads the sort number, so changing
    // these values reorders the list.
    return SwitchValue<int>(
        5,
        {{has(kUserRepresentative), 1}, {has(kUserAdministrator), 2}, {has(kUserOperator), 3}, {has(kUserSpeaker), 4}});
}

} // namespace qerl::bncs
