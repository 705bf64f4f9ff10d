#pragma once

#include <string_view>

namespace qerl::ui {

/// The first web address in the text, as a part of it; empty when there is none.
std::string_view FindLink(std::string_view text);

/// The web address that covers the position; empty when there is none.
std::string_view LinkAt(std::string_view text, std::size_t position);

} // namespace qerl::ui
