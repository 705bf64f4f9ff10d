#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qerl {

/// Milliseconds on a clock that never jumps.
using Ticks = std::uint64_t;

/// Fires periodically from the event loop until it is stopped or destroyed. Its procedure may do either.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start(int milliseconds, std::function<void()> procedure) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Time since the machine started.
    virtual Ticks Now() const = 0;
    /// Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UnixTime() const = 0;
    /// Seconds to add to that moment to get local time.
    virtual int UtcOffset(std::int64_t unixTime) const = 0;
    virtual std::unique_ptr<Timer> MakeTimer() = 0;
};

} // namespace qerl
