/*
 * Finds users by handle and makes the names and name colours under which they are shown. `LookUp`
 * chooses between the core's searches by id, bot name and account, and `FindBotNetUser` adds the
 * message for a failed search. `GetBotNetUserName` and `BotNetOwnName` both go through
 * `FormatBotNetUserName`, and the colours are taken from the same name without its id.
 */
#include "app/botnet/names.h"

#include "app/botnet/whisper_lock.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"

#include <utility>

namespace qerl::botnet {
namespace {

constexpr std::string_view kNoAccount = "No Account";

std::uint32_t IdOfHandle(const Session& session, std::string_view handle) {
    if (EqualsIgnoreCase(handle, "%r"))
        return session.connection.LastBotNetSender;
    if (EqualsIgnoreCase(handle, "%rw"))
        return session.connection.LastBotNetWhisperTarget;
    if (EqualsIgnoreCase(handle, "%wl"))
        return WhisperLockId(session);
    // The number after the percent sign: "*bot%12" gives 12. A negative number or one beyond 32
    // bits becomes 0 instead of wrapping round to the id of somebody else.
    const std::int64_t id = NumericValue(RightOf(handle, "%"));
    return std::in_range<std::uint32_t>(id) ? static_cast<std::uint32_t>(id) : 0;
}

std::optional<BotNetUser> LookUp(const Session& session, std::string_view handle) {
    const CoreLibrary& core = session.rt.core;
    if (handle.empty()) // it would match everybody who has no account
        return std::nullopt;
    // The id decides when there is one: in "*bot%12" the name is not compared. An account may
    // itself contain a percent sign, so "a%b" without a star is still looked up as an account.
    if (handle.starts_with('%') || (handle.starts_with('*') && Contains(handle, "%")))
        return GetBotNetUserById(core, IdOfHandle(session, handle));
    return handle.starts_with('*') ? GetBotNetUserByName(core, handle.substr(1)) : GetBotNetUserByAccount(core, handle);
}

/// Leaves out the id, so that a bot keeps its colour from one visit to the next.
std::string NameToHash(const Runtime& rt, std::uint32_t id) {
    if (!rt.settings.ColorfulNames && !rt.settings.ColorfulChatText)
        return {};
    const std::string name = GetBotNetUserName(rt, id);
    return name.starts_with('*') && Contains(name, "%") ? std::string(Mid(LeftOf(name, "%"), 1)) : name;
}

} // namespace

bool IsAccount(std::string_view account) {
    return !account.empty() && account != kNoAccount;
}

std::string FormatBotNetUserName(std::uint32_t id, std::string_view botName, std::string_view account) {
    // The order decides: id 0 wins over all else, and a missing bot name gives "%12" even when an
    // account was passed.
    if (id == 0)
        return "No name";
    if (botName.empty())
        return fmt::format("%{}", id);
    return IsAccount(account) ? std::string(account) : fmt::format("*{}%{}", botName, id);
}

std::string GetBotNetUserName(const Runtime& rt, std::uint32_t id) {
    // An id that is not found gives an empty record, whose missing name makes the result "%12".
    const BotNetUser user = GetBotNetUserById(rt.core, id).value_or(BotNetUser{});
    return FormatBotNetUserName(id, user.name, user.account);
}

std::string BotNetOwnName(const Session& session) {
    const BotNetUser& own = session.connection.own;
    return FormatBotNetUserName(own.id, own.name, own.account);
}

std::string FullNameOf(const BotNetUser& user) {
    const std::string bot = fmt::format("*{}%{}", user.name, user.id);
    return user.account.empty() ? bot : fmt::format("{} ({})", user.account, bot);
}

std::string DescribeOrigin(const Runtime& rt, std::string_view idWord, std::uint32_t id, std::string_view textWord,
                           std::string_view text) {
    std::string user = id == 0 ? "" : fmt::format(" {} {}", idWord, GetBotNetUserName(rt, id));
    if (text.empty())
        return user;
    const std::string remark = fmt::format("{} {}", textWord, CleanText(rt.core, text));
    // Without an id the remark needs no brackets: " for Bob". The leading space lets callers put
    // the result right behind a word.
    return id == 0 ? " " + remark : fmt::format("{} ({})", user, remark);
}

std::optional<BotNetUser> FindBotNetUser(Session& session, std::string_view handle) {
    std::optional<BotNetUser> user = LookUp(session, handle);
    if (!user)
        AddChat(session.rt, kRed, fmt::format("{} is not on the BotNet.", handle));
    return user;
}

ChatColor GetBotNetNameColor(const Session& session, std::uint32_t id) {
    return GetPlainNameColor(session.rt, NameToHash(session.rt, id), id == session.connection.own.id);
}

ChatColor ChooseBotNetNameColor(const Session& session, std::uint32_t id, ChatColor color) {
    return ChooseNameColor(session.rt, NameToHash(session.rt, id), color);
}

} // namespace qerl::botnet
