/*
 * Holds the whisper lock and finds its user again after a reconnect. The id, name and account are
 * kept in `rt.locks`, while `connection.whisperLockSeen` tells whether the id belongs to the
 * present connection. SetBotNetWhisperLock writes them together, and the id may be used only while
 * the flag is set.
 */
#include "app/botnet/whisper_lock.h"

#include "app/botnet/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::botnet {
namespace {

/// Anybody can take a name, but an account needs its password.
bool HasComeBack(const ChatLocks& locks, const BotNetUser& user) {
    // The account must match to the letter, the name regardless of case.
    return IsAccount(user.account) && user.account == locks.BotNetWhisperLockAccount &&
           EqualsIgnoreCase(user.name, locks.BotNetWhisperLockName);
}

} // namespace

void SetBotNetWhisperLock(Session& session, const BotNetUser& user) {
    ChatLocks& locks = session.rt.locks;
    locks.BotNetWhisperLock = user.id;
    locks.BotNetWhisperLockName = user.name;
    locks.BotNetWhisperLockAccount = user.account;
    // Set for a cleared lock too. FollowWhisperLock then compares ids, and 0 matches no listed
    // user.
    session.connection.whisperLockSeen = true;
}

void ClearBotNetWhisperLock(Session& session) {
    SetBotNetWhisperLock(session, {});
    AddChat(session.rt, kGrey, "BotNet whisper lock disabled.");
}

std::uint32_t WhisperLockId(const Session& session) {
    return session.connection.whisperLockSeen ? session.rt.locks.BotNetWhisperLock : 0;
}

void FollowWhisperLock(Session& session, const BotNetUser& listed) {
    // Once the user has been seen, the id decides, and a new entry refreshes the name and account.
    // Before that, account and name decide, and the new id is stored.
    if (session.connection.whisperLockSeen ? listed.id == WhisperLockId(session)
                                           : HasComeBack(session.rt.locks, listed))
        SetBotNetWhisperLock(session, listed);
}

std::optional<ChatRecipient> FindWhisperLockTarget(Session& session) {
    const ChatLocks& locks = session.rt.locks;
    // Filled even if the user is absent, as the message below needs the name.
    ChatRecipient target{locks.BotNetWhisperLock, locks.BotNetWhisperLockName, locks.BotNetWhisperLockAccount};
    if (WhisperLockId(session) != 0)
        return target;
    AddChat(session.rt, kRed,
            fmt::format("{} is not on the BotNet. Use /setbnwlock to move or lift the whisper lock.",
                        FormatBotNetUserName(target.id, target.name, target.account)));
    return std::nullopt;
}

} // namespace qerl::botnet
