/*
 * Prepares server and user text for the chat pane: it masks the password, removes control
 * characters, decodes, wraps and formats times. Print and PrintWrapped both go through Printable
 * before anything is added to the chat.
 */
#include "app/irc/output.h"

#include "app/foundation/date_format.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/text.h"
#include "app/foundation/utf8.h"

#include <algorithm>
#include <utility>

namespace qerl::irc {
namespace {

constexpr std::string_view kPasswordMask = "********";
constexpr std::size_t kWrapWidth = 1000;

bool HoldsPassword(const Runtime& rt, std::string_view text) {
    return !rt.settings.IRCPassword.empty() && Contains(text, rt.settings.IRCPassword);
}

} // namespace

std::string HidePassword(const Runtime& rt, std::string_view text) {
    return HoldsPassword(rt, text) ? ReplaceAll(text, rt.settings.IRCPassword, kPasswordMask) : std::string(text);
}

std::string Printable(const Runtime& rt, std::string_view text) {
    // The password is masked first, since cleaning might alter it so that it no longer matches.
    return HoldsPassword(rt, text) ? CleanText(rt.core, HidePassword(rt, text)) : CleanText(rt.core, text);
}

std::string UserText(const Runtime& rt, std::string_view text) {
    // The limit applies to the bytes received, before decoding.
    return DecodeUTF8Text(rt.settings, text.substr(0, kLongestText));
}

void PrintWrapped(Runtime& rt, ChatColor color, std::string_view text) {
    const std::string printable = Printable(rt, text);
    std::string_view rest = printable;
    while (rest.size() > kWrapWidth) {
        // Without a blank, rfind returns npos and min makes it 1000, a hard cut. For 1500
        // characters whose last usable blank is at 990, the lines hold 990 and 509.
        const std::size_t length = std::min(rest.rfind(' ', kWrapWidth), kWrapWidth);
        AddChat(rt, color, rest.substr(0, length));
        rest = Trim(rest.substr(length));
    }
    AddChat(rt, color, rest);
}

std::string FormatIRCTime(const Runtime& rt, std::int64_t seconds) {
    // The number comes from the server; the exception ends in ParseIRCMessage, which reports the
    // line.
    if (!std::in_range<std::int32_t>(seconds))
        throw MessageError("the time is out of range");
    return FormatDateTime(rt.locale, seconds, R"(ddd mmm d "at" h:mm AMPM)");
}

} // namespace qerl::irc
