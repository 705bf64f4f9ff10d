#pragma once

#include "platform/clock.h"

#include <deque>
#include <optional>
#include <string>

namespace qerl::bncs {

/// Dies with the connection.
struct SendState {
    std::deque<std::string> SendQueue;
    bool ChatReady = true;          // the server has answered the probe that followed the last line
    std::optional<Ticks> probeTime; // when that was sent
};

/// What the server is thought to hold against us. Outlives the connection.
struct FloodState {
    Ticks LastSendTime = 0;
    int ByteCredit = 0;
};

/// Outlives the connection.
struct IdleState {
    int IdleMinutes = 0; // -1 while leaving an automatic away state
    bool AwayByIdle = false;
    bool IsAway = false;
    bool AwayPending = false;
    std::string AwayMessage;

    int IdleMessageCounter = 0;
    int IdleTalkCounter = 0;
    int FillerTalkCount = 0;
    int AntiIdleMinutes = 0; // how long the channel must be quiet before the idle message; 0 until drawn
    Ticks LastFillerTime = 0;
    Ticks LastOwnChatTime = 0;
    Ticks LastChannelTalkTime = 0;
    bool TrustRestartDate = false;
};

} // namespace qerl::bncs
