#pragma once

#include "app/foundation/core_library.h"

namespace qerl {

/// "1 day, 2 hours, and 3 minutes"; seconds are named only when there is nothing larger. `value` counts seconds or
/// minutes.
std::string FormatDuration(std::int64_t value, bool isSeconds);
/// Days and hours, or the one largest unit.
std::string FormatDurationBrief(std::int64_t value, bool isSeconds);
std::string FormatDurationMs(const CoreLibrary& core, Ticks span);
/// "1 hour, 2 minutes, and 3 seconds", or in short "1h2m".
std::string FormatUptime(const CoreLibrary& core, Ticks span, bool shortForm);
bool LessThanTwoHours(const CoreLibrary& core, Ticks span);

} // namespace qerl
