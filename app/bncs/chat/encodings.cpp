/*
 * Chooses an encoding by the first byte of a chat line and runs the matching encoder or decoder.
 * The kCodecs table holds each encoding's mark, name, capacity and functions, and the templates
 * fit simple text functions to its signatures. A received line without an entry in the table goes
 * to DecryptChatMessage, which accepts only the Encrypted mark. Decoded text is cleaned before it
 * is handed back.
 */
#include "app/bncs/chat/encodings.h"

#include "app/bncs/chat/ciphers.h"
#include "app/foundation/base64.h"
#include "app/foundation/bytes.h"
#include "app/foundation/core_encryption.h"
#include "app/foundation/core_helpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace qerl::bncs {
namespace {

constexpr std::size_t kMaxPayloadLength = 222;
// 150 characters make 200 in Base64, which stays below kMaxPayloadLength.
constexpr std::size_t kBase64Capacity = 150;

struct Codec {
    Encoding encoding;
    std::string_view tag;
    std::size_t capacity;
    std::string (*encode)(RandomSource& random, std::string_view text);
    std::string (*decode)(std::string_view payload, std::string& following);
};

// Most of the encodings need nothing but the text; these give them the table's signatures.
template <auto Encode, auto... Arguments>
std::string Encoder(RandomSource&, std::string_view text) {
    return Encode(text, Arguments...);
}

template <auto Decode, auto... Arguments>
std::string Decoder(std::string_view payload, std::string&) {
    return Decode(payload, Arguments...);
}

// Reverse, Rot13 and Rot47 encode with true, so that a line such as "123" is still sent under
// Rot13. They decode with false, so that a payload they would not change counts as undecodable.
constexpr Codec kCodecs[] = {
    {Encoding::Hex, "Hex", kMaxPayloadLength / 2, Encoder<StringToHex>, Decoder<HexToString>},
    {Encoding::Dmencrypt, "Dmencrypt", kDmencryptCapacity, EncodeDmencrypt, DecodeDmencrypt},
    {Encoding::Base64, "Base64", kBase64Capacity, Encoder<Base64EncodeString>, Decoder<Base64DecodeString>},
    {Encoding::Invigchat, "Invigchat", kInvigchatCapacity, Encoder<EncodeInvigchat>, Decoder<DecodeInvigchat>},
    {Encoding::Reverse, "Reverse", kMaxPayloadLength, Encoder<ReverseText, true>, Decoder<ReverseText, false>},
    {Encoding::Miragechat, "Miragechat", kMiragechatCapacity, Encoder<EncodeMiragechat>, Decoder<DecodeMiragechat>},
    {Encoding::Rot13, "Rot13", kMaxPayloadLength, Encoder<ApplyRot13, true>, Decoder<ApplyRot13, false>},
    {Encoding::Rot47, "Rot47", kMaxPayloadLength, Encoder<ApplyRot47, true>, Decoder<ApplyRot47, false>},
};

// Gives null for any byte that is not a mark in the table, and also for Encrypted, which has no
// entry.
const Codec* FindCodec(Encoding encoding) {
    const Codec* codec = std::ranges::find(kCodecs, encoding, &Codec::encoding);
    return codec == std::end(kCodecs) ? nullptr : codec;
}

const Codec& CodecOf(Encoding encoding) {
    if (const Codec* codec = FindCodec(encoding))
        return *codec;
    // Reached through EncodingCapacity and EncodeChatLine, so neither may be called with
    // Encrypted.
    throw std::invalid_argument("Encrypted lines are made by the key commands");
}

// A notice carries its message in the tag and leaves the text empty.
DecodedChat Notice(std::string text) {
    return {.encoding = Encoding::Encrypted, .tag = std::move(text)};
}

} // namespace

std::size_t EncodingCapacity(Encoding encoding) {
    return CodecOf(encoding).capacity;
}

std::string EncodeChatLine(Runtime& rt, Encoding encoding, std::string_view text) {
    // Not every encoder cuts its text: Reverse, Rot13 and Rot47 take it whole, so the caller has
    // to keep to EncodingCapacity.
    return static_cast<char>(encoding) + CodecOf(encoding).encode(rt.random, text);
}

std::optional<DecodedChat> DecodeChatLine(Runtime& rt, std::string_view line, std::string_view sender) {
    const Codec* codec = line.empty() ? nullptr : FindCodec(static_cast<Encoding>(line[0]));
    if (!codec)
        return DecryptChatMessage(rt, line, sender);
    std::string following;
    std::string text = CleanText(rt.core, codec->decode(line.substr(1), following));
    // Decoders report failure by an empty text alone. Text that is empty after cleaning is treated
    // the same way, even if `following` was set.
    if (text.empty())
        return std::nullopt;
    return DecodedChat{codec->encoding, std::string(codec->tag), std::move(text), CleanText(rt.core, following)};
}

std::optional<DecodedChat> DecryptChatMessage(Runtime& rt, std::string_view line, std::string_view sender) {
    if (!line.starts_with(static_cast<char>(Encoding::Encrypted)))
        return std::nullopt;
    const auto [flags, rawKind, text] = DecryptMessage(rt.core, line, sender);
    const std::string kind = CleanText(rt.core, rawKind);
    // Tested before the failures, so a missing key is reported even when a failure bit is set too.
    // With an RSA layer the line goes on to the tests below.
    if ((flags & core::kKeyNotLoaded) && !(flags & core::kRsaLayer))
        return Notice(kind);
    if (flags & core::kDecryptFailures)
        return std::nullopt;
    // A line that delivers a key gives only a notice; the wording depends on whether the user's
    // own name is the sender.
    if (flags & core::kKeyDelivered)
        return Notice(sender == rt.bnet.UniqueName ? fmt::format("Encrypted DES key \"{}\"", kind)
                                                   : fmt::format("DES key \"{}\" received", kind));
    if (text.empty())
        return std::nullopt;
    return DecodedChat{Encoding::Encrypted, flags & core::kDesLayer ? "DES" : "Encrypted", CleanText(rt.core, text)};
}

} // namespace qerl::bncs
