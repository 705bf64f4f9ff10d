/*
 * Prints how far the WebChannel link has come, from the Battle.net logon through the BotNet
 * account and the service to the settings. ShowWebChannelStatus runs the parts in that order, with
 * a marked line for each item that is there or lacking. It only reads the state that the other
 * BotNet code maintains.
 */
#include "app/botnet/names.h"
#include "app/botnet/web_channel.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"

namespace qerl::botnet {
namespace {

constexpr std::string_view kIndent = "    ";

/// The texts are words and values in turn.
void ShowItem(Runtime& rt, ChatColor marker, std::initializer_list<std::string_view> texts) {
    Segments line{{kGrey, kIndent}, {marker, "# "}};
    for (const std::string_view text : texts)
        line.emplace_back(line.size() % 2 == 0 ? kGrey : kNearWhite, CleanText(rt.core, text));
    AddChatSegments(rt, line);
}

// The text is shown without CleanText, so pass fixed words here, not names from a server.
void ShowLack(Runtime& rt, std::string_view text) {
    AddChat(rt, {{kGrey, kIndent}, {kRed, "# "}, {kRed, text}});
}

void ShowBotNetItems(Session& session) {
    Runtime& rt = session.rt;
    // One line stands for all that needs the logon; the account and the service are then not
    // mentioned.
    if (!rt.botnet.BotNetLoggedOn)
        return ShowLack(rt, "Not logged on to BotNet");
    const std::string& account = session.connection.own.account;
    const bool onDatabase = !rt.lasting.BotNetOwnDatabase.empty();
    if (account.empty())
        ShowLack(rt, "Not logged on to BotNet account");
    else
        ShowItem(rt, onDatabase ? kGreen : kRed,
                 {"Logged on to BotNet as ", account, onDatabase ? "" : " (but not on a database)"});
    // An id of 0 means no service and leads to the other branch.
    if (const std::uint32_t service = session.connection.web.WebChannelServiceId)
        ShowItem(rt, kGreen, {"WebChannel service (", GetBotNetUserName(rt, service), ") is online"});
    else
        ShowLack(rt, "WebChannel service is offline");
}

void ShowSettings(Runtime& rt) {
    const ProfileSettings& settings = rt.settings;
    // Shows the setting as stored. SetWebChat tells the service `chaton` only if there is a
    // password too.
    AddChat(rt, kGrey, fmt::format("{}Web chat is {}", kIndent, settings.WebChannelChat ? "enabled" : "disabled"));
    if (settings.WebChannelMaster.empty())
        AddChat(rt, kGrey, fmt::format("{}No WebChannel master set", kIndent));
    else
        AddChat(rt, {{kGrey, fmt::format("{}WebChannel master set to: ", kIndent)},
                     {kNearWhite, settings.WebChannelMaster}});
}

void ShowStreaming(Runtime& rt, const WebChannelLink& web) {
    // Set by the service's "status" whisper, so it can still be false although the link holds.
    if (!web.WebChannelStreaming)
        return AddChat(rt, kRed, "Registration has not yet been confirmed!");
    AddChat(rt, kGreen,
            fmt::format("Battle.net activity is currently being streamed to {} ({}).", web.StreamingTarget,
                        web.StreamingDescription));
}

} // namespace

void ShowWebChannelStatus(Session& session) {
    Runtime& rt = session.rt;
    if (!rt.settings.WebChannel)
        return AddChat(rt, kGrey, "WebChannel is currently disabled.");
    AddChat(rt, kGrey, "WebChannel status:");
    if (rt.bnet.InChat)
        ShowItem(rt, kGreen, {"Logged on to Battle.net as ", rt.bnet.UniqueName, " (", rt.bnet.CurrentChannel, ")"});
    else
        ShowLack(rt, "Not logged on to Battle.net");
    ShowBotNetItems(session);
    ShowSettings(rt);
    // If the link does not hold, the reason has been shown above: no BotNet logon, no account or
    // no service.
    if (IsWebChannelLinked(session))
        ShowStreaming(rt, session.connection.web);
}

} // namespace qerl::botnet
