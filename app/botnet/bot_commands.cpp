/*
 * Sends commands to other BotNet bots and displays those that come in. SendBotNetCommand checks
 * the command, shows it in the chat window and then writes it in the form that its audience needs.
 * HandleCommand reads an incoming one by the protocol version in force and turns it into a single
 * chat line.
 */
#include "app/botnet/bot_commands.h"

#include "app/botnet/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/core_helpers.h"

namespace qerl::botnet {
namespace {

std::string DescribeSending(CommandAudience audience, const ChatRecipient& recipient) {
    if (audience == CommandAudience::OneBot)
        return "sent to " + FormatBotNetUserName(recipient.id, recipient.name, recipient.account);
    return audience == CommandAudience::Database ? "sent to all bots on database" : "broadcasted to all bots";
}

std::string DescribeTarget(int code) {
    // Zero also stands for a message without a target field, so nothing is said about it. A code
    // without a description shows as its number: 7 gives " targeted at 7".
    if (code == 0)
        return {};
    return fmt::format(" targeted at {}",
                       SelectValue(code, std::to_string(code), {{1, "everyone on this database"}, {2, "you"}}));
}

} // namespace

void SendBotNetCommand(Session& session, CommandAudience audience, std::string_view source, std::string_view command,
                       const ChatRecipient& recipient) {
    Runtime& rt = session.rt;
    if (!rt.botnet.BotNetLoggedOn)
        return;
    // The audience's value is itself the packet id.
    const auto id = static_cast<std::uint8_t>(audience);
    const bool toOne = audience == CommandAudience::OneBot;
    // Recipient id 0 means that nobody was chosen, which matters only for a command to one bot.
    if (command.empty() || (toOne && recipient.id == 0))
        return AddChat(rt, kRefusalColor, fmt::format("Did not send command ({}:{}:{})", id, command, recipient.id));
    AddChat(rt, kGrey, fmt::format("BotNet command {}: {}", DescribeSending(audience, recipient), command));
    // Only the form for one bot has this field, and it must stand in front of the two strings.
    if (toOne)
        rt.packet.InsertDWORD(recipient.id);
    rt.packet.InsertString(source).InsertString(command).SendBotNetPacket(session.socket, id);
}

void HandleCommand(Session& session, Message& message) {
    Runtime& rt = session.rt;
    // Without a known version the layout of the message is unknown, so nothing is read.
    message.badData = !IsKnownVersion(session.BotNetProtocolVersion);
    if (message.badData)
        return;
    const bool addressed = session.BotNetProtocolVersion == kVersionRights;
    const std::uint32_t sender = addressed ? message.ReadDWORD() : 0;
    const int target = addressed ? message.ReadSignedDWORD() : 0;
    // The origin is the first of two strings; reading it in its own statement keeps it ahead of
    // the command.
    const std::string origin = DescribeOrigin(rt, "from", sender, "forwarded by", message.ReadString());
    AddChat(rt, kGrey,
            fmt::format("Received BotNet command{}{}: {}", origin, DescribeTarget(target),
                        CleanText(rt.core, message.ReadString())));
}

} // namespace qerl::botnet
