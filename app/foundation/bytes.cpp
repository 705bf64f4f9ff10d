#include "app/foundation/bytes.h"

#include "app/foundation/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace qerl {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kBytesPerLine = 16;

std::string DumpLine(std::size_t offset, std::string_view bytes) {
    constexpr std::uint8_t kSoftHyphen = 173; // invisible, so it would shift the column
    std::string hex;
    std::string characters;
    for (const char byte : bytes) {
        hex += fmt::format("{:02X} ", ByteOf(byte));
        characters += ByteOf(byte) < ' ' || ByteOf(byte) == kSoftHyphen ? '.' : byte;
    }
    hex.resize(3 * kBytesPerLine, ' ');
    return fmt::format("{:04X}:  {}  {}", offset & 0xFFFF, hex, characters);
}

bool IsOctet(std::string_view part) {
    const auto value = IsDigits(part) ? ParseInteger(part) : std::nullopt;
    return value && *value <= 0xFF;
}

} // namespace

std::string MakeDWORD(std::uint32_t value) {
    return MakeWORD(value & 0xFFFF) + MakeWORD(value >> 16);
}

std::string MakeWORD(std::uint16_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::uint32_t GetDWORD(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= std::uint32_t{ByteOf(bytes[i])} << (8 * i);
    return value;
}

std::uint16_t GetWORD(std::string_view bytes) {
    return static_cast<std::uint16_t>(GetDWORD(bytes));
}

std::uint32_t PackCode(std::string_view code) {
    return GetDWORD(Reversed(code));
}

std::string UnpackCode(std::uint32_t packed) {
    return Reversed(MakeDWORD(packed));
}

bool IsHexText(std::string_view text) {
    return text.size() % 2 == 0 && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

std::string HexToString(std::string_view hex) {
    std::string digits = ToLower(hex);
    std::erase(digits, ' ');
    if (!IsHexText(digits))
        return {};
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(kHexDigits.find(digits[i]) << 4 | kHexDigits.find(digits[i + 1]));
    return std::ranges::all_of(bytes, [](char byte) { return ByteOf(byte) < ' '; }) ? std::string() : bytes;
}

std::string StringToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += {kHexDigits[ByteOf(byte) >> 4], kHexDigits[ByteOf(byte) & 0xF]};
    return hex;
}

std::string HexDump(std::string_view bytes) {
    std::string dump;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
        if (offset > 0)
            dump += "\r\n";
        dump += DumpLine(offset, bytes.substr(offset, kBytesPerLine));
    }
    return dump;
}

std::string IPToString(std::uint32_t address) {
    return fmt::format("{}.{}.{}.{}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}

bool IsDottedNumber(std::string_view text) {
    const auto parts = Split(text, ".");
    return parts.size() == 4 && std::ranges::all_of(parts, IsOctet);
}

std::uint32_t StringToIP(std::string_view dotted) {
    constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;
    if (!IsDottedNumber(dotted))
        return kNoAddress;
    std::string octets;
    for (const std::string_view part : Split(dotted, "."))
        octets += static_cast<char>(*ParseInteger(part));
    return GetDWORD(octets);
}

std::string_view KillNull(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace qerl
