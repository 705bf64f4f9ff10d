/*
 * Applies the server's database messages to the local database and reports the changes in chat.
 * `HandleDatabase` reads the command, `ReadChange` the fields that the protocol version carries,
 * and `SetEntry` or `RemoveEntry` changes the store. The session's complete flag and count tie the
 * messages together: a transfer begins by clearing the store and both values, entries then raise
 * the count in silence, and the end sets the flag, after which new entries are announced.
 */
#include "app/botnet/database.h"

#include "app/botnet/ids.h"
#include "app/botnet/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/core_database.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

namespace qerl::botnet {
namespace {

enum BotNetDatabaseCommand : std::uint32_t { kTransferControl = 1, kSetEntry, kRemoveEntry };
enum TransferControl : std::uint32_t { kCompleteTransfer, kIncrementalTransfer, kEndOfTransfer };

// Owns no text: the views must be used while what they point into is alive.
struct Change {
    std::uint32_t changedBy = 0;
    std::string_view name;
    std::string_view letters;
    std::string_view forText;
};

Change ReadChange(int version, BotNetDatabaseCommand command, Message& message) {
    Change change;
    // Only version 4 puts the sender's id before the name. The four bytes after it are unused here
    // but must be passed over, or the name would be read from the wrong place.
    if (version == kVersionRights) {
        change.changedBy = message.ReadDWORD();
        message.Skip(sizeof(std::uint32_t));
    }
    change.name = message.ReadString();
    if (command == kSetEntry)
        change.letters = message.ReadString();
    // A removal has this text in each known version, a set entry only in version 4, so a version 3
    // set leaves it empty.
    if (command == kRemoveEntry || version == kVersionRights)
        change.forText = message.ReadString();
    return change;
}

void Announce(Runtime& rt, std::string_view verb, const Change& change, std::string_view letters) {
    AddChat(rt, kYellow,
            fmt::format("Database entry {}{}: {}: {}.", verb,
                        DescribeOrigin(rt, "by", change.changedBy, "for", change.forText),
                        CleanText(rt.core, change.name), letters));
}

void AddEntry(Session& session, const Change& change, FlagLetters flags) {
    Runtime& rt = session.rt;
    if (!AddDatabaseEntry(rt.core, change.name, flags))
        return AddChat(rt, kRed,
                       fmt::format("Could not add entry {} (no room in database).", CleanText(rt.core, change.name)));
    ++session.BotNetDatabaseCount;
    if (session.BotNetDatabaseComplete)
        Announce(rt, "created", change, CleanText(rt.core, change.letters));
}

void SetEntry(Session& session, const Change& change) {
    Runtime& rt = session.rt;
    const FlagLetters flags = LettersToFlags(change.letters) | kEntryExists;
    // While a transfer runs there is no lookup and the entry is added at once. Later, 0 means that
    // the name is not stored yet, so the change counts as a creation.
    if (!session.BotNetDatabaseComplete || GetDatabaseFlags(rt.core, change.name) == 0)
        return AddEntry(session, change, flags);
    const FlagLetters old = SetDatabaseFlags(rt.core, change.name, flags);
    Announce(rt, "modified", change,
             fmt::format("{} => {}{}", EntryLetters(old), CleanText(rt.core, change.letters),
                         ChooseValue(flags == old, " (not changed)")));
}

void RemoveEntry(Session& session, const Change& change) {
    Runtime& rt = session.rt;
    const FlagLetters old = RemoveDatabaseEntry(rt.core, change.name);
    // An entry without letters still gives a nonzero value here, so 0 means that nothing was
    // removed and the count must stay.
    if (old == 0)
        return AddChat(
            rt, kRed,
            fmt::format("Could not remove entry {} (does not exist in database).", CleanText(rt.core, change.name)));
    --session.BotNetDatabaseCount;
    Announce(rt, "removed", change, EntryLetters(old));
}

void ControlTransfer(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kCompleteTransfer:
        return BeginDatabaseTransfer(session);
    case kIncrementalTransfer:
        return AddChat(session.rt, kRed, "BotNet indicated that an incremental database transfer is starting!");
    case kEndOfTransfer:
        return EndDatabaseTransfer(session);
    default:
        message.badData = true;
    }
}

} // namespace

std::string EntryLetters(FlagLetters stored) {
    return FlagsToLetters(stored & ~kEntryExists, true);
}

void BeginDatabaseTransfer(Session& session) {
    ClearDatabase(session.rt.core);
    session.BotNetDatabaseCount = 0;
    session.BotNetDatabaseComplete = false;
}

void EndDatabaseTransfer(Session& session) {
    session.BotNetDatabaseComplete = true;
    if (session.BotNetDatabaseCount != 0)
        AddChat(session.rt, kGrey, "Database downloaded.");
}

void HandleDatabase(Session& session, Message& message) {
    const int version = session.BotNetProtocolVersion;
    const std::uint32_t command = message.ReadDWORD();
    // Transfer control is taken in any version; the entry commands need a known one, because
    // `ReadChange` picks the fields by it.
    if (command == kTransferControl)
        ControlTransfer(session, message);
    else if (command == kSetEntry && IsKnownVersion(version))
        SetEntry(session, ReadChange(version, kSetEntry, message));
    else if (command == kRemoveEntry && IsKnownVersion(version))
        RemoveEntry(session, ReadChange(version, kRemoveEntry, message));
    else
        message.badData = true;
}

} // namespace qerl::botnet
