#include "app/bncs/chat/clan.h"
#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/requests.h"
#include "app/bncs/replies/common.h"
#include "app/foundation/date_format.h"
#include "app/foundation/durations.h"
#include "app/foundation/text.h"
#include "app/state/user_data_keys.h"

#include <limits>
#include <optional>

namespace qerl::bncs {
namespace {

constexpr std::string_view kLastLogoffKey = SystemKeys[3];
constexpr std::string_view kTimeLoggedKey = SystemKeys[4];
constexpr std::string_view kUnshownRequest = "target";

// The server drops an idle account after some days, and after fewer when it has less than two hours logged.
constexpr std::uint32_t kEstablishedSeconds = 7200;
constexpr std::uint32_t kNewAccountDays = 2;
constexpr std::uint32_t kEstablishedAccountDays = 93;

std::uint32_t ToDWORD(std::int64_t number) {
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
        throw MessageError("a number is out of range");
    return static_cast<std::uint32_t>(number);
}

/// A time is written as two numbers, its high half first.
std::optional<std::uint64_t> ParseFileTime(std::string_view value) {
    const auto high = ParseInteger(LeftOf(value, " "));
    const auto low = ParseInteger(LeftOf(RightOf(value, " "), " "));
    if (!high || !low)
        return {};
    return std::uint64_t{ToDWORD(*high)} << 32 | ToDWORD(*low);
}

std::optional<std::uint32_t> ParseNumber(std::string_view value) {
    const auto number = ParseInteger(value);
    if (!number || Contains(value, " "))
        return {};
    return ToDWORD(*number);
}

std::string DescribeValue(const Runtime& rt, std::string_view key, std::string_view value) {
    if (const auto time = ParseFileTime(value))
        return FileTimeToText(rt, *time, {.showRaw = true});
    if (const auto number = ParseNumber(value))
        return fmt::format("{} [0x{:08x}]", key == kTimeLoggedKey ? FormatDuration(*number, true) : value, *number);
    return fmt::format(R"("{}")", value);
}

std::string DescribeExpiry(const Runtime& rt, std::string_view lastLogoff, std::uint32_t secondsLogged) {
    const auto since = ParseFileTime(lastLogoff);
    if (!since)
        throw MessageError("the last logoff is not a time");
    const Ticks logged =
        MillisecondsSince(rt, rt.links[ConnectionKind::BattleNet].OnlineSince) + Ticks{secondsLogged} * 1000;
    if (!LessThanTwoHours(rt.core, logged))
        return FileTimeToText(rt, *since, {.daysToAdd = kEstablishedAccountDays, .showRaw = true});
    return fmt::format("{} (only {} logged)", FileTimeToText(rt, *since, {.daysToAdd = kNewAccountDays}),
                       FormatDurationMs(rt.core, logged));
}

void OpenRecord(Session& session, const PendingRequest& request) {
    Report(session, kGrey, "<record>");
    Report(session, kGrey, "    Recorddata for: {}", request.name);
}

void CloseRecord(Session& session) {
    Report(session, kGrey, "</record>");
}

void ShowRecord(Session& session, const PendingRequest& request, PacketReader& values,
                std::span<const std::string_view> keys) {
    OpenRecord(session, request);
    std::string_view lastLogoff;
    for (const std::string_view key : keys) {
        const std::string_view value = values.ReadString();
        if (value.empty())
            continue;
        Report(session, kGrey, "    {} = {}", ReplaceAll(key, "?", request.kind),
               DescribeValue(session.rt, key, value));
        if (key == kLastLogoffKey)
            lastLogoff = value;
        if (const auto seconds = ParseNumber(value); seconds && key == kTimeLoggedKey)
            Report(session, kGrey, "    Account Expires: {}", DescribeExpiry(session.rt, lastLogoff, *seconds));
    }
    CloseRecord(session);
}

void ShowOneKey(Session& session, const PendingRequest& request, std::string_view value) {
    if (request.kind == kUnshownRequest)
        return;
    OpenRecord(session, request);
    if (!value.empty())
        Report(session, kGrey, "    {} = {}", request.key, value);
    CloseRecord(session);
}

void OpenProfile(Session& session, const PendingRequest& request, PacketReader& values) {
    UserProfile profile{request.name, {}};
    for (std::string& field : profile.fields)
        field = UncensorText(values.ReadString());
    session.ports.ShowProfile(profile);
}

void CheckAccountTime(Session& session, PacketReader& values) {
    values.ReadString(); // when the account was created
    const std::string_view lastLogoff = values.ReadString();
    const auto secondsLogged = ParseInteger(values.ReadString());
    if (!Contains(lastLogoff, " "))
        ++session.connection.logon.UnofficialServerScore;
    else if (!secondsLogged)
        throw MessageError("the time logged is not a number");
    else if (*secondsLogged < kEstablishedSeconds)
        Report(session, kRed, "This account will expire in 48 hours if more time is not logged!");
    SendAwayMessage(session);
}

/// The reply does not repeat its keys; only their number tells what was asked. False for an unknown number.
bool ShowUserData(Session& session, const PendingRequest& request, std::uint32_t keyCount, PacketReader values) {
    switch (keyCount) {
    case 1:
        ShowOneKey(session, request, values.ReadString());
        break;
    case AccountTimeKeys.size():
        CheckAccountTime(session, values);
        break;
    case ProfileKeys.size():
        OpenProfile(session, request, values);
        break;
    case SystemKeys.size():
        ShowRecord(session, request, values, SystemKeys);
        break;
    case RecordKeys.size():
        ShowRecord(session, request, values, RecordKeys);
        break;
    case LadderKeys.size():
        ShowRecord(session, request, values, LadderKeys);
        break;
    default:
        return false;
    }
    return true;
}

/// Returns the user's clan tag, or 0.
std::uint32_t ShowProfileAnswer(Session& session, const PendingRequest& request, PacketReader reply) {
    if (reply.ReadByte() != 0) {
        Report(session, kRed, "Account {} does not exist.", request.name);
        return 0;
    }
    reply.ReadString(); // the description
    reply.ReadString(); // the location
    const std::uint32_t clanTag = reply.ReadDWORD();
    if (clanTag == 0)
        Report(session, kRed, "{} is not in a clan.", request.name);
    return clanTag;
}

} // namespace

// Servers leave out what they have no value for, so these two replies read missing fields as 0 or empty.

void OnUserData(Session& session, Message& message) {
    message.ReadMissingAsEmpty();
    const std::uint32_t accountCount = message.ReadDWORD();
    const std::uint32_t keyCount = message.ReadDWORD();
    const std::uint32_t cookie = message.ReadDWORD();
    std::optional<PendingRequest> unshown; // the oldest answered request, when no table has that many keys
    for (const PendingRequest& request : TakeRequests(session, cookie))
        if (!ShowUserData(session, request, keyCount, message))
            unshown = request;
    if (!unshown)
        return;
    message.badData = true;
    Report(session, kRed, "This shouldn't happen: {} {} {}{}{}", unshown->kind, unshown->name, cookie,
           unshown->key.empty() ? "" : " " + unshown->key,
           accountCount == 0 && keyCount == 0 ? fmt::format(" ({})", cookie) : "");
}

void OnProfile(Session& session, Message& message) {
    message.ReadMissingAsEmpty();
    const std::vector<PendingRequest> requests = TakeRequests(session, message.ReadDWORD());
    std::uint32_t clanTag = 0;
    for (const PendingRequest& request : requests)
        clanTag = ShowProfileAnswer(session, request, message);
    if (IsClanTag(clanTag) && !requests.back().name.empty())
        RequestProfile(session, requests.back().name, clanTag);
}

} // namespace qerl::bncs
