#pragma once

#include "app/bncs/session.h"

#include <optional>

namespace qerl::bncs {

/// Each is the mark that leads a line in that encoding.
enum class Encoding : char {
    Hex = '\xA3',
    Dmencrypt = '\xA4',
    Base64 = '\xE6',
    Invigchat = '\x95',
    Reverse = '\xB7',
    Miragechat = '\xB8',
    Rot13 = '\xA5',
    Rot47 = '\xA6',
    Encrypted = '\xBB',
};

struct DecodedChat {
    Encoding encoding;
    std::string tag;       // the encoding's name; for an encrypted line the cipher's, or a notice
    std::string text;      // cleaned; empty when the tag says it all
    std::string following; // what stands behind the encoded part of a Dmencrypt line
};

/// The most characters that one line in the encoding can carry.
std::size_t EncodingCapacity(Encoding encoding);
/// The mark and the encoded text. Encrypted lines come from the key commands instead.
std::string EncodeChatLine(Runtime& rt, Encoding encoding, std::string_view text);
/// Nothing for a line that has no mark or does not decode.
std::optional<DecodedChat> DecodeChatLine(Runtime& rt, std::string_view line, std::string_view sender);
/// The same for encrypted lines alone. A key that the line delivers is stored.
std::optional<DecodedChat> DecryptChatMessage(Runtime& rt, std::string_view line, std::string_view sender);

} // namespace qerl::bncs
