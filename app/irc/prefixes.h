#pragma once

#include <string_view>

// The marks of a user's standing in a channel: owner, admin, operator, half-operator, voice.
namespace qerl::irc {

inline constexpr std::string_view kPrefixes = "~&@%+";
inline constexpr std::string_view kPrefixModes = "qaohv";
inline constexpr int kLowestRank = kPrefixes.size() + 1;

/// 1 for an owner, down to `kLowestRank` for a user without a prefix.
constexpr int GetIRCPrefixRank(std::string_view prefixes) {
    const auto at = prefixes.empty() ? std::string_view::npos : kPrefixes.find(prefixes.front());
    return at == std::string_view::npos ? kLowestRank : static_cast<int>(at) + 1;
}

} // namespace qerl::irc
