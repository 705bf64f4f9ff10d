#pragma once

#include "platform/stores.h"

namespace qerl {

/// Named values below a root key, a base path and a sub-path. Nothing here throws: reads fall back, writes fail.
class clsRegistryRoutines {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kNotFound = 2;
    static constexpr int kAccessDenied = 5;

    explicit clsRegistryRoutines(ValueStore& store) : store_(store) {}

    Hive hkey = Hive::CurrentUser;
    std::string KeyRoot;
    std::string Subkey;

    StoreKey WorkingKey() const { return Below(Subkey); }
    bool KeyExists() const;
    /// Creates the working key, or the given path below `KeyRoot`.
    bool CreateKey(std::optional<std::string_view> subPath = {});
    bool DeleteKey(std::string_view subPath);
    int DeleteValue(std::string_view name);

    /// A missing value gives the fallback; the environment is filled into an expandable text.
    StoredValue GetRegistryValue(std::string_view name, const StoredValue& fallback = {}) const;
    /// Every value of the working key that `GetRegistryValue` would find, in one read.
    StoredValues GetRegistryValues() const;
    /// Fails when the working key does not exist.
    bool SetRegistryValue(std::string_view name, const StoredValue& value);
    /// Makes all of the changes or none.
    bool SetRegistryValues(const ValueChanges& changes);

    std::vector<std::string> EnumRegistryKeys(Hive root, std::string_view path) const;
    /// Every value of the key as a text to show.
    std::map<std::string, std::string> EnumRegistryValues(Hive root, std::string_view path) const;

    /// No other machine can be reached; the empty name stands for this one.
    StoredValue ReadRemoteRegistryValue(std::string_view machine, Hive root, std::string_view name,
                                        std::optional<std::string_view> path = {}) const;
    bool WriteRemoteRegistryValue(std::string_view machine, Hive root, std::string_view name, const StoredValue& value,
                                  std::optional<std::string_view> path = {});

private:
    StoreKey Below(std::string_view subPath) const;
    StoreKey At(Hive root, std::optional<std::string_view> path) const;
    StoredValues Read(const StoreKey& key) const;

    ValueStore& store_;
};

} // namespace qerl
