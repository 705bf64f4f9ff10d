/*
 * Reads and writes settings as typed values under keys of a store. Paths are either put below
 * KeyRoot by Below or taken as given, with the working key as default, by At. Apart from the check
 * in DeleteValue, values are read through Read, which drops those that count as missing and turns
 * the rest into usable texts before a caller sees them. Setting or deleting values in the working
 * key ends in SetRegistryValues, where an absent value stands for deletion.
 */
#include "app/foundation/registry.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qerl {
namespace {

/// Fills in each %NAME% that the environment knows.
std::string ExpandEnvironment(std::string_view text) {
    // At most three parts: before the name, the name, and all the rest, which is expanded in turn.
    // "a%X%b" gives a, X and b. An unknown name keeps its percent signs, a filled-in value is not
    // expanded again, and a text with a single percent sign stays as it is.
    const auto parts = Split(text, "%", 3);
    if (parts.size() < 3)
        return std::string(text);
    const char* value = std::getenv(std::string(parts[1]).c_str());
    const std::string filled = value ? value : fmt::format("%{}%", parts[1]);
    return std::string(parts[0]) + filled + ExpandEnvironment(parts[2]);
}

/// An empty text is not among these: a user who empties a setting does not want its default back.
bool CountsAsMissing(const StoredValue& value) {
    // A list is missing when its first entry is empty, even if others follow.
    if (value.type == ValueType::Multi)
        return KillNull(value.bytes).empty();
    return (value.type == ValueType::Binary || value.type == ValueType::Expand) && value.bytes.empty();
}

std::string DisplayText(const StoredValue& value) {
    if (value.type == ValueType::Dword)
        return std::to_string(value.number);
    // The length of 1 is needed because a plain "\0" literal would be taken as an empty text. A
    // list stored as a, NUL, b, NUL shows as "a,b,".
    if (value.type != ValueType::Binary)
        return ReplaceAll(value.bytes, {"\0", 1}, ",");
    std::vector<std::string> bytes;
    for (const char byte : value.bytes)
        bytes.push_back(fmt::format("{:0{}X}", ByteOf(byte), ByteOf(byte) < 10 ? 2 : 1));
    return Join(bytes, " ");
}

StoredValue Find(const StoredValues& values, std::string_view name, const StoredValue& fallback) {
    const auto found = values.find(name);
    // A value of a type that is not supported is treated like an absent one.
    return found == values.end() || found->second.type == ValueType::Other ? fallback : found->second;
}

} // namespace

bool clsRegistryRoutines::KeyExists() const {
    return store_.KeyExists(WorkingKey());
}

bool clsRegistryRoutines::CreateKey(std::optional<std::string_view> subPath) {
    return store_.CreateKey(Below(subPath.value_or(Subkey)));
}

bool clsRegistryRoutines::DeleteKey(std::string_view subPath) {
    return store_.DeleteKey(Below(subPath));
}

int clsRegistryRoutines::DeleteValue(std::string_view name) {
    // Asks the store directly, because Read hides values that count as missing, and those must
    // still be deletable.
    if (!store_.Read(WorkingKey()).contains(name))
        return kNotFound;
    return SetRegistryValues({{std::string(name), std::nullopt}}) ? kSuccess : kAccessDenied;
}

StoredValue clsRegistryRoutines::GetRegistryValue(std::string_view name, const StoredValue& fallback) const {
    return Find(GetRegistryValues(), name, fallback);
}

StoredValues clsRegistryRoutines::GetRegistryValues() const {
    return Read(WorkingKey());
}

bool clsRegistryRoutines::SetRegistryValue(std::string_view name, const StoredValue& value) {
    return SetRegistryValues({{std::string(name), value}});
}

bool clsRegistryRoutines::SetRegistryValues(const ValueChanges& changes) {
    return store_.Update(WorkingKey(), changes);
}

std::vector<std::string> clsRegistryRoutines::EnumRegistryKeys(Hive root, std::string_view path) const {
    return store_.SubKeys(At(root, path));
}

std::map<std::string, std::string> clsRegistryRoutines::EnumRegistryValues(Hive root, std::string_view path) const {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : Read(At(root, path)))
        texts[name] = DisplayText(value);
    return texts;
}

StoredValue clsRegistryRoutines::ReadRemoteRegistryValue(std::string_view machine, Hive root, std::string_view name,
                                                         std::optional<std::string_view> path) const {
    // Other machines are not reached: reading gives this text, and writing returns false without
    // touching the store.
    if (!machine.empty())
        return StoredValue::Text("Error!");
    const StoreKey key = At(root, path);
    // The fallback tells the two cases apart: kSuccess when the key exists but lacks the value,
    // kNotFound when there is no such key.
    return Find(Read(key), name, StoredValue::Dword(store_.KeyExists(key) ? kSuccess : kNotFound));
}

bool clsRegistryRoutines::WriteRemoteRegistryValue(std::string_view machine, Hive root, std::string_view name,
                                                   const StoredValue& value, std::optional<std::string_view> path) {
    return machine.empty() && store_.Update(At(root, path), {{std::string(name), value}});
}

StoreKey clsRegistryRoutines::Below(std::string_view subPath) const {
    return {hkey, fmt::format("{}\\{}", KeyRoot, subPath)};
}

StoreKey clsRegistryRoutines::At(Hive root, std::optional<std::string_view> path) const {
    // Without a path, only the path of the working key is borrowed; the hive is still the one the
    // caller names.
    return {root, path ? std::string(*path) : WorkingKey().path};
}

StoredValues clsRegistryRoutines::Read(const StoreKey& key) const {
    StoredValues values = store_.Read(key);
    // Done before the conversion, while the stored types are still known. An expandable value that
    // expands to nothing becomes an empty text and is kept.
    std::erase_if(values, [](const auto& entry) { return CountsAsMissing(entry.second); });
    for (auto& [name, value] : values) {
        if (value.type == ValueType::Text)
            value.bytes.resize(KillNull(value.bytes).size());
        else if (value.type == ValueType::Expand)
            value = StoredValue::Text(ExpandEnvironment(value.bytes));
    }
    return values;
}

} // namespace qerl
