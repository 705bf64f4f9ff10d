#include "app/foundation/base64.h"

#include "app/foundation/bytes.h"

#include <array>

namespace qerl {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLongestChatText = 150;
constexpr std::uint8_t kInvalid = 0xFF;

constexpr auto kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kInvalid);
    for (std::uint8_t value = 0; const char character : kAlphabet)
        values[ByteOf(character)] = value++;
    return values;
}();

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | ByteOf(byte);
        for (pending += 8; pending >= 6; pending -= 6)
            text += kAlphabet[bits >> (pending - 6) & 0x3F];
    }
    if (pending > 0)
        text += kAlphabet[bits << (6 - pending) & 0x3F];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return {};
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char character : text) {
        const std::uint8_t value = kValues[ByteOf(character)];
        if (value == kInvalid)
            return {};
        bits = bits << 6 | value;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

std::string Base64EncodeString(std::string_view text) {
    return Base64Encode(text.substr(0, kLongestChatText));
}

std::string Base64DecodeString(std::string_view text) {
    return Base64Decode(text);
}

} // namespace qerl
