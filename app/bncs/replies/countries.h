#pragma once

#include <cstdint>
#include <string_view>

namespace qerl::bncs {

/// The English name of the country of a locale identifier; empty for one that is not known.
std::string_view GetCountryName(std::uint32_t locale);

} // namespace qerl::bncs
