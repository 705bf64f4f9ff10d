#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qerl::irc {

/// Removes one leading colon.
std::string_view StripIRCColon(std::string_view text);

// A sender's prefix is "nick!user@host", or the name of a server.
std::string_view GetIRCPrefixNick(std::string_view prefix);
std::string_view GetIRCPrefixHost(std::string_view prefix);
/// "user@host", or " (user@host)"; empty for a server.
std::string GetIRCPrefixAddress(std::string_view prefix, bool parentheses);

/// Views of a received line, cut at every blank. Words count from 1, and those past the end are empty.
class Line {
public:
    explicit Line(std::string_view text);

    /// The line from this word on.
    std::string_view Tail(std::size_t number) const { return tails_.at(number - 1); }
    std::string_view Word(std::size_t number) const { return Tail(number).substr(0, Tail(number).find(' ')); }

    /// The same without the colon that may lead a last parameter.
    std::string_view Text(std::size_t number) const { return StripIRCColon(Tail(number)); }
    std::string_view Parameter(std::size_t number) const { return StripIRCColon(Word(number)); }

    bool HasPrefix() const { return Tail(1).starts_with(':'); }
    std::string_view Prefix() const { return Parameter(1); }
    std::string_view Nick() const { return GetIRCPrefixNick(Prefix()); }

private:
    std::array<std::string_view, 8> tails_; // as far as any handler reads
};

} // namespace qerl::irc
