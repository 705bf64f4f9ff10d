#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Builds and cuts messages for tests, without any of the program's own code.
namespace qerl::test {

std::string Byte(unsigned value);
std::string Word(unsigned value);
std::string Dword(std::uint32_t value);
/// The text and a NUL.
std::string Text(std::string_view text);
/// "01 ff" gives two bytes.
std::string Hex(std::string_view digits);

std::string BncsMessage(int id, std::string_view body = {});
std::string BotNetMessage(int id, std::string_view body = {});
/// The framing of the realm and of the logon service.
std::string ShortMessage(int id, std::string_view body = {});

struct Sent {
    int id;
    std::string body;
    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& message, std::ostream* out);

/// Cuts a stream of Battle.net or BotNet messages, or one in the short framing.
std::vector<Sent> CutMessages(std::string_view stream);
std::vector<Sent> CutShortMessages(std::string_view stream);
std::vector<int> IdsOf(const std::vector<Sent>& messages);

} // namespace qerl::test
