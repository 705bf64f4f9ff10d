#pragma once

#include "platform/random_source.h"
#include "platform/stores.h"

namespace qerl::test {

struct FakeValueStore final : ValueStore {
    bool KeyExists(const StoreKey& key) override { return keys.contains(key); }
    bool CreateKey(const StoreKey& key) override;
    bool DeleteKey(const StoreKey& key) override { return keys.erase(key) > 0; }
    std::vector<std::string> SubKeys(const StoreKey& key) override;
    StoredValues Read(const StoreKey& key) override { return KeyExists(key) ? keys[key] : StoredValues(); }
    bool Update(const StoreKey& key, const ValueChanges& changes) override;
    std::vector<std::string> TakeProblems() override { return {}; }

    std::map<StoreKey, StoredValues> keys;
    bool readOnly = false;
};

/// While locked it takes updates, as the fallback file does, but gives nothing away.
struct FakeSecretStore final : SecretStore {
    Contents Read(const StoreKey&) override { return {locked ? Secrets() : stored, !locked}; }
    bool Update(const StoreKey&, const Secrets& changes) override;

    Secrets stored;
    bool locked = false;
    bool readOnly = false;
};

/// Writes real files, which tests keep in their scratch folder.
struct FakeFileWriter final : FileWriter {
    bool Replace(const std::string& path, std::string_view bytes) override;

    bool diskFull = false;
};

/// The same sequence in every run; or, once `fixed` is set, always that fraction.
struct FakeRandom final : RandomSource {
    std::uint32_t Next32() override;

    std::optional<double> fixed;
    std::uint64_t state = 1;
};

/// A folder that is removed with this object. Its path ends with "/".
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path;
};

} // namespace qerl::test
