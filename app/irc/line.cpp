/*
 * Cuts a received line into words and a sender's prefix into its parts, mostly as views into the
 * caller's text, which must therefore outlive them.
 */
#include "app/irc/line.h"

#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::irc {

std::string_view StripIRCColon(std::string_view text) {
    return text.substr(text.starts_with(':') ? 1 : 0);
}

std::string_view GetIRCPrefixNick(std::string_view prefix) {
    return LeftOf(prefix, "!");
}

std::string_view GetIRCPrefixHost(std::string_view prefix) {
    return RightOf(prefix, "@");
}

std::string GetIRCPrefixAddress(std::string_view prefix, bool parentheses) {
    const std::string_view address = RightOf(prefix, "!");
    return parentheses && Contains(prefix, "!") ? fmt::format(" ({})", address) : std::string(address);
}

// Stores the rest of the line from each word on. "PING :a b" gives "PING :a b", ":a b" and "b",
// and the other tails stay empty. Two blanks in a row make an empty word between them.
Line::Line(std::string_view text) {
    for (std::string_view& tail : tails_) {
        tail = text;
        const auto blank = text.find(' ');
        if (blank == std::string_view::npos)
            return;
        text.remove_prefix(blank + 1);
    }
}

} // namespace qerl::irc
