/*
 * Keeps a silent connection's progress lines with their local times until they are cleared; a
 * connection that is not silent prints at once through AddChat.
 */
#include "app/foundation/connect_status.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"

namespace qerl {

void AddConnectStatus(Runtime& rt, ConnectionKind kind, ChatColor color, std::string_view text) {
    constexpr std::size_t kMostHeldLines = 100; // one attempt has a handful
    Link& link = rt.links[kind];
    // While the link is silent, Realm lines are dropped, and so are lines that come when 100 are
    // held.
    if (!link.silent)
        AddChat(rt, color, text);
    else if (kind != ConnectionKind::Realm && link.ConnectStatusQueue.size() < kMostHeldLines)
        link.ConnectStatusQueue.push_back({LocalNow(rt), color, std::string(text)});
}

void FlushConnectStatus(Runtime& rt, ConnectionKind kind) {
    for (const HeldStatusLine& held : rt.links[kind].ConnectStatusQueue) {
        // PrintLine takes the prefix as an argument, which lets the line show its held time
        // instead of the present one.
        const Segment line(held.color, held.text);
        PrintLine(rt, TimePrefixAt(rt, held.localTime), {&line, 1});
    }
}

void ClearConnectStatus(Runtime& rt, ConnectionKind kind) {
    rt.links[kind].ConnectStatusQueue.clear();
}

} // namespace qerl
