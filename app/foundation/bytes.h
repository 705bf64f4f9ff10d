#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Binary data and text are both held as std::string, one byte a character. Integers in them are little-endian.
namespace qerl {

constexpr std::uint8_t ByteOf(char character) {
    return static_cast<std::uint8_t>(character);
}

std::string MakeDWORD(std::uint32_t value);
std::string MakeWORD(std::uint16_t value);
/// Missing bytes count as 0. A peer's message is read with `PacketReader` instead.
std::uint32_t GetDWORD(std::string_view bytes);
std::uint16_t GetWORD(std::string_view bytes);

/// Four-character codes travel backwards: "STAR" is the DWORD 0x53544152.
std::uint32_t PackCode(std::string_view code);
std::string UnpackCode(std::uint32_t packed);

/// True for an even number of digits and lower-case letters a to f.
bool IsHexText(std::string_view text);
/// Ignores blanks and letter case. Empty for bad text, and for text that yields nothing but control bytes.
std::string HexToString(std::string_view hex);
std::string StringToHex(std::string_view bytes);
std::string HexDump(std::string_view bytes);

/// An address as messages hold it: the first octet in the lowest byte.
std::string IPToString(std::uint32_t address);
/// Whether the text is four numbers from 0 to 255 joined by dots. Anything else is a name to be looked up.
bool IsDottedNumber(std::string_view text);
/// The reverse of `IPToString`; 0xFFFFFFFF for a text that is no address.
std::uint32_t StringToIP(std::string_view dotted);

std::string_view KillNull(std::string_view text);

} // namespace qerl
