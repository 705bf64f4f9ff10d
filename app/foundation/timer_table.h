#pragma once

#include "platform/clock.h"

#include <array>
#include <string_view>

namespace qerl {

enum class TimerId {
    SendQueue = 1,
    SpamDrain = 2,
    ReconnectBNCS = 3,
    ReconnectBNLS = 4,
    ReconnectBotNet = 5,
    ReconnectIRC = 6,
    KeepAlive = 7,
    BNLSKeepAlive = 8,
    IdleCounter = 9,
    LogonTimeout = 10,
    HomeChannel = 11,
    IRCJoin = 12,
    AboutAnimation = 13,
    D2GSTimeout = 14,
    ConnectTimeout = 18,
};

/// The program's timers. They are periodic: a procedure that is to run once stops its own.
class TimerTable {
public:
    /// `report` is told what a procedure throws, which must never reach the event loop.
    TimerTable(Clock& clock, std::function<void(std::string_view)> report);

    /// Restarts a timer that is running.
    void StartTimer(int milliseconds, TimerId id, std::function<void()> procedure);
    void StopTimer(TimerId id);
    bool IsRunning(TimerId id) const;
    void StopAll();

private:
    std::array<std::unique_ptr<Timer>, 20> slots_;
    std::function<void(std::string_view)> report_;
};

} // namespace qerl
