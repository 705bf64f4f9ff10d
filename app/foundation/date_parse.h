#pragma once

#include "platform/locale.h"

#include <optional>
#include <string_view>

namespace qerl {

/// Reads a date such as 2026-12-08, 8.12.2026 or 12/8/26, and a time such as 17:05, 17:05:30 or 5:05PM, into seconds
/// since 1970. The month leads a date without dots only in the United States, unless the other order alone is possible.
std::optional<std::int64_t> ParseDateTime(const Locale& locale, std::string_view date, std::string_view time);

} // namespace qerl
