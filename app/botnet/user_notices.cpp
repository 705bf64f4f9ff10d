/*
 * Announces in chat how BotNet users come, change and go. All three functions first test the
 * user's database against the mask in the settings, so a user who does not match stays out of
 * chat. A change is found by comparing the record with `BotNetUserChange`, which must hold the
 * values from before the update; `DescribeMove` turns the difference in server and channel into
 * words.
 */
#include "app/botnet/user_notices.h"

#include "app/botnet/names.h"
#include "app/botnet/users.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/core_database.h"
#include "app/foundation/text.h"

namespace qerl::botnet {
namespace {

constexpr std::uint32_t kNoServer = 0xFFFFFFFF;

bool IsWatched(const Runtime& rt, const BotNetUser& user) {
    return MatchCommaPatterns(rt.core, user.database, rt.settings.BotNetDatabaseMask);
}

bool IsOffline(const BotNetUser& user) {
    return EqualsIgnoreCase(user.channel, kNotLoggedOn);
}

// `beforeAddress` stands only before a bare address; a gateway name replaces both.
std::string PlaceOf(Session& session, std::uint32_t server, bool withSuffix, std::string_view beforeAddress = {}) {
    const std::string address = IPToString(server);
    const std::string gateway = session.ports.GetGatewayName(address, withSuffix);
    return gateway.empty() ? std::string(beforeAddress) + address : gateway;
}

/// Empty when the user is where it was.
std::string DescribeMove(Session& session, const BotNetUser& user, const BotNetUserChange& before) {
    const bool sameServer = user.server == before.oldServer;
    // A change of channel alone, or one that leaves no server. For a user who went offline the old
    // server is named, since the current one may be `kNoServer`.
    if (user.channel != before.oldChannel && (sameServer || user.server == kNoServer))
        return IsOffline(user) ? "disconnected from " + PlaceOf(session, before.oldServer, true)
                               : fmt::format("joined {} on {}", user.channel, PlaceOf(session, user.server, true));
    // The channel is unchanged too, or the case above would have returned.
    if (sameServer)
        return {};
    if (IsOffline(user))
        return "is now using " + IPToString(user.server);
    return fmt::format("connected to {} and is in channel {}", PlaceOf(session, user.server, true), user.channel);
}

} // namespace

void AnnounceArrival(Session& session, const BotNetUser& user) {
    if (!IsWatched(session.rt, user))
        return;
    // Before the list is complete a user is only being listed, so the line says "is on" and not
    // "joined".
    const bool joined = session.connection.BotNetUserListComplete;
    std::string line = FullNameOf(user) + (joined ? " joined the BotNet" : " is on the BotNet");
    if (!user.database.empty())
        line += fmt::format(" ({})", user.database);
    if (!IsOffline(user) && user.server != kNoServer)
        line += fmt::format(" {} channel {} on {}", joined ? "from" : "in", user.channel,
                            PlaceOf(session, user.server, false, "server "));
    AddChat(session.rt, kGreen, line + ".");
}

void AnnounceChange(Session& session, const BotNetUser& user, const BotNetUserChange& before) {
    Runtime& rt = session.rt;
    if (!IsWatched(rt, user))
        return;
    // Both names are made with the same id, so a user without an account reads "*bot%12 is now
    // known as Anna." after logging on to one.
    if (user.account != before.oldAccount)
        AddChat(rt, kYellow,
                fmt::format("{} is now known as {}.", FormatBotNetUserName(user.id, before.oldName, before.oldAccount),
                            FormatBotNetUserName(user.id, user.name, user.account)));
    // A new account name is announced whatever this setting says; moves depend on it.
    if (!rt.settings.BotNetExtendedNotifications)
        return;
    if (const std::string move = DescribeMove(session, user, before); !move.empty())
        AddChat(rt, kGrey, fmt::format("{} {}.", FullNameOf(user), move));
}

void AnnounceDeparture(Runtime& rt, const BotNetUser& user, int reason) {
    if (!IsWatched(rt, user))
        return;
    // Needs a variable of its own: `words` may be a view of it and is used in a later statement.
    const std::string unknown = fmt::format("left the BotNet (unrecognized reason {})", reason);
    const std::string_view words = SelectValue(reason, unknown,
                                               {{2, "was disconnected from the BotNet"},
                                                {3, "was kicked off the BotNet by an administrator"},
                                                {4, "was kicked off the BotNet for sending incognizable data"},
                                                {5, "was kicked off the BotNet for protocol violation"},
                                                {6, "was dropped by the BotNet"},
                                                {kReasonLeft, "left the BotNet"}});
    AddChat(rt, kGreen, fmt::format("{} {}.", FullNameOf(user), words));
}

} // namespace qerl::botnet
