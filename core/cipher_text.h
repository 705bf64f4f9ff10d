#pragma once

#include <string>
#include <string_view>

// How bytes travel in a chat line: the bit layout of Base64, in the characters 0x80 to 0xBF.
namespace qerl::core {

std::string EncodeCipherText(std::string_view bytes);
/// Empty for a text that is not made of whole groups of the alphabet.
std::string DecodeCipherText(std::string_view text);
bool IsEncodedText(std::string_view text);

} // namespace qerl::core
