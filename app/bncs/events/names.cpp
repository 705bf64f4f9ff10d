/*
 * Converts user names between the form used for lookups and the forms used for printing, and tells
 * from name and ping whether an event is about the own user. LookupName and SpelledName swap the
 * same character for blanks in opposite directions, so they must change together.
 */
#include "app/bncs/events/names.h"

#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr char kBlankInName = '\x1A';
constexpr std::size_t kLongestName = 32;

} // namespace

// The name is unmangled before it is cut, so what UnmangleName strips does not count towards the
// 32 characters.
std::string LookupName(std::string_view name) {
    std::string lookup(UnmangleName(name).substr(0, kLongestName));
    std::ranges::replace(lookup, ' ', kBlankInName);
    return lookup;
}

std::string SpelledName(std::string_view name) {
    std::string spelled(name);
    std::ranges::replace(spelled, kBlankInName, ' ');
    return spelled;
}

std::string ShownName(const Runtime& rt, std::string_view name) {
    return CleanText(rt.core, SpelledName(name));
}

Segment NameSegment(const Runtime& rt, const ChatEvent& event, ChatColor color) {
    std::string name = ShownName(rt, event.name);
    const ChatColor nameColor = GetUserNameColor(rt, name, event.flags, color);
    return {nameColor, std::move(name)};
}

// `name` must already be a lookup name, as the comparison is exact.
bool IsOwnName(const Runtime& rt, std::string_view name) {
    return name == LookupName(rt.bnet.UniqueName);
}

bool IsOwnUser(const Runtime& rt, const ChatEvent& event) {
    return IsOwnName(rt, event.name) && (rt.bnet.DynamicPings || event.ping == rt.bnet.OwnPing);
}

void CheckNamePrefix(Session& session, const ChatEvent& received) {
    Runtime& rt = session.rt;
    bool& checked = session.connection.events.NamePrefixChecked;
    if (checked || rt.bnet.ServerOmitsNamePrefix || !IsDiabloII(rt.lasting.ProductIndex))
        return;
    // Only a user of another product tells: he has no character to stand before the "*".
    const bool arrival = received.eventId == kEventUserShown || received.eventId == kEventJoin;
    const std::string& statstring = received.text;
    const bool otherProduct = !statstring.empty() && !statstring.starts_with("VD2D") && !statstring.starts_with("PX2D");
    if (!arrival || !otherProduct || received.name.empty())
        return;
    // Set once a telling event has come, so unsuitable ones leave the question open. A name such
    // as "*Foo" then means that the server does send the prefix.
    checked = true;
    rt.bnet.ServerOmitsNamePrefix = !received.name.starts_with('*');
}

} // namespace qerl::bncs
