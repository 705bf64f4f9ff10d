#include "core/wildcard.h"

namespace qerl::core {

// Only the last star is ever gone back to, so the work is at most the product of the two lengths.
bool MatchWildcard(std::string_view pattern, std::string_view text) {
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t inPattern = 0;
    std::size_t afterStar = kNone;
    std::size_t starEnd = 0; // of the run that the star stands for
    for (std::size_t inText = 0; inText < text.size();) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == '*') {
            afterStar = ++inPattern;
            starEnd = inText;
        } else if (more && (pattern[inPattern] == '?' || pattern[inPattern] == text[inText])) {
            ++inPattern;
            ++inText;
        } else if (afterStar != kNone) {
            inPattern = afterStar;
            inText = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', inPattern) == kNone;
}

} // namespace qerl::core
