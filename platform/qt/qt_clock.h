/*
 * Declares the clock that QtPlatform holds and hands to the program among its Platform services.
 */
#pragma once

#include "platform/clock.h"

namespace qerl {

class QtClock final : public Clock {
public:
    Ticks Now() const override;
    std::int64_t UnixTime() const override;
    int UtcOffset(std::int64_t unixTime) const override;
    std::unique_ptr<Timer> MakeTimer() override;
};

} // namespace qerl
