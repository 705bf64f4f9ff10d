/*
 * Turns chat texts into the payloads of several light encodings and back, while the mark byte in
 * front is left to the caller. Dmencrypt and Invigchat spend several bytes on a character and
 * reject payloads whose numbers fall out of range. The others replace characters one for one
 * through Shift tables or rearrange the letters. Failure is reported as an empty string, which is
 * why IfChanged can also turn an unchanged text into one.
 */
#include "app/bncs/chat/ciphers.h"

#include "app/foundation/bytes.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace qerl::bncs {
namespace {

// Dmencrypt: the length, a key and a value for each character, then random padding.
constexpr int kLengthOffset = 64;
constexpr int kKeyOffset = 100;
constexpr int kValueOffset = 63;
constexpr int kKeyCount = 20;
// Values up to 191 become at most 191 + 63 = 254, so they still fit in one byte.
constexpr int kValueLimit = 192;
// Equals the longest unpadded payload: one length byte and two bytes for each of 110 characters.
constexpr int kLongestPaddedLength = 221;
constexpr int kFirstPadding = 60;
constexpr int kPaddingCount = 180;

// Invigchat: three decimal digits for each character.
constexpr int kInvigchatZero = 149;
constexpr std::size_t kGroupLength = 3;

/// Maps the codes `first` to `last` onto those from `target` on.
struct Shift {
    int first;
    int last;
    int target;
};

constexpr Shift kToMiragechat[] = {{'A', 'Z', 190}, {'a', 'z', 216}, {'0', '9', 242}};
constexpr Shift kFromMiragechat[] = {{190, 215, 'A'}, {216, 241, 'a'}, {242, 251, '0'}};
constexpr Shift kRot13[] = {{'A', 'M', 'N'}, {'N', 'Z', 'A'}, {'a', 'm', 'n'}, {'n', 'z', 'a'}};
constexpr Shift kRot47[] = {{'!', 'O', 'P'}, {'P', '~', '!'}};

std::string Shifted(std::string_view text, std::span<const Shift> shifts) {
    std::string result(text);
    for (char& character : result) {
        // The code is read once, before any range is tried. Testing the changed character instead
        // would let Rot13 turn 'A' into 'N' and the next range turn it back into 'A'.
        const int code = ByteOf(character);
        for (const auto& [first, last, target] : shifts)
            if (code >= first && code <= last)
                character = static_cast<char>(target + code - first);
    }
    return result;
}

// The empty result tells a decoding caller that nothing was encoded; an encoding caller passes
// `always` to get the text even when it is unchanged.
std::string IfChanged(std::string result, std::string_view text, bool always) {
    return always || result != text ? std::move(result) : std::string();
}

bool IsByte(int code) {
    return code >= 0 && code <= 0xFF;
}

bool IsPadding(char character) {
    return ByteOf(character) >= kFirstPadding && ByteOf(character) < kFirstPadding + kPaddingCount;
}

constexpr char kLowerCaseBit = 0x20;

bool IsLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

} // namespace

std::string EncodeDmencrypt(RandomSource& random, std::string_view text) {
    text = text.substr(0, kDmencryptCapacity);
    std::string payload(1, static_cast<char>(text.size() + kLengthOffset));
    for (const char character : text) {
        const int key = 1 + random.Below(kKeyCount);
        // For 'A' (65) and key 5 the value is 68, sent as the bytes 105 and 131. The decoder gets
        // 5 and 68 back, and their XOR is 65 again.
        const int value = ByteOf(character) ^ key;
        payload += static_cast<char>(key + kKeyOffset);
        // A key of at most 20 leaves the two top bits alone, so the limit is reached exactly by
        // characters from 192 on. The dot is XORed with the same key so that it decodes as a dot.
        payload += static_cast<char>((value < kValueLimit ? value : '.' ^ key) + kValueOffset);
    }
    const std::size_t length = 1 + random.Below(kLongestPaddedLength);
    while (payload.size() < length)
        payload += static_cast<char>(kFirstPadding + random.Below(kPaddingCount));
    return payload;
}

std::string DecodeDmencrypt(std::string_view payload, std::string& following) {
    if (payload.empty() || ByteOf(payload[0]) < kLengthOffset)
        return {};
    // The length byte counts characters, not bytes: 67 means three characters, so the encoded part
    // ends before index 7.
    const std::size_t end = 1 + 2 * (ByteOf(payload[0]) - kLengthOffset);
    if (end > payload.size())
        return {};
    std::string text;
    for (std::size_t i = 1; i < end; i += 2) {
        // Bytes below the offsets can make the result negative, and one such pair rejects the
        // whole payload.
        const int code = (ByteOf(payload[i]) - kKeyOffset) ^ (ByteOf(payload[i + 1]) - kValueOffset);
        if (!IsByte(code))
            return {};
        text += static_cast<char>(code);
    }
    // One byte outside 60 to 239, such as a space, makes the whole tail count as text. An empty
    // tail passes as padding and leaves `following` untouched.
    if (!std::ranges::all_of(payload.substr(end), IsPadding))
        following = payload.substr(end);
    return text;
}

std::string EncodeInvigchat(std::string_view text) {
    std::string even(text.substr(0, kInvigchatCapacity));
    if (even.size() % 2 != 0)
        even += '-';
    std::string payload;
    // 'A' is 65, written "065" and sent as the bytes 149, 155 and 154.
    for (const char character : even)
        for (const char digit : fmt::format("{:03}", unsigned{ByteOf(character)}))
            payload += static_cast<char>(kInvigchatZero + digit - '0');
    return payload;
}

std::string DecodeInvigchat(std::string_view payload) {
    std::string text;
    for (std::size_t at = 0; at < payload.size(); at += kGroupLength) {
        int code = 0;
        for (const char character : payload.substr(at, kGroupLength)) {
            const int digit = ByteOf(character) - kInvigchatZero;
            if (digit < 0 || digit > 9)
                return {};
            code = code * 10 + digit;
        }
        // Three digits can spell up to 999, so a group such as 300 has to be refused here.
        if (!IsByte(code))
            return {};
        text += static_cast<char>(code);
    }
    if (text.ends_with('-'))
        text.pop_back();
    return text;
}

std::string EncodeMiragechat(std::string_view text) {
    return Shifted(text.substr(0, kMiragechatCapacity), kToMiragechat);
}

std::string DecodeMiragechat(std::string_view payload) {
    // Passing false makes a payload without a single shifted character count as not being
    // Miragechat.
    return IfChanged(Shifted(payload, kFromMiragechat), payload, false);
}

std::string ApplyRot13(std::string_view text, bool always) {
    return IfChanged(Shifted(text, kRot13), text, always);
}

std::string ApplyRot47(std::string_view text, bool always) {
    return IfChanged(Shifted(text, kRot47), text, always);
}

std::string ReverseText(std::string_view text, bool always) {
    if (text.find('\x01') != std::string_view::npos) // other clients cannot read such a line either
        return {};
    std::string result(text);
    auto source = text.rbegin();
    for (char& place : result) {
        if (!IsLetter(place))
            continue;
        // Both texts hold the same number of letters, so the search always finds one before the
        // end. It reads from `text`, which the writes to `result` do not disturb.
        source = std::find_if(source, text.rend(), IsLetter);
        // The letter comes from the source and the case bit from the place, so "Ab, c" becomes
        // "Cb, a".
        place = static_cast<char>((*source++ & ~kLowerCaseBit) | (place & kLowerCaseBit));
    }
    return IfChanged(std::move(result), text, always);
}

} // namespace qerl::bncs
