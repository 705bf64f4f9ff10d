#pragma once

#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::botnet {

/// A bit beyond the letters that every stored entry has. The core library answers 0 for a missing entry, and this
/// tells one without letters from that.
inline constexpr FlagLetters kEntryExists = FlagLetter('Z') << 1;

/// The letters of flags that came from the database, or "None".
std::string EntryLetters(FlagLetters stored);

/// Empties the database. The entries that follow are taken without a word, until the transfer ends.
void BeginDatabaseTransfer(Session& session);
void EndDatabaseTransfer(Session& session);

void HandleDatabase(Session& session, Message& message);

} // namespace qerl::botnet
