#pragma once

#include "app/foundation/chat_output.h"

// Whatever the server says reaches the pane through here.
namespace qerl::irc {

inline constexpr std::size_t kLongestText = 512;

/// Masks the NickServ password, which servers and services are known to quote.
std::string HidePassword(const Runtime& rt, std::string_view text);
/// Free of that password and of control characters.
std::string Printable(const Runtime& rt, std::string_view text);
/// What a user wrote, cut to `kLongestText` and decoded.
std::string UserText(const Runtime& rt, std::string_view text);

template <class... Arguments>
void Print(Runtime& rt, ChatColor color, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    AddChat(rt, color, Printable(rt, fmt::format(format, std::forward<Arguments>(arguments)...)));
}

/// Goes on in further lines, cut at blanks, where the text is too long for the pane to show it as one.
void PrintWrapped(Runtime& rt, ChatColor color, std::string_view text);

/// Seconds since 1970 as "Thu Jan 1 at 12:00 AM", in UTC. Throws `MessageError` for more than 32 bits of them.
std::string FormatIRCTime(const Runtime& rt, std::int64_t seconds);

} // namespace qerl::irc
