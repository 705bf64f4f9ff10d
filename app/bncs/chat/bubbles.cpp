/*
 * Runs a countdown on the channel rows, in which speech sets a matching row to 3 and each ageing
 * pass takes one off, both only while ShowChatBubble is on.
 */
#include "app/bncs/chat/bubbles.h"

#include "app/foundation/core_helpers.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr int kFreshBubble = 3;

} // namespace

void UpdateChannelUserKey(Session& session, std::string_view name, int ping) {
    Runtime& rt = session.rt;
    if (!rt.settings.ShowChatBubble)
        return;
    bool changed = false;
    for (ChannelRow& row : rt.lists.channel) {
        if (row.bubble < kFreshBubble && (rt.bnet.DynamicPings || row.ping == ping) && row.name == name) {
            row.bubble = kFreshBubble;
            changed = true;
        }
    }
    if (changed)
        RedrawWindowNow(rt.core, rt.display.ChannelList());
}

void AgeChannelUserKeys(Session& session) {
    Runtime& rt = session.rt;
    if (!rt.settings.ShowChatBubble)
        return;
    bool anyGone = false;
    for (ChannelRow& row : rt.lists.channel) {
        // Only a row going from 1 to 0 asks for a redraw; the steps from 3 to 2 and 2 to 1 do not.
        anyGone = anyGone || row.bubble == 1;
        row.bubble = std::max(row.bubble - 1, 0);
    }
    if (anyGone)
        RedrawWindowNow(rt.core, rt.display.ChannelList());
}

} // namespace qerl::bncs
