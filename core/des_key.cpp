/*
 * Encrypts and decrypts messages with three DES keys cut from one key text, chaining the blocks
 * from a start value of zero. Encrypt puts the length in front of the message, and Decrypt uses it
 * to drop the padding and to reject a frame whose length cannot be right.
 */
#include "core/des_key.h"

#include "core/byte_order.h"

namespace qerl::core {
namespace {

constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kCountSize = 4; // a frame is the count, the bytes, and zeros to fill its last block

} // namespace

DesKey::DesKey(std::string_view keyText, std::string_view owner, std::string_view name)
    : name_(name), keyText_(keyText.substr(0, kKeyTextSize)), owner_(owner) {
    keyText_.resize(kKeyTextSize);
    // The key id is a zero block decrypted with the three keys in turn, its halves combined by XOR
    // and the bytes then reversed: 0x11223344 becomes 0x44332211.
    std::uint64_t block = 0;
    for (std::size_t i = 0; i < roundKeys_.size(); ++i) {
        roundKeys_[i] = MakeRoundKeys(keyText_.substr(i * kDesKeySize, kDesKeySize));
        block = DesBlock(block, roundKeys_[i], DesDirection::Decrypt);
    }
    std::string folded;
    AppendBigEndian(folded, static_cast<std::uint32_t>(block >> 32 ^ block));
    keyId_ = ReadDword(folded);
}

std::string DesKey::Encrypt(std::string_view plain) const {
    std::string frame = DwordBytes(static_cast<std::uint32_t>(plain.size())).append(plain);
    // Rounds up to whole blocks: 5 bytes of text make 9 with the count and are filled to 16.
    frame.resize((frame.size() + kBlockSize - 1) / kBlockSize * kBlockSize);

    std::string cipher;
    std::uint64_t block = 0;
    for (std::string_view rest = frame; !rest.empty(); rest.remove_prefix(kBlockSize)) {
        block = DesBlock(block ^ ReadBigEndian<std::uint64_t>(rest), roundKeys_[0], DesDirection::Encrypt);
        block = DesBlock(block, roundKeys_[1], DesDirection::Decrypt);
        block = DesBlock(block, roundKeys_[2], DesDirection::Encrypt);
        AppendBigEndian(cipher, block);
    }
    return cipher;
}

std::optional<std::string> DesKey::Decrypt(std::string_view cipher) const {
    std::string frame;
    std::uint64_t previous = 0;
    for (; cipher.size() >= kBlockSize; cipher.remove_prefix(kBlockSize)) {
        const auto received = ReadBigEndian<std::uint64_t>(cipher);
        std::uint64_t block = DesBlock(received, roundKeys_[2], DesDirection::Decrypt);
        block = DesBlock(block, roundKeys_[1], DesDirection::Encrypt);
        block = DesBlock(block, roundKeys_[0], DesDirection::Decrypt);
        AppendBigEndian(frame, block ^ previous);
        // The chain runs over the blocks as received, because those are what Encrypt mixed in.
        previous = received;
    }
    const std::uint32_t count = ReadDword(frame);
    // An empty frame must be caught first, since the subtraction would wrap; any other frame has
    // at least 8 bytes.
    if (frame.empty() || count > frame.size() - kCountSize)
        return std::nullopt;
    return frame.substr(kCountSize, count);
}

} // namespace qerl::core
