#pragma once

#include "platform/stores.h"

class QJsonObject;

namespace qerl {

/// A key is a folder below the XDG configuration folders; its values are the file "values.json" in it.
class JsonValueStore final : public ValueStore {
public:
    bool KeyExists(const StoreKey& key) override;
    bool CreateKey(const StoreKey& key) override;
    bool DeleteKey(const StoreKey& key) override;
    std::vector<std::string> SubKeys(const StoreKey& key) override;
    StoredValues Read(const StoreKey& key) override;
    bool Update(const StoreKey& key, const ValueChanges& changes) override;
    std::vector<std::string> TakeProblems() override;

private:
    /// Nothing when a damaged file is still in the way.
    std::optional<QJsonObject> Load(const StoreKey& key);

    std::vector<std::string> problems_;
};

} // namespace qerl
