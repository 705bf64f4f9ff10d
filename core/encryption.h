#pragma once

#include "core/des_key.h"

#include <map>

namespace qerl::core {

/// The chat keys, and the layers of a message that is enciphered with them.
class Encryption {
public:
    struct StoredKey : DesKey {
        std::uint64_t arrival; // the order in which keys were delivered; 0 for one made here
    };
    using KeyMap = std::multimap<std::uint32_t, StoredKey>;

    const KeyMap& Keys() const { return keys_; }
    void AddKey(const DesKey& key, std::uint64_t arrival = 0);
    /// The current key becomes none if it is this one.
    void RemoveKey(const DesKey& key);

    /// The first key, in the order of their ids, that passes the test; or null.
    template <class Test>
    const StoredKey* FindKey(Test test) const {
        for (const auto& [id, key] : keys_)
            if (test(key))
                return &key;
        return nullptr;
    }

    /// Returns `DecryptFlags`. `out` receives the plain text, or the name of a delivered key.
    std::uint32_t Decrypt(std::string_view cipherText, std::string_view sender, std::string& out);

    const DesKey* CurrentKey = nullptr;
    std::string RandomizeText;

private:
    std::optional<std::string> OpenDesLayer(std::string_view body) const;
    std::uint32_t TakePayload(std::string_view layer, std::string_view sender, std::string& out);
    void TakeDeliveredKey(const DesKey& key);
    void MakeRoomForDelivery(std::string_view sender);

    KeyMap keys_;
    std::uint64_t deliveries_ = 0;
};

// These give cipher text without the mark that opens a chat line.
std::string BuildPlainMessage(std::string_view text);
std::string BuildDesMessage(const DesKey& key, std::string_view text);
std::string BuildKeyDelivery(const DesKey& key);

} // namespace qerl::core
