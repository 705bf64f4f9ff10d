/*
 * Turns a user's record into the tooltip and the whois line. Both find the user through
 * `FindBotNetUser`, which itself says in chat when there is nobody, and both leave out the
 * database and the flags when the record has none.
 */
#include "app/botnet/descriptions.h"

#include "app/botnet/names.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

namespace qerl::botnet {
namespace {

constexpr std::uint32_t kReadAccess = 0x01;
constexpr std::uint32_t kWriteAccess = 0x02;
constexpr std::uint32_t kRestrictedAccess = 0x04;

std::string DescribeServer(Session& session, const BotNetUser& user) {
    const std::string address = IPToString(user.server);
    const std::string gateway = session.ports.GetGatewayName(address, false);
    return gateway.empty() ? address : fmt::format("{} ({})", address, gateway);
}

} // namespace

std::string GetBotNetAccessText(std::uint32_t access) {
    // The bits can be combined and the strongest right is named: 0x03 gives "write", 0x05 gives
    // "read". A value with none of the three bits, such as 8, gives "unrecognized 8".
    if (access & kWriteAccess)
        return "write";
    if (access & kReadAccess)
        return "read";
    return access & kRestrictedAccess ? "restricted" : fmt::format("unrecognized {}", access);
}

std::string DescribeDatabase(const BotNetUser& user) {
    // Read as signed, so that 0 and values with the top bit set both leave the access out:
    // 0xFFFFFFFF becomes -1, and the name stands alone.
    if (static_cast<std::int32_t>(user.access) < 1)
        return user.database;
    return fmt::format("{} (with {} access)", user.database, GetBotNetAccessText(user.access));
}

std::string GetBotNetUserToolTip(Session& session, std::string_view handle) {
    const auto user = FindBotNetUser(session, handle);
    if (!user)
        return "No info";
    std::string text = FullNameOf(*user);
    // The line break comes first, so the text ends without one.
    const auto add = [&](std::string_view label, std::string_view value) {
        text += fmt::format("\r\n     {}: {}.", label, value);
    };
    if (!user->database.empty())
        add("Database", DescribeDatabase(*user));
    if (user->admin != 0)
        add("Flags", FlagsToLetters(user->admin, false));
    add("Channel", user->channel);
    add("Server", DescribeServer(session, *user));
    return text;
}

void ShowBotNetWhois(Session& session, std::string_view handle) {
    const auto user = FindBotNetUser(session, handle);
    if (!user)
        return;
    const std::string flags = user->admin == 0 ? "" : fmt::format(" (flags {})", FlagsToLetters(user->admin, false));
    const std::string database =
        user->database.empty() ? "" : fmt::format(" using database {},", DescribeDatabase(*user));
    AddChat(session.rt, kYellow,
            fmt::format("{}{} is{} logged on server {} and is in channel {}.", FullNameOf(*user), flags, database,
                        DescribeServer(session, *user), user->channel));
}

} // namespace qerl::botnet
