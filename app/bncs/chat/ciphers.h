#pragma once

#include "platform/random_source.h"

#include <string>
#include <string_view>

// The light-weight encodings that chat clients use among themselves, without their marks.
// A decoder gives the empty text for a payload that is not in its encoding.
namespace qerl::bncs {

// The encoders drop what goes beyond these lengths.
inline constexpr std::size_t kDmencryptCapacity = 110;
inline constexpr std::size_t kInvigchatCapacity = 70;
inline constexpr std::size_t kMiragechatCapacity = 200;

/// Characters from code 192 on become dots.
std::string EncodeDmencrypt(RandomSource& random, std::string_view text);
/// Sets `following` when something other than padding stands behind the encoded part.
std::string DecodeDmencrypt(std::string_view payload, std::string& following);

/// Pads to an even length with a dash, so a dash at the end of a text of even length is lost.
std::string EncodeInvigchat(std::string_view text);
std::string DecodeInvigchat(std::string_view payload);

std::string EncodeMiragechat(std::string_view text);
std::string DecodeMiragechat(std::string_view payload);

// Each of these is its own inverse. Without `always`, a text that stays the same gives the empty text.
std::string ApplyRot13(std::string_view text, bool always);
std::string ApplyRot47(std::string_view text, bool always);
/// Reverses the letters; every place keeps its case, and other characters their place.
std::string ReverseText(std::string_view text, bool always);

} // namespace qerl::bncs
