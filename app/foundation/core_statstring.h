#pragma once

#include "app/foundation/core_library.h"

#include <string>
#include <string_view>

namespace qerl {

/// Describes a user's product and statistics in English. Names in the result are the peer's text, not yet cleaned.
std::string FormatStatstring(const CoreLibrary& core, std::string_view statstring);

} // namespace qerl
