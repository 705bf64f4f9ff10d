#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qerl::bncs {

inline constexpr std::string_view kNoInformation = " (No information available)";

/// The product, level, icon and clan of a Warcraft III user, not yet cleaned. Nothing when a number in it is none.
std::optional<std::string> DescribeWarcraftStatstring(std::string_view statstring);

} // namespace qerl::bncs
