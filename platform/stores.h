#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qerl {

enum class Hive { CurrentUser, LocalMachine };

struct StoreKey {
    Hive hive = Hive::CurrentUser;
    std::string path; // names joined by backslashes
    auto operator<=>(const StoreKey&) const = default;
};

enum class ValueType { Other = 0, Text = 1, Expand = 2, Binary = 3, Dword = 4, Multi = 7 };

struct StoredValue {
    ValueType type = ValueType::Other;
    std::string bytes; // the texts of a Multi are separated by NULs
    std::int32_t number = 0;
    bool operator==(const StoredValue&) const = default;

    static StoredValue Text(std::string text) { return {ValueType::Text, std::move(text)}; }
    static StoredValue Binary(std::string bytes) { return {ValueType::Binary, std::move(bytes)}; }
    static StoredValue Dword(std::int32_t number) { return {ValueType::Dword, {}, number}; }
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// A name without a value is deleted.
using ValueChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// Keys that hold named values and further keys.
class ValueStore {
public:
    virtual ~ValueStore() = default;
    virtual bool KeyExists(const StoreKey& key) = 0;
    virtual bool CreateKey(const StoreKey& key) = 0;
    /// Refuses a key that has keys below it.
    virtual bool DeleteKey(const StoreKey& key) = 0;
    virtual std::vector<std::string> SubKeys(const StoreKey& key) = 0;
    virtual StoredValues Read(const StoreKey& key) = 0;
    /// Makes all of the changes or none. The key must exist.
    virtual bool Update(const StoreKey& key, const ValueChanges& changes) = 0;
    /// Describes the damaged files that were met, and put aside, since the last call.
    virtual std::vector<std::string> TakeProblems() = 0;
};

using Secrets = std::map<std::string, std::string, std::less<>>;

/// The passwords that belong to a key.
class SecretStore {
public:
    struct Contents {
        Secrets secrets;
        bool complete = true; // false when some may be out of reach, as in a locked keyring
    };

    virtual ~SecretStore() = default;
    virtual Contents Read(const StoreKey& key) = 0;
    /// Stores the given secrets and leaves the key's others alone.
    virtual bool Update(const StoreKey& key, const Secrets& changes) = 0;
};

class FileWriter {
public:
    virtual ~FileWriter() = default;
    /// Whatever happens meanwhile, the path afterwards holds the old file or the new one, whole.
    virtual bool Replace(const std::string& path, std::string_view bytes) = 0;
};

} // namespace qerl
