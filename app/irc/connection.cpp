/*
 * Carries the outgoing side of an IRC connection: registration, the joins that follow it, and the
 * teardown. The functions here hand their text to SendIRCLine, which alone touches the socket for
 * sending. Joining is put off by a timer, and IRCJoinProc does nothing but stop that timer unless
 * the session has registered by then.
 */
#include "app/irc/connection.h"

#include "app/foundation/connect_status.h"
#include "app/foundation/core_lists.h"
#include "app/foundation/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace qerl::irc {
namespace {

constexpr int kJoinDelay = 1500;

} // namespace

void IRCRegister(Session& session) {
    const ProfileSettings& settings = session.rt.settings;
    if (!settings.IRCNickname.empty())
        SendIRCLine(session, "NICK " + settings.IRCNickname);
    SendIRCLine(session,
                fmt::format("USER {0} {0} {1} :{2}", settings.IRCUsername, settings.IRCServer.host, ProgramName));
}

void CloseIRCConnection(Session& session) {
    Runtime& rt = session.rt;
    session.socket.CloseSocket();
    // IRCLastKicked and IRCLastCtcpReply sit in Session itself, so their pauses outlast this
    // reset.
    session.connection = {};
    rt.irc = {};
    rt.links[ConnectionKind::IRC].ConnectionEstablished = false;
    rt.timers.StopTimer(TimerId::IRCJoin);
    ClearConnectStatus(rt, ConnectionKind::IRC);
    ClearIRCUsers(rt.core);
    rt.display.IRCList().Clear();
    rt.display.UpdateConnectMenus();
    rt.display.UpdateListCaption();
}

void SendIRCLine(Session& session, std::string_view line) {
    std::string bytes(line);
    // Keeps one call to one command: "hi\r\nQUIT" leaves as "hi  QUIT", not as two lines.
    std::ranges::replace_if(bytes, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; }, ' ');
    session.socket.SendData(bytes.append("\r\n"));
}

void StartJoinTimer(Session& session) {
    // The callback holds a reference, so the session must outlive the timer.
    session.rt.timers.StartTimer(kJoinDelay, TimerId::IRCJoin, [&session] { IRCJoinProc(session); });
}

void IRCJoinProc(Session& session) {
    Runtime& rt = session.rt;
    if (rt.irc.IRCRegistered) {
        if (!rt.settings.IRCChannels.empty())
            SendIRCLine(session, "JOIN " + rt.settings.IRCChannels);
        for (const std::string_view line : SplitLines(rt.settings.IRCAutosend))
            if (!line.empty())
                SendIRCLine(session, line);
    }
    // Stopped even when not registered, so that the join is tried once per start.
    rt.timers.StopTimer(TimerId::IRCJoin);
}

} // namespace qerl::irc
