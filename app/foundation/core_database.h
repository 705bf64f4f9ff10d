#pragma once

#include "app/foundation/core_library.h"
#include "app/state/flags.h"

#include <optional>
#include <string>
#include <string_view>

// The core library's user database and its wildcard matcher. The database keeps its names in lower case, and they
// may hold "*" and "?". A text that lists entries has the newest first, and is empty when there are none.
namespace qerl {

/// Also adds a name that is there already. False when the database is full or the name is too long for it.
bool AddDatabaseEntry(const CoreLibrary& core, std::string_view name, FlagLetters flags);
/// The old flags; 0 for a new name.
FlagLetters SetDatabaseFlags(const CoreLibrary& core, std::string_view name, FlagLetters flags);
/// The flags that the entry had.
FlagLetters RemoveDatabaseEntry(const CoreLibrary& core, std::string_view name);
void ClearDatabase(const CoreLibrary& core);

/// The flags of the entry of just this name.
FlagLetters GetDatabaseFlags(const CoreLibrary& core, std::string_view name);
/// The flags of all the entries that match the name.
FlagLetters GetMatchingDatabaseFlags(const CoreLibrary& core, std::string_view name);

struct DatabaseMatches {
    std::string text; // "*bob* bob => "
    FlagLetters flags = 0;
};

/// Nothing when no matching entry has any flags.
std::optional<DatabaseMatches> FindDatabaseMatches(const CoreLibrary& core, std::string_view name);
/// "bob, bobby": the names that the pattern matches.
std::string FindDatabaseNames(const CoreLibrary& core, std::string_view pattern);
/// "b*: A, *b: BC": the entries that match the name, but for its own.
std::string ListDatabasePatterns(const CoreLibrary& core, std::string_view name);
/// The entries that have every flag of the mask, in the same form.
std::string ListDatabaseByFlags(const CoreLibrary& core, FlagLetters mask);
int CountDatabaseByFlags(const CoreLibrary& core, FlagLetters mask);
std::string ListDatabaseMatchesByFlags(const CoreLibrary& core, std::string_view name, FlagLetters mask);

/// Whether one of the comma-separated patterns matches the whole name. Blanks and letter case count.
bool MatchCommaPatterns(const CoreLibrary& core, std::string_view name, std::string_view list);

} // namespace qerl
