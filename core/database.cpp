/*
 * Maps user names and wildcard patterns to sets of flags and answers which entries apply to a
 * name. Names passed in are lower-cased first, because the keys are stored that way. The functions
 * that produce text work in two calls: one with a null buffer computes the text and keeps it in
 * the library state, and the next one, with a buffer, copies it out. They share a single kept
 * text, so a result must be fetched before another is made.
 */
#include "core/ascii.h"
#include "core/library.h"
#include "core/wildcard.h"

#include <algorithm>

namespace qerl::core {
namespace {

using EntryList = decltype(UserDatabase::entries);
using Entries = std::vector<const EntryList::Entry*>;

constexpr std::string_view kSeparator = ", ";

// Also folds the caller's own buffer, which must therefore be writable. Folding keeps the length,
// so the text fits where it came from.
std::string LowerInPlace(char* name) {
    const std::string lower = LowerAscii(TextOf(name));
    std::ranges::copy(lower, name);
    return lower;
}

// True for an empty mask, which is why the two functions that filter by flags turn mask 0 away
// first.
bool HasAll(std::uint32_t flags, std::uint32_t mask) {
    return (flags & mask) == mask;
}

// A stands for bit 0 and Z for bit 25, so flags of 5 are written as "AC"; the six bits above have
// no letter.
bool HasFlagLetter(char letter, std::uint32_t flags) {
    return letter >= 'A' && letter <= 'Z' && HasAll(flags, 1U << (letter - 'A'));
}

std::string FormatFlagLetters(std::uint32_t flags) {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (HasFlagLetter(letter, flags))
            letters += letter;
    return letters;
}

/// The entries whose names, taken as patterns, match the name; in the list's order.
Entries MatchesOf(const std::string& name) {
    UserDatabase& database = TheLibrary().DatabaseList;
    Entries matches;
    const auto take = [&](const std::string& key) {
        for (const auto& entry : database.entries.Under(key))
            matches.push_back(&entry);
    };
    take(name);
    // The name asked for can itself be a stored pattern, whose entries were already taken above.
    for (const std::string& pattern : database.wildcardNames)
        if (MatchWildcard(pattern, name) && pattern != name)
            take(pattern);
    EntryList::PutInOrder(matches);
    return matches;
}

/// Keeps "name: letters, " for each entry. The last separator is neither counted nor copied out.
int KeepListing(const Entries& entries) {
    if (entries.empty())
        return 0;
    std::string text;
    for (const DatabaseEntry* entry : entries)
        text.append(entry->name).append(": ").append(FormatFlagLetters(entry->flags)).append(kSeparator);
    // For the single entry "bob: AC, " the kept text has 9 characters and the result is 7.
    return KeepResult(std::move(text)) - static_cast<int>(kSeparator.size());
}

int CopyListing(char* buffer) {
    const std::string& text = TheLibrary().ResultText;
    // `min` keeps the subtraction from wrapping below zero when the kept text is shorter than a
    // separator.
    text.copy(buffer, text.size() - std::min(text.size(), kSeparator.size()));
    return 1;
}

} // namespace

int AddDatabaseEntry(char* name, std::uint32_t flags) {
    UserDatabase& database = TheLibrary().DatabaseList;
    const std::string key = LowerInPlace(name);
    // Cut short, a pattern could grant its flags to other users.
    if (key.size() > kLongestField || !database.entries.Add(key, {key, flags}))
        return 0;
    // MatchesOf tries these names alone as patterns, so a pattern missing here would apply just to
    // its literal name.
    if (HasWildcards(key))
        database.wildcardNames.insert(key);
    return 1;
}

std::uint32_t SetDatabaseFlags(char* name, std::uint32_t flags) {
    const auto entries = TheLibrary().DatabaseList.entries.Under(LowerInPlace(name));
    if (entries.empty()) {
        AddDatabaseEntry(name, flags);
        return 0;
    }
    // A name can have several entries. All of them get the new flags, but the old flags returned
    // are those of the last.
    const std::uint32_t oldFlags = entries.back().flags;
    for (DatabaseEntry& entry : entries)
        entry.flags = flags;
    return oldFlags;
}

std::uint32_t GetMatchingDatabaseFlags(char* name) {
    std::uint32_t flags = 0;
    for (const DatabaseEntry* entry : MatchesOf(LowerInPlace(name)))
        flags |= entry->flags;
    return flags;
}

std::uint32_t GetDatabaseFlags(char* name) {
    const DatabaseEntry* const entry = TheLibrary().DatabaseList.entries.Find(LowerInPlace(name));
    return entry ? entry->flags : 0;
}

int FindDatabaseMatches(char* name, char* buffer) {
    Library& library = TheLibrary();
    // With a buffer the name is ignored: the text and the combined flags come from the results
    // kept earlier.
    if (buffer) {
        CopyWholeText(library.ResultText, buffer);
        return static_cast<int>(library.ResultFlags);
    }
    std::string names;
    std::uint32_t flags = 0;
    for (const DatabaseEntry* entry : MatchesOf(LowerInPlace(name))) {
        flags |= entry->flags;
        if (flags != 0) // the names begin with the first entry that grants anything
            names.append(entry->name).append(" ");
    }
    if (flags == 0)
        return 0;
    library.ResultFlags = flags;
    return KeepResult(names + "=> ");
}

int FindDatabaseNames(char* pattern, char* buffer) {
    if (buffer) {
        CopyWholeText(TheLibrary().ResultText, buffer);
        return 1;
    }
    const std::string lower = LowerInPlace(pattern);
    // The roles are reversed here: the argument is the pattern, and the stored names are plain
    // texts even if they hold wildcards.
    const Entries found = TheLibrary().DatabaseList.entries.Select(
        [&](const DatabaseEntry& entry) { return MatchWildcard(lower, entry.name); });
    if (found.empty())
        return 0;
    std::string names = found.front()->name;
    for (const DatabaseEntry* entry : found | std::views::drop(1))
        names.append(kSeparator).append(entry->name);
    return KeepResult(std::move(names));
}

int ListDatabasePatterns(char* name, char* buffer) {
    if (buffer)
        return CopyListing(buffer);
    const std::string lower = LowerInPlace(name);
    Entries matches = MatchesOf(lower);
    std::erase_if(matches, [&](const DatabaseEntry* entry) { return entry->name == lower; });
    return KeepListing(matches);
}

int ListDatabaseByFlags(std::uint32_t mask, int countOnly, char* buffer) {
    if (buffer)
        return CopyListing(buffer);
    if (mask == 0)
        return 0;
    const Entries found =
        TheLibrary().DatabaseList.entries.Select([&](const DatabaseEntry& entry) { return HasAll(entry.flags, mask); });
    // A mere count leaves the kept text as it was, so there is nothing new to fetch after it.
    return countOnly ? static_cast<int>(found.size()) : KeepListing(found);
}

int ListDatabaseMatchesByFlags(char* name, std::uint32_t mask, char* buffer) {
    if (buffer)
        return CopyListing(buffer);
    if (mask == 0)
        return 0;
    Entries matches = MatchesOf(LowerInPlace(name));
    std::erase_if(matches, [&](const DatabaseEntry* entry) { return !HasAll(entry->flags, mask); });
    return KeepListing(matches);
}

std::uint32_t RemoveDatabaseEntry(char* name) {
    UserDatabase& database = TheLibrary().DatabaseList;
    const std::string key = LowerInPlace(name);
    const auto* const entry = database.entries.Find(key);
    if (!entry)
        return 0;
    const std::uint32_t flags = entry->flags;
    database.entries.Remove(key, entry);
    // Another entry of the same name may remain, and matching finds it only while its pattern is
    // still listed.
    if (!database.entries.Find(key))
        database.wildcardNames.erase(key);
    return flags;
}

void ClearDatabase() {
    TheLibrary().DatabaseList = {};
}

} // namespace qerl::core
