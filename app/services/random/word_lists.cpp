#include "app/services/random/word_lists.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <charconv>

namespace qerl::services {
namespace {

struct TableLayout {
    std::string_view file;
    std::size_t numberColumn;
    std::size_t nameColumn;
    std::size_t aliasColumn;
    std::size_t leastColumns;
};

constexpr TableLayout kTables[] = {
    {"monstats.txt", 1, 5, 9, 10}, {"objects.txt", 2, 0, 1, 3}, {"Levels.txt", 1, 0, 120, 121}};
constexpr std::string_view kNamesFile = "randomnames.txt";
constexpr std::string_view kTitlesFile = "gametitles.txt";

std::string PathOf(const Runtime& rt, std::string_view file) {
    return rt.program.ProgramFolder + std::string(file);
}

/// A line that `parse` makes nothing of ends the load, and what came before it stays.
template <class Entry, class Parse>
const std::vector<Entry>& Load(Runtime& rt, WordList<Entry>& list, std::string_view file, Parse parse) {
    const std::string path = PathOf(rt, file);
    if (list.loaded || !FileExists(path))
        return list.entries;

    const auto take = [&](std::string_view line) {
        if (line.empty())
            return true;
        std::optional<Entry> entry = parse(line);
        if (entry)
            list.entries.push_back(std::move(*entry));
        return entry.has_value();
    };
    list.entries.clear();
    const auto text = ReadFile(path);
    list.loaded = text && std::ranges::all_of(SplitLines(*text), take);
    if (!list.loaded)
        AddChat(rt, kRed, fmt::format("Exception: Failed to load resource {}!", file));
    return list.entries;
}

/// "7.50" gives "7.5", "12" stays "12", and a column that does not begin with a number gives "0".
std::string LeadingNumber(std::string_view column) {
    column.remove_prefix(std::min(column.find_first_not_of(' '), column.size()));
    double number = 0;
    std::from_chars(column.data(), column.data() + column.size(), number, std::chars_format::fixed);
    return fmt::format("{}", number);
}

std::string WholeLine(std::string_view line) {
    return std::string(line);
}

} // namespace

bool HasGameTextTable(const Runtime& rt, const WordLists& lists, GameTextKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return lists.GameTextTables[index].loaded || FileExists(PathOf(rt, kTables[index].file));
}

const std::vector<GameTextRecord>& LoadGameTextTable(Runtime& rt, WordLists& lists, GameTextKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    const TableLayout& layout = kTables[index];
    if (!HasGameTextTable(rt, lists, kind))
        AddChat(rt, kRed, fmt::format("Failed to load resource {}!", layout.file));
    const auto parse = [&layout](std::string_view line) -> std::optional<GameTextRecord> {
        const auto columns = Split(line, "\t");
        if (columns.size() < layout.leastColumns)
            return std::nullopt;
        return GameTextRecord{LeadingNumber(columns[layout.numberColumn]), std::string(columns[layout.nameColumn]),
                              std::string(columns[layout.aliasColumn])};
    };
    return Load(rt, lists.GameTextTables[index], layout.file, parse);
}

const std::vector<std::string>& LoadRandomNames(Runtime& rt, WordLists& lists) {
    return Load(rt, lists.RandomNames, kNamesFile, WholeLine);
}

const std::vector<std::string>& LoadGameTitles(Runtime& rt, WordLists& lists) {
    return Load(rt, lists.GameTitles, kTitlesFile, WholeLine);
}

bool IsWordListFile(std::string_view name) {
    const auto isName = [name](std::string_view file) { return EqualsIgnoreCase(file, name); };
    return isName(kNamesFile) || isName(kTitlesFile) || std::ranges::any_of(kTables, isName, &TableLayout::file);
}

} // namespace qerl::services
