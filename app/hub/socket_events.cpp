/*
 * Words the chat lines for failed and lost connections, and stamps the last sign of life, from
 * which the watchdog measures silence.
 */
#include "app/hub/socket_events.h"

#include "app/foundation/chat_output.h"

namespace qerl::hub {
namespace {

std::string DescribeConnectError(std::string_view name, int number) {
    switch (number) {
    case kConnectionAborted:
        return fmt::format("Connection to {} aborted!", name);
    case kConnectionTimedOut:
        return fmt::format("Connection to {} timed out!", name);
    case kConnectionRefused:
        return fmt::format("{} refused connection!", name);
    default:
        return fmt::format("Error {} connecting to {}!", number, name);
    }
}

} // namespace

// The name need not be a literal: the watchdog passes the IRC network's name, for one. It is
// therefore cleaned before it is printed.
void ReportConnectError(Runtime& rt, std::string_view name, int number) {
    AddChat(rt, kRed, DescribeConnectError(CleanText(rt.core, name), number));
}

void ReportFailure(Runtime& rt, ConnectionKind kind, std::string_view name, int number) {
    if (!rt.links[kind].silent)
        ReportConnectError(rt, name, number);
}

void ReportDisconnect(Runtime& rt, ConnectionKind kind, std::string_view name) {
    if (!rt.links[kind].silent)
        AddChat(rt, kGrey, fmt::format("Disconnected from {}!", CleanText(rt.core, name)));
}

// Handlers call this on connect as well as on data, or a new connection would be judged by the
// stamp of the one before.
void NoteSignOfLife(Runtime& rt, ConnectionKind kind) {
    rt.links[kind].LastReceiveTime = GetPreciseTicks(rt);
}

} // namespace qerl::hub
