#pragma once

#include <string>
#include <string_view>

namespace qerl::core {

/// Describes "realm,name,data", which follows the product code of Diablo II and of its expansion.
std::string FormatDiablo2Statstring(std::string_view statstring);

} // namespace qerl::core
