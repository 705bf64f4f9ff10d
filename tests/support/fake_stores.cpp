/*
 * Keeps values and secrets in memory, with switches that make writing fail, and adds a repeatable
 * random source and a temporary folder for real files.
 */
#include "tests/support/fake_stores.h"

#include <filesystem>
#include <fstream>

namespace qerl::test {

bool FakeValueStore::CreateKey(const StoreKey& key) {
    if (!readOnly)
        keys[key];
    return KeyExists(key);
}

std::vector<std::string> FakeValueStore::SubKeys(const StoreKey& key) {
    std::vector<std::string> names;
    // With key S\Q, the entry S\Q\P gives "P"; S\Q\P\Z is passed over, as its parent is S\Q\P.
    for (const auto& [other, values] : keys)
        if (other.hive == key.hive && other.path.substr(0, other.path.rfind('\\')) == key.path)
            names.push_back(other.path.substr(key.path.size() + 1));
    return names;
}

bool FakeValueStore::Update(const StoreKey& key, const ValueChanges& changes) {
    if (readOnly || !KeyExists(key))
        return false;
    for (const auto& [name, value] : changes) {
        if (value)
            keys[key][name] = *value;
        else
            keys[key].erase(name);
    }
    return true;
}

bool FakeSecretStore::Update(const StoreKey&, const Secrets& changes) {
    if (readOnly)
        return false;
    for (const auto& [name, secret] : changes)
        stored[name] = secret;
    return true;
}

bool FakeFileWriter::Replace(const std::string& path, std::string_view bytes) {
    return !diskFull && (std::ofstream(path, std::ios::binary) << bytes).good();
}

std::uint32_t FakeRandom::Next32() {
    // The state moves on even when `fixed` decides the result. A `fixed` of 0.5 gives 0x80000000;
    // 1.0 would not fit in 32 bits.
    state = state * 6'364'136'223'846'793'005 + 1'442'695'040'888'963'407;
    return fixed ? static_cast<std::uint32_t>(*fixed * 4294967296.0) : static_cast<std::uint32_t>(state >> 32);
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "qerlbot-test-XXXXXX") {
    // mkdtemp writes the chosen name over the X's, which must end the path, so the slash comes
    // after.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path += '/';
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace qerl::test
