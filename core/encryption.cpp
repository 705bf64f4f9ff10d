#include "core/encryption.h"

#include "core/byte_order.h"
#include "core/cipher_text.h"
#include "core/library.h"

#include <algorithm>
#include <vector>

namespace qerl::core {
namespace {

// A layer opens with a byte of the form 111xppkk: its kind, and for a payload which one.
constexpr unsigned kLayerMark = 0xE0;
constexpr unsigned kKindMask = 0x03;
constexpr unsigned kPayloadMask = 0x0F;
enum Layer : unsigned { kPlainText = 0, kDes = 1, kRsa = 2, kKeyDelivery = 4 };

constexpr std::size_t kKeyIdSize = 4;
constexpr std::size_t kLongestDelivery = 123;
constexpr std::size_t kLongestDeliveredName = kLongestDelivery - 1 - kKeyTextSize;
constexpr std::size_t kMostDeliveredKeys = 256;

std::string MakeLayer(Layer layer, std::string_view body) {
    return std::string(1, static_cast<char>(kLayerMark | layer)).append(body);
}

std::string_view UpToZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

std::string BuildPlainMessage(std::string_view text) {
    return EncodeCipherText(MakeLayer(kPlainText, text));
}

std::string BuildDesMessage(const DesKey& key, std::string_view text) {
    return EncodeCipherText(MakeLayer(kDes, DwordBytes(key.GetKeyId()) + key.Encrypt(MakeLayer(kPlainText, text))));
}

std::string BuildKeyDelivery(const DesKey& key) {
    return EncodeCipherText(MakeLayer(kKeyDelivery, key.KeyText() + key.Name().substr(0, kLongestDeliveredName)));
}

void Encryption::AddKey(const DesKey& key, std::uint64_t arrival) {
    keys_.emplace(key.GetKeyId(), StoredKey{key, arrival});
}

void Encryption::RemoveKey(const DesKey& key) {
    if (CurrentKey == &key)
        CurrentKey = nullptr;
    keys_.erase(std::ranges::find_if(keys_, [&](const auto& entry) { return &entry.second == &key; }));
}

std::uint32_t Encryption::Decrypt(std::string_view cipherText, std::string_view sender, std::string& out) {
    std::uint32_t flags = 0;
    std::string layer = DecodeCipherText(cipherText);
    while (!layer.empty()) {
        const unsigned first = static_cast<unsigned char>(layer[0]);
        if (first < kLayerMark)
            return flags | kNoLayer;
        if ((first & kKindMask) == kRsa)
            return flags | kRsaLayer | kKeyNotLoaded;
        if ((first & kKindMask) != kDes)
            return flags | TakePayload(layer, sender, out);

        flags |= kDesLayer;
        if (layer.size() <= kKeyIdSize)
            break;
        std::optional<std::string> inner = OpenDesLayer(std::string_view(layer).substr(1));
        if (!inner)
            return flags | kKeyNotLoaded;
        layer = std::move(*inner);
    }
    return flags | kMalformed;
}

std::optional<std::string> Encryption::OpenDesLayer(std::string_view body) const {
    for (auto [entry, end] = keys_.equal_range(ReadDword(body)); entry != end; ++entry)
        if (std::optional<std::string> inner = entry->second.Decrypt(body.substr(kKeyIdSize)))
            return inner;
    return std::nullopt;
}

std::uint32_t Encryption::TakePayload(std::string_view layer, std::string_view sender, std::string& out) {
    const std::string_view body = layer.substr(1);
    switch (layer[0] & kPayloadMask) {
    case kPlainText:
        out = UpToZero(body);
        return kTextDelivered;
    case kKeyDelivery:
        if (body.size() < kKeyTextSize)
            return kKeyDelivered | kMalformed;
        out = UpToZero(body.substr(kKeyTextSize, kLongestDeliveredName));
        TakeDeliveredKey(DesKey(body, sender, out));
        return kKeyDelivered;
    default:
        return kUnknownLayer;
    }
}

void Encryption::TakeDeliveredKey(const DesKey& key) {
    // Sending one of our own keys back must not turn it into one that a flood can push out.
    bool madeHere = false;
    const auto isSame = [&](const DesKey& held) { return held.GetKeyId() == key.GetKeyId() && held.SameKeyText(key); };
    while (const StoredKey* same = FindKey(isSame)) {
        madeHere |= same->arrival == 0;
        RemoveKey(*same);
    }
    if (!madeHere)
        MakeRoomForDelivery(key.Owner());
    AddKey(key, madeHere ? 0 : ++deliveries_);
}

/// The sender's own oldest key goes first, so that one flooder cannot push out everybody else's.
void Encryption::MakeRoomForDelivery(std::string_view sender) {
    std::vector<const StoredKey*> delivered;
    for (const auto& [id, key] : keys_)
        if (key.arrival != 0)
            delivered.push_back(&key);
    if (delivered.size() < kMostDeliveredKeys)
        return;
    const auto worth = [&](const StoredKey* key) { return std::pair(key->Owner() != sender, key->arrival); };
    RemoveKey(*std::ranges::min(delivered, {}, worth));
}

std::uint32_t DecryptMessage(const char* message, const char* sender, char* kind, char* text) {
    const std::string_view line = TextOf(message);
    if (!line.starts_with(kCipherMark) || !IsEncodedText(line.substr(1)))
        return 0;

    Encryption& encryption = TheLibrary().encryption;
    std::string out;
    const std::uint32_t flags = encryption.Decrypt(line.substr(1), TextOf(sender), out);
    if (flags & kDecryptFailures) {
        if (flags & kKeyNotLoaded)
            CopyWholeText("Key not loaded", kind);
    } else if (flags & kKeyDelivered) {
        encryption.CurrentKey = encryption.FindKey([&](const DesKey& key) { return key.Name() == out; });
        CopyWholeText(out, kind);
        CopyWholeText(UpToZero(encryption.CurrentKey->KeyText()), text);
    } else {
        if (flags & kDesLayer)
            CopyWholeText("DES", kind);
        CopyWholeText(out, text + TextOf(text).size());
    }
    return flags;
}

} // namespace qerl::core
