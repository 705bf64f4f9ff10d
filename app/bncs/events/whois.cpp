#include "app/bncs/events/whois.h"

#include "app/bncs/chat/servers.h"
#include "app/bncs/chat/statstring.h"
#include "app/bncs/events/chat_lines.h"
#include "app/bncs/events/names.h"
#include "app/bncs/logon/connection.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::bncs {
namespace {

void Print(Runtime& rt, std::string_view text) {
    AddChat(rt, kYellow, CleanText(rt.core, text));
}

/// For a user in our own channel: we know its name, and his statstring.
void ShowNeighbour(Runtime& rt, std::string_view answer, std::string_view statstring) {
    Print(rt, ReplaceAll(answer, " in a private channel.", fmt::format(" in the channel {}.", rt.bnet.CurrentChannel)));
    if (const std::string product = DescribeStatstring(rt, statstring, true); Contains(product, "("))
        Print(rt, fmt::format("Product: {}.", product));
}

void ShowOwnAnswer(Session& session, std::string_view answer) {
    Runtime& rt = session.rt;
    ShowNeighbour(rt, answer, rt.bnet.OwnStatstring);
    const std::uint32_t reported = rt.lasting.OwnAddress;
    Print(rt, fmt::format("Address: {}:{}", reported != 0 ? IPToString(reported) : session.socket.LocalIP(),
                          session.socket.LocalPort()));
    const std::string server = GetServerIP(session, false);
    Print(rt, "Server: " + server + Parenthesized(GetGatewayName(rt, server, false)));
}

/// An answer begins with "account", "*account" or "character (*account)".
std::string_view AccountOf(std::string_view answer) {
    if (answer.starts_with('*'))
        return LeftOf(answer, " ").substr(1);
    const std::string_view inParentheses = RightOf(answer, " (*");
    return Contains(inParentheses, ") ") ? LeftOf(inParentheses, ") ") : LeftOf(answer, " ");
}

void ShowOtherAnswer(Runtime& rt, std::string_view answer) {
    const std::vector<ChannelRow>& rows = rt.lists.channel;
    const std::string name = LookupName(AccountOf(answer));
    const auto row = std::ranges::find(rows, name, &ChannelRow::name);
    if (row == rows.end())
        return Print(rt, answer);
    ShowNeighbour(rt, answer, row->statstring);
    if (std::ranges::count(rows, name, &ChannelRow::name) > 1)
        AddChat(rt, kRed, "This is a duplicated user.");
}

} // namespace

bool ShowWhoisAnswer(Session& session, const ChatEvent& event) {
    const std::string& text = event.text;
    if (Contains(text, " away (") || Contains(text, " refusing messages ("))
        return false;
    const bool fromStaff = event.flags & (kUserRepresentative | kUserAdministrator);
    if (!fromStaff && text.starts_with("You are ") && Contains(text, ", using "))
        ShowOwnAnswer(session, text);
    else if (Contains(text, " is using ") && Contains(text, " in "))
        ShowOtherAnswer(session.rt, text);
    else
        return false;
    return true;
}

} // namespace qerl::bncs
