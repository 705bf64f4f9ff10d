/*
 * Shows in chat what the server reports and keeps none of it. The handlers read the fields in the
 * order in which they arrive, so the reads cannot be swapped. The administration and chat control
 * replies mark a command they do not know as bad data; version and violation numbers are printed
 * even when they are unfamiliar.
 */
#include "app/botnet/notices.h"

#include "app/botnet/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

namespace qerl::botnet {
namespace {

// The values run from 0 for `kKick` to 4 for `kUnban`. `kLastKnownCommand` is just the limit for
// `HandleAdministrationReply`, which lets 5 to 8 pass without a word and rejects 9.
enum AdministrationCommand : std::uint32_t { kKick, kBan, kLocate, kListBans, kUnban, kLastKnownCommand = 8 };

std::string GetChatDropText(int value) {
    constexpr std::string_view kTexts[] = {"allowing all chat to be received",
                                           "refusing chat from users who are not on an account", "refusing all chat"};
    return std::string(GetArrayItem(value, std::to_string(value), kTexts));
}

void ShowLocation(Runtime& rt, Message& message) {
    const std::uint32_t id = message.ReadDWORD();
    if (id == 0)
        return;
    // Read in statements of their own, since C++ does not fix the order in which a call's
    // arguments are evaluated.
    const std::string address = IPToString(message.ReadDWORD());
    const std::string database = CleanText(rt.core, message.ReadString());
    AddChat(rt, kYellow,
            fmt::format("{} is connected from {}{}{}.", GetBotNetUserName(rt, id), address,
                        ChooseValue(!database.empty(), " on database "), database));
}

void ShowBans(Runtime& rt, Message& message) {
    std::vector<std::string> addresses;
    // Ends at a zero address or when fewer than four bytes are left: of 10 bytes, two addresses
    // are read and two bytes ignored.
    while (message.Remaining() >= sizeof(std::uint32_t)) {
        const std::uint32_t address = message.ReadDWORD();
        if (address == 0)
            break;
        addresses.push_back(IPToString(address));
    }
    AddChat(rt, kGrey, addresses.empty() ? "No BotNet bans on record." : "BotNet bans: " + Join(addresses, ", "));
}

} // namespace

void ReportProtocol(Runtime& rt, std::string_view name) {
    AddChat(rt, kGrey, fmt::format("BotNet communication protocol set to {}.", name));
}

void HandleCycle(Session& session, Message& message) {
    AddChat(session.rt, kGrey,
            fmt::format("BotNet indicated cycle for channel: {}.", CleanText(session.rt.core, message.ReadString())));
}

void HandleViolation(Session& session, Message& message) {
    const int code = message.ReadSignedDWORD();
    const int id = message.ReadByte();
    const int length = message.ReadWORD();
    const int position = message.ReadWORD();
    // The numbers in the format pick the arguments, so a value can appear twice: id 11 prints as
    // "ID = 11 (BNC_0B)".
    AddChat(session.rt, kRed,
            fmt::format("Protocol violation:\r\nError code = {0}\r\nID = {1} (BNC_{1:02X})\r\n"
                        "Length = {2} (0x{2:04X})\r\nException at {3} (0x{3:04X})",
                        code, id, length, position));
}

void HandleServerVersion(Session& session, Message& message) {
    constexpr std::string_view kNames[] = {"Server_Version_Enhanced", "Zv_Version_1"};
    const int version = message.ReadSignedDWORD();
    // On a silent link the connect status goes out first, so that the protocol line follows it.
    if (session.rt.links[ConnectionKind::BotNet].silent)
        FlushConnectStatus(session.rt, ConnectionKind::BotNet);
    ReportProtocol(session.rt, GetArrayItem(version, std::to_string(version), kNames));
}

void HandleChatControl(Session& session, Message& message) {
    if (message.ReadByte() != 0) {
        message.badData = true;
        return;
    }
    Runtime& rt = session.rt;
    PacketReader settings(message.ReadData(4));
    AddChat(rt, kGrey, "Chat control options acknowledged by BotNet server:");
    // Each turn reads the next of the four bytes, so the names must keep the order of the message;
    // the fourth byte is read after the loop.
    for (const std::string_view kind : {"broadcast", "database", "whisper"})
        AddChat(rt, kGrey, fmt::format("Setting for {}: {}.", kind, GetChatDropText(settings.ReadByte())));
    AddChat(rt, kGrey, fmt::format("{} whispers from other databases.", settings.ReadByte() ? "Refusing" : "Allowing"));
}

void HandleAdministrationReply(Session& session, Message& message) {
    Runtime& rt = session.rt;
    switch (const std::uint32_t command = message.ReadDWORD()) {
    case kKick:
    case kBan:
        // Only a failure is shown for these two; a result other than 0 passes in silence, while an
        // unban reports both outcomes.
        if (message.ReadDWORD() == 0)
            AddChat(rt, kRed, command == kKick ? "Failed to kick." : "Failed to ban.");
        break;
    case kLocate:
        return ShowLocation(rt, message);
    case kListBans:
        return ShowBans(rt, message);
    case kUnban:
        if (message.ReadDWORD() == 0)
            return AddChat(rt, kRed, "Failed to unban address.");
        return AddChat(rt, kGreen, "Address unbanned from the BotNet!");
    default:
        message.badData = command > kLastKnownCommand;
    }
}

} // namespace qerl::botnet
