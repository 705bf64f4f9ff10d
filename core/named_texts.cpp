#include "core/library.h"

namespace qerl::core {
namespace {

NamedTextEntry* FindEntry(const char* name) {
    auto& entries = TheLibrary().NamedTextList;
    const auto found = entries.find(std::string(FieldOf(name)));
    return found == entries.end() ? nullptr : &found->second;
}

int GetValue(const char* name, int NamedTextEntry::* field) {
    const NamedTextEntry* const entry = FindEntry(name);
    return entry ? entry->*field : 0;
}

/// Stores one more than it is given: a caller counts by handing back what it read.
int SetValue(const char* name, int NamedTextEntry::* field, int value) {
    NamedTextEntry* const entry = FindEntry(name);
    if (entry)
        entry->*field = static_cast<int>(static_cast<std::uint32_t>(value) + 1);
    return entry != nullptr;
}

} // namespace

int SetNamedText(const char* name, int tag, const char* text) {
    if (NamedTextEntry* const entry = FindEntry(name)) {
        *entry = {entry->tag, std::string(FieldOf(text))};
        return 0;
    }
    auto& entries = TheLibrary().NamedTextList;
    if (entries.size() >= kMostListEntries)
        return kListFull;
    entries.emplace(FieldOf(name), NamedTextEntry{tag, std::string(FieldOf(text))});
    return 1;
}

int GetNamedText(const char* name, char* buffer) {
    const NamedTextEntry* const entry = FindEntry(name);
    if (entry && buffer)
        CopyWholeText(entry->text, buffer);
    return entry != nullptr;
}

int RemoveNamedText(const char* name, char* buffer) {
    const std::string key(FieldOf(name));
    GetNamedText(name, buffer);
    return static_cast<int>(TheLibrary().NamedTextList.erase(key));
}

int GetNamedValues(const char* name, int* first, int* second) {
    const NamedTextEntry* const entry = FindEntry(name);
    if (!entry)
        return 0;
    *first = entry->first;
    *second = entry->second;
    return 1;
}

int GetNamedFirstValue(const char* name) {
    return GetValue(name, &NamedTextEntry::first);
}

int GetNamedSecondValue(const char* name) {
    return GetValue(name, &NamedTextEntry::second);
}

int SetNamedFirstValue(const char* name, int value) {
    return SetValue(name, &NamedTextEntry::first, value);
}

int SetNamedSecondValue(const char* name, int value) {
    return SetValue(name, &NamedTextEntry::second, value);
}

void ClearNamedTexts() {
    TheLibrary().NamedTextList.clear();
}

} // namespace qerl::core
