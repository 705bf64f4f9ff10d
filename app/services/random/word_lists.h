#pragma once

#include "app/foundation/runtime.h"

// Lists that the user may put into the program folder. Each is read when first needed, and then kept.
namespace qerl::services {

template <class Entry>
struct WordList {
    std::vector<Entry> entries;
    bool loaded = false; // until then, the next request reads the file again
};

/// Three columns of a line in one of the game's tab-separated tables.
struct GameTextRecord {
    std::string number; // the number that its column begins with, in decimal; "0" when there is none
    std::string name;
    std::string alias;
};

enum class GameTextKind { Monsters, Objects, Levels };

struct WordLists {
    std::array<WordList<GameTextRecord>, 3> GameTextTables;
    WordList<std::string> RandomNames;
    WordList<std::string> GameTitles;
};

/// Whether the table is loaded already, or its file is there.
bool HasGameTextTable(const Runtime& rt, const WordLists& lists, GameTextKind kind);
/// Reports a missing file, which the two lists below do not.
const std::vector<GameTextRecord>& LoadGameTextTable(Runtime& rt, WordLists& lists, GameTextKind kind);
const std::vector<std::string>& LoadRandomNames(Runtime& rt, WordLists& lists);
const std::vector<std::string>& LoadGameTitles(Runtime& rt, WordLists& lists);

/// Ignores letter case.
bool IsWordListFile(std::string_view name);

} // namespace qerl::services
