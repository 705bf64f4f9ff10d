#include "app/foundation/trace.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"

#include <utility>

namespace qerl {
namespace {

void TraceBanner(Runtime& rt, MonitorChannel channel, ChatColor color, std::string_view event) {
    if (rt.NetworkMonitorOpen)
        AddDebug(rt, channel, color, fmt::format("{:=<62}", fmt::format("{:=<19} CONNECTION {} ", "", event)));
}

} // namespace

void TraceSent(Runtime& rt, MonitorChannel channel, std::string_view name, std::string_view bytes) {
    if (rt.NetworkMonitorOpen)
        AddDebug(rt, channel, kLightGrey,
                 fmt::format("SENT C->S{}{} ({} byte{}):\r\n{}", name.empty() ? "" : " ", name, bytes.size(),
                             bytes.size() > 1 ? "s" : "", HexDump(bytes)));
}

void TraceReceived(Runtime& rt, MonitorChannel channel, std::string_view name, std::string_view bytes) {
    if (rt.NetworkMonitorOpen)
        AddDebug(rt, channel, kGrey,
                 fmt::format("RECV S->C{}{} ({} bytes):\r\n{}", name.empty() ? "" : " ", name, bytes.size(),
                             HexDump(bytes)));
}

void MarkEstablished(Runtime& rt, ConnectionKind kind, MonitorChannel channel) {
    rt.links[kind].ConnectionEstablished = true;
    TraceBanner(rt, channel, kGreen, "ESTABLISHED");
}

void MarkTerminated(Runtime& rt, ConnectionKind kind, MonitorChannel channel) {
    if (std::exchange(rt.links[kind].ConnectionEstablished, false))
        TraceBanner(rt, channel, kRed, "TERMINATED");
}

} // namespace qerl
