#include "core/ascii.h"
#include "core/library.h"
#include "core/wildcard.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace qerl::core {

int MatchCommaPatterns(const char* name, const char* list) {
    if (!name || !list)
        return 0;
    const std::string_view text = name;
    for (std::string_view rest = list;;) {
        const std::size_t comma = rest.find(',');
        if (MatchWildcard(rest.substr(0, comma), text))
            return 1;
        if (comma == std::string_view::npos)
            return 0;
        rest.remove_prefix(comma + 1);
    }
}

int AddPattern(const char* pattern) {
    std::vector<std::string>& patterns = TheLibrary().PatternList;
    std::string lower = LowerAscii(TextOf(pattern));
    if (patterns.size() >= kMostListEntries || std::ranges::find(patterns, lower) != patterns.end())
        return 0;
    patterns.push_back(std::move(lower));
    return 1;
}

int MatchPatterns(const char* text) {
    const std::string lower = LowerAscii(TextOf(text));
    return std::ranges::any_of(TheLibrary().PatternList,
                               [&](const std::string& pattern) { return MatchWildcard(pattern, lower); });
}

int ListPatterns(char* buffer) {
    Library& library = TheLibrary();
    if (buffer) {
        CopyWholeText(library.PatternListText, buffer);
        return 1;
    }
    const std::vector<std::string>& patterns = library.PatternList;
    if (patterns.empty())
        return 0;
    library.PatternListText = fmt::format("{}", fmt::join(patterns.rbegin(), patterns.rend(), ", "));
    return static_cast<int>(library.PatternListText.size());
}

int RemovePattern(const char* pattern) {
    return static_cast<int>(std::erase(TheLibrary().PatternList, LowerAscii(TextOf(pattern))));
}

void ClearPatterns() {
    TheLibrary().PatternList.clear();
}

} // namespace qerl::core
