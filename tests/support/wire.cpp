/*
 * Builds messages from bytes and cuts a received stream back into messages, both with numbers low
 * byte first. The lengths in all framings count the header too: four bytes for Battle.net and
 * BotNet, three for the short one.
 */
#include "tests/support/wire.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

// A stream must end with a whole message: a cut-off one makes at() or substr throw. So does a
// length below the header, hence a length of 0 cannot loop for ever.
std::vector<Sent> Cut(std::string_view stream, std::size_t header, std::size_t idAt, std::size_t lengthAt) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(stream.at(at)); };
    std::vector<Sent> messages;
    while (!stream.empty()) {
        const std::size_t length = byte(lengthAt) + 256 * byte(lengthAt + 1);
        messages.push_back({byte(idAt), std::string(stream.substr(0, length).substr(header))});
        stream = stream.substr(length);
    }
    return messages;
}

} // namespace

// Keeps the low eight bits, which Word and Dword rely on when they pass whole values.
std::string Byte(unsigned value) {
    return {static_cast<char>(value)};
}

std::string Word(unsigned value) {
    return Byte(value) + Byte(value >> 8);
}

std::string Dword(std::uint32_t value) {
    return Word(value) + Word(value >> 16);
}

std::string Text(std::string_view text) {
    return std::string(text) + '\0';
}

std::string Hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < packed.size(); at += 2)
        bytes += Byte(std::stoi(packed.substr(at, 2), nullptr, 16));
    return bytes;
}

// Id 0x0E with a three-byte body starts FF 0E 07 00.
std::string BncsMessage(int id, std::string_view body) {
    return (Byte(0xFF) + Byte(id) + Word(body.size() + 4)).append(body);
}

std::string BotNetMessage(int id, std::string_view body) {
    return Byte(0x01) + BncsMessage(id, body).substr(1);
}

std::string ShortMessage(int id, std::string_view body) {
    return (Word(body.size() + 3) + Byte(id)).append(body);
}

void PrintTo(const Sent& message, std::ostream* out) {
    *out << fmt::format("0x{:02X} ", message.id);
    // The mask keeps a byte such as E9, negative where char is signed, from printing as a negative
    // number.
    for (const char byte : message.body)
        *out << (byte >= ' ' && byte <= '~' ? std::string{byte} : fmt::format("\\{:02x}", byte & 0xFF));
}

std::vector<Sent> CutMessages(std::string_view stream) {
    return Cut(stream, 4, 1, 2);
}

std::vector<Sent> CutShortMessages(std::string_view stream) {
    return Cut(stream, 3, 2, 0);
}

std::vector<int> IdsOf(const std::vector<Sent>& messages) {
    std::vector<int> ids;
    ids.reserve(messages.size());
    for (const Sent& message : messages)
        ids.push_back(message.id);
    return ids;
}

} // namespace qerl::test
