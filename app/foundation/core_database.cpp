/*
 * Wraps the core library's user database calls for callers that hold string views. Each name goes
 * in as a temporary std::string, because a view need not end in a NUL; the temporary lives until
 * the export returns. The functions that give text go through FetchResult, which runs the export
 * with a null buffer for the length and then again to fill the text. Nothing is cached here, so
 * each call asks the library afresh.
 */
#include "app/foundation/core_database.h"

namespace qerl {

bool AddDatabaseEntry(const CoreLibrary& core, std::string_view name, FlagLetters flags) {
    return core.AddDatabaseEntry(std::string(name).data(), flags) != 0;
}

FlagLetters SetDatabaseFlags(const CoreLibrary& core, std::string_view name, FlagLetters flags) {
    return core.SetDatabaseFlags(std::string(name).data(), flags);
}

FlagLetters RemoveDatabaseEntry(const CoreLibrary& core, std::string_view name) {
    return core.RemoveDatabaseEntry(std::string(name).data());
}

void ClearDatabase(const CoreLibrary& core) {
    core.ClearDatabase();
}

FlagLetters GetDatabaseFlags(const CoreLibrary& core, std::string_view name) {
    return core.GetDatabaseFlags(std::string(name).data());
}

FlagLetters GetMatchingDatabaseFlags(const CoreLibrary& core, std::string_view name) {
    return core.GetMatchingDatabaseFlags(std::string(name).data());
}

std::optional<DatabaseMatches> FindDatabaseMatches(const CoreLibrary& core, std::string_view name) {
    int answer = 0; // the call that copies the text answers with the flags
    // The lambda stores its answer on both runs: the length from the first is overwritten by the
    // flags from the second, which FetchResult itself throws away.
    std::string text =
        FetchResult([&](char* buffer) { return answer = core.FindDatabaseMatches(std::string(name).data(), buffer); });
    // Empty text means that the second run never took place, so the answer holds no flags and must
    // not be used.
    if (text.empty())
        return std::nullopt;
    return DatabaseMatches{std::move(text), static_cast<FlagLetters>(answer)};
}

std::string FindDatabaseNames(const CoreLibrary& core, std::string_view pattern) {
    return FetchResult([&](char* buffer) { return core.FindDatabaseNames(std::string(pattern).data(), buffer); });
}

std::string ListDatabasePatterns(const CoreLibrary& core, std::string_view name) {
    return FetchResult([&](char* buffer) { return core.ListDatabasePatterns(std::string(name).data(), buffer); });
}

std::string ListDatabaseByFlags(const CoreLibrary& core, FlagLetters mask) {
    return FetchResult([&](char* buffer) { return core.ListDatabaseByFlags(mask, 0, buffer); });
}

int CountDatabaseByFlags(const CoreLibrary& core, FlagLetters mask) {
    // A second argument of 1 makes the export count without a buffer; with 0, as in
    // ListDatabaseByFlags, it writes the list.
    return core.ListDatabaseByFlags(mask, 1, nullptr);
}

std::string ListDatabaseMatchesByFlags(const CoreLibrary& core, std::string_view name, FlagLetters mask) {
    return FetchResult(
        [&](char* buffer) { return core.ListDatabaseMatchesByFlags(std::string(name).data(), mask, buffer); });
}

bool MatchCommaPatterns(const CoreLibrary& core, std::string_view name, std::string_view list) {
    return core.MatchCommaPatterns(std::string(name).c_str(), std::string(list).c_str()) != 0;
}

} // namespace qerl
