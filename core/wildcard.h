#pragma once

#include <string_view>

namespace qerl::core {

/// "*" matches any run of characters, "?" any one. Letter case counts, and there is no escape.
bool MatchWildcard(std::string_view pattern, std::string_view text);

inline bool HasWildcards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

} // namespace qerl::core
