#pragma once

#include "core/des.h"

#include <optional>
#include <string>

namespace qerl::core {

inline constexpr std::size_t kKeyTextSize = 3 * kDesKeySize;

/// A key that chat partners share: triple DES in cipher-block chaining.
class DesKey {
public:
    /// The key text is cut, or padded with zeros, to `kKeyTextSize`.
    DesKey(std::string_view keyText, std::string_view owner, std::string_view name);

    std::string Encrypt(std::string_view plain) const;
    /// Nothing when the result is no valid frame, as it mostly is with the wrong key.
    std::optional<std::string> Decrypt(std::string_view cipher) const;

    bool SameKeyText(const DesKey& other) const { return keyText_ == other.keyText_; }
    std::uint32_t GetKeyId() const { return keyId_; }
    const std::string& Name() const { return name_; }
    const std::string& KeyText() const { return keyText_; }
    const std::string& Owner() const { return owner_; }

private:
    std::uint32_t keyId_;
    std::string name_;
    std::string keyText_;
    std::string owner_;
    std::array<DesRoundKeys, 3> roundKeys_;
};

} // namespace qerl::core
