#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qerl {

class clsSocket;
struct Framing;
struct Runtime;

/// Where every outgoing binary message is put together. It is empty again after every send, however that ends.
/// A message for a closed socket is dropped; one that is too long throws `std::overflow_error`.
class clsPacketBuffer {
public:
    explicit clsPacketBuffer(Runtime& rt) : rt_(rt) {}

    clsPacketBuffer& InsertDWORD(std::uint32_t value);
    clsPacketBuffer& InsertWORD(std::uint16_t value);
    clsPacketBuffer& InsertByte(std::uint8_t value);
    /// The text and one NUL.
    clsPacketBuffer& InsertString(std::string_view text);
    /// The text, and NULs up to the width. Throws `std::invalid_argument` for a longer text.
    clsPacketBuffer& InsertPadded(std::string_view text, std::size_t width);
    clsPacketBuffer& InsertData(std::string_view data);
    /// Like `InsertData` and `InsertString`, for a password, proof or key: the trace masks it.
    clsPacketBuffer& InsertSecretData(std::string_view data);
    clsPacketBuffer& InsertSecretString(std::string_view text);
    void ClearBuffer();

    /// Sends nothing on the text gateway, so that the message builders can run there unchanged.
    void SendBNCSPacket(clsSocket& socket, std::uint8_t id);
    void SendMCPPacket(clsSocket& socket, std::uint8_t id);
    void SendBNLSPacket(clsSocket& socket, std::uint8_t id);
    void SendBotNetPacket(clsSocket& socket, std::uint8_t id);
    void SendUDPPacket(clsSocket& socket, std::uint32_t id);
    void SendUDPGamePacket(clsSocket& socket, std::string_view host, int port);
    void SendD2GSPacket(clsSocket& socket, std::uint8_t id);
    void SendFileServerPacket(clsSocket& socket);

private:
    struct Body {
        std::string bytes;
        std::vector<std::pair<std::size_t, std::size_t>> secrets; // offset and length
    };

    Body Take() { return std::exchange(body_, {}); }
    void SendFramed(const Framing& framing, clsSocket& socket, std::uint8_t id);

    Runtime& rt_;
    Body body_;
};

std::uint16_t UDPGameChecksum(std::string_view bytes);

} // namespace qerl
