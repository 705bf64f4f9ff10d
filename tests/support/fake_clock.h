#pragma once

#include "platform/clock.h"

#include <vector>

namespace qerl::test {

/// Stands still until told to advance. It starts on Tuesday 2026-12-08 at 12:00:00 UTC.
class FakeClock final : public Clock {
public:
    Ticks Now() const override { return now_; }
    std::int64_t UnixTime() const override { return kStartTime + static_cast<std::int64_t>(now_ - kStartTicks) / 1000; }
    int UtcOffset(std::int64_t) const override { return utcOffset; }
    std::unique_ptr<Timer> MakeTimer() override;

    /// Fires every timer that falls due on the way, in order.
    void Advance(Ticks milliseconds);

    int utcOffset = 0;

private:
    class FakeTimer;
    static constexpr Ticks kStartTicks = 1'000'000;
    static constexpr std::int64_t kStartTime = 1'796'731'200;

    Ticks now_ = kStartTicks;
    std::vector<FakeTimer*> running_;
};

} // namespace qerl::test
