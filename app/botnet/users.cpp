/*
 * Keeps the table of BotNet users, and the list rows drawn from it, in step with what the server
 * reports. A user entry is parsed, cleaned, stored in the core's table and mirrored in
 * `rt.lists.botnet`; then the announcement, the WebChannel link and the whisper lock follow. A
 * logoff is carried through the same places. Our own entry is also held in `connection.own`, on
 * which the parsing of later entries depends.
 */
#include "app/botnet/users.h"

#include "app/botnet/ids.h"
#include "app/botnet/names.h"
#include "app/botnet/user_notices.h"
#include "app/botnet/web_channel.h"
#include "app/botnet/whisper_lock.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::botnet {
namespace {

constexpr std::uint32_t kAdministrator = 0x01;

// While `own.id` is still 0 any id counts as ours, so the first entry taken settles who we are for
// those that follow.
bool IsOwn(const Connection& connection, std::uint32_t id) {
    return connection.own.id == id || connection.own.id == 0; // the server lists us first
}

// The fields carry no tags, so they must be read in this order and only at the versions that send
// them; one read too many or too few shifts all that come after. At an unknown version only the id
// is taken.
BotNetUser ReadUser(const Session& session, Message& message) {
    const int version = session.BotNetProtocolVersion;
    BotNetUser user{.id = message.ReadDWORD()};
    if (!IsKnownVersion(version))
        return user;
    if (version == kVersionRights) {
        user.access = message.ReadDWORD();
        user.admin = message.ReadDWORD();
        // Our own entry may be the very one that grants the right, before `own` is updated. With a
        // stored 0 and an own entry of 1, 0 | 1 has the bit and the extra field is skipped; a 1 on
        // somebody else's entry skips nothing.
        const std::uint32_t newRights = IsOwn(session.connection, user.id) ? user.admin : 0;
        if ((session.connection.own.admin | newRights) & kAdministrator)
            message.Skip(sizeof(std::uint32_t)); // a field that only administrators are sent
    }
    user.name = message.ReadString();
    user.channel = message.ReadString();
    user.server = message.ReadDWORD();
    if (version >= kVersionAccounts)
        user.account = message.ReadString();
    if (version >= kVersionDatabases)
        user.database = message.ReadString();
    return user;
}

void RefreshList(Runtime& rt) {
    rt.display.BotNetList().Refresh();
    rt.display.UpdateListCaption();
}

BotNetUserChange StoreUser(Runtime& rt, const BotNetUser& user) {
    BotNetUserChange stored = SetBotNetUser(rt.core, user);
    if (stored.change == ListChange::Full)
        return stored;
    auto& rows = rt.lists.botnet;
    // An added user gets a new row at the end, a known one is looked up by id. That search can
    // come back empty, hence the test before the row is written.
    const auto row = stored.change == ListChange::Added
                         ? rows.insert(rows.end(), {.id = rt.lists.NextRowId(), .userId = user.id})
                         : std::ranges::find(rows, user.id, &BotNetRow::userId);
    if (row != rows.end()) {
        row->text = FormatBotNetUserName(user.id, user.name, user.account);
        row->database = user.database;
    }
    RefreshList(rt);
    return stored;
}

void NoteOwnDatabase(Session& session) {
    session.rt.lasting.BotNetOwnDatabase = session.connection.own.database;
    UpdateAtBase(session.rt);
}

void TakeOwnEntry(Session& session, const BotNetUser& user) {
    // Holds only if the new entry has the bit and the old one lacks it, so a repeated entry is not
    // announced again. `own` must be overwritten after this test.
    if (user.admin & ~session.connection.own.admin & kAdministrator)
        AddChat(session.rt, kGreen, "BotNet administrator logon successful!");
    session.connection.own = user;
    NoteOwnDatabase(session);
}

void TakeUser(Session& session, BotNetUser user) {
    Runtime& rt = session.rt;
    // Decided before the cleaning, which could make another account look like the service's.
    const bool isService = !user.account.empty() && EqualsIgnoreCase(user.account, rt.settings.WebChannelTarget);
    for (std::string* text : {&user.name, &user.channel, &user.account, &user.database})
        *text = CleanText(rt.core, Mid(*text, 0, core::kLongestField));
    // Comes before the storing, because OpenWebChannelIfDue below looks at our account in `own`.
    // It also happens when the table turns out to be full.
    if (IsOwn(session.connection, user.id))
        TakeOwnEntry(session, user);

    const BotNetUserChange stored = StoreUser(rt, user);
    if (stored.change == ListChange::Full)
        return;
    if (stored.change == ListChange::Added)
        AnnounceArrival(session, user);
    else
        AnnounceChange(session, user, stored);
    // Must precede OpenWebChannelIfDue, which does nothing until this id is set.
    if (isService)
        session.connection.web.WebChannelServiceId = user.id;
    OpenWebChannelIfDue(session);
    FollowWhisperLock(session, user);
}

} // namespace

// The database is noted even while our id is 0, but the table and the list wait for a real id.
ListChange StoreOwnEntry(Session& session) {
    NoteOwnDatabase(session);
    const BotNetUser& own = session.connection.own;
    return own.id == 0 ? ListChange::Unchanged : StoreUser(session.rt, own).change;
}

void ClearUsers(Runtime& rt) {
    ClearBotNetUsers(rt.core);
    rt.lists.botnet.clear();
    RefreshList(rt);
}

void HandleUserInfo(Session& session, Message& message) {
    // An empty message marks the end of the server's list. A service found in the middle of the
    // list is reported here and not on its arrival.
    if (message.AtEnd()) {
        session.connection.BotNetUserListComplete = true;
        return ReportWebChannelOnline(session);
    }
    BotNetUser user = ReadUser(session, message);
    message.badData = user.id == 0;
    if (!message.badData)
        TakeUser(session, std::move(user));
}

void HandleUserLogoff(Session& session, Message& message) {
    Runtime& rt = session.rt;
    const std::uint32_t id = message.ReadDWORD();
    // Older versions send no reason, so no byte may be read for them.
    const int reason = session.BotNetProtocolVersion >= kVersionRights ? message.ReadByte() : kReasonLeft;
    const auto user = RemoveBotNetUser(rt.core, id);
    if (!user)
        return AddChat(rt, kRed, fmt::format("%{} left the BotNet (not found).", id));
    // The removed entry is handed back by the table, so the user can still be named here.
    AnnounceDeparture(rt, *user, reason);
    std::erase_if(rt.lists.botnet, [id](const BotNetRow& row) { return row.userId == id; });
    RefreshList(rt);
    if (IsWebChannelService(session, id))
        NoteServiceGone(session);
    if (id == WhisperLockId(session))
        ClearBotNetWhisperLock(session);
}

} // namespace qerl::botnet
