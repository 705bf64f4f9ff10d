/*
 * Collects the fields of one outgoing message in a body and sends it with the header that the
 * protocol wants. The insert functions append and return the buffer, so calls can be chained in
 * the order of the fields on the wire. Every send takes the body out, which leaves the buffer
 * empty for the next message. The four framed protocols share SendFramed, which also counts
 * traffic and feeds the network monitor; the other sends hand their bytes straight to the socket.
 */
#include "app/foundation/packet_buffer.h"

#include "app/foundation/bytes.h"
#include "app/foundation/framing.h"
#include "app/foundation/socket.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"

#include <stdexcept>

namespace qerl {

clsPacketBuffer& clsPacketBuffer::InsertDWORD(std::uint32_t value) {
    return InsertData(MakeDWORD(value));
}

clsPacketBuffer& clsPacketBuffer::InsertWORD(std::uint16_t value) {
    return InsertData(MakeWORD(value));
}

clsPacketBuffer& clsPacketBuffer::InsertByte(std::uint8_t value) {
    body_.bytes += static_cast<char>(value);
    return *this;
}

clsPacketBuffer& clsPacketBuffer::InsertString(std::string_view text) {
    return InsertData(text).InsertByte(0);
}

clsPacketBuffer& clsPacketBuffer::InsertPadded(std::string_view text, std::size_t width) {
    if (text.size() > width) {
        // Without this, the fields inserted so far would end up at the front of the next message.
        ClearBuffer();
        throw std::invalid_argument("a text is too long for its field");
    }
    return InsertData(text).InsertData(std::string(width - text.size(), '\0'));
}

clsPacketBuffer& clsPacketBuffer::InsertData(std::string_view data) {
    body_.bytes += data;
    return *this;
}

clsPacketBuffer& clsPacketBuffer::InsertSecretData(std::string_view data) {
    // The offset has to be noted before the append, while the body's size is still where the
    // secret begins.
    body_.secrets.emplace_back(body_.bytes.size(), data.size());
    return InsertData(data);
}

clsPacketBuffer& clsPacketBuffer::InsertSecretString(std::string_view text) {
    return InsertSecretData(text).InsertByte(0);
}

void clsPacketBuffer::ClearBuffer() {
    body_ = {};
}

void clsPacketBuffer::SendBNCSPacket(clsSocket& socket, std::uint8_t id) {
    if (rt_.lasting.ProductIndex == kCHAT)
        ClearBuffer();
    else
        SendFramed(kBNCSFraming, socket, id);
}

void clsPacketBuffer::SendMCPPacket(clsSocket& socket, std::uint8_t id) {
    SendFramed(kMCPFraming, socket, id);
}

void clsPacketBuffer::SendBNLSPacket(clsSocket& socket, std::uint8_t id) {
    SendFramed(kBNLSFraming, socket, id);
}

void clsPacketBuffer::SendBotNetPacket(clsSocket& socket, std::uint8_t id) {
    SendFramed(kBotNetFraming, socket, id);
}

void clsPacketBuffer::SendUDPPacket(clsSocket& socket, std::uint32_t id) {
    socket.SendData(MakeDWORD(id) + Take().bytes);
}

void clsPacketBuffer::SendUDPGamePacket(clsSocket& socket, std::string_view host, int port) {
    const std::string body = Take().bytes;
    // The length covers itself, the checksum and the body, but not the leading zero DWORD. A body
    // of 10 bytes gives a length of 14 in a datagram of 18. The checksum is taken over the length
    // and the body.
    const std::string checked = MakeLength(body.size() + 4) + body;
    socket.SetRemote(host, port);
    socket.SendData(MakeDWORD(0) + MakeWORD(UDPGameChecksum(checked)) + checked);
}

void clsPacketBuffer::SendD2GSPacket(clsSocket& socket, std::uint8_t id) {
    socket.SendData(static_cast<char>(id) + Take().bytes);
}

void clsPacketBuffer::SendFileServerPacket(clsSocket& socket) {
    const std::string body = Take().bytes;
    socket.SendData(MakeLength(body.size() + 2) + body);
}

void clsPacketBuffer::SendFramed(const Framing& framing, clsSocket& socket, std::uint8_t id) {
    // Taken before the closed check and before Frame can throw, so the buffer is empty on those
    // paths too.
    const Body body = Take();
    if (socket.IsClosed())
        return;
    std::string message = framing.Frame(id, body.bytes);
    socket.SendData(message);
    rt_.links[framing.kind].traffic.TotalBytesSent += message.size();
    if (!rt_.NetworkMonitorOpen)
        return;
    // Masks the copy for the trace only after sending. Offsets count from the start of the body,
    // so in a BNCS message a secret at 8 lies at 12. The replacement has the same length, which
    // keeps the later offsets right.
    for (const auto& [offset, length] : body.secrets)
        message.replace(framing.HeaderSize() + offset, length, length, kMaskedByte);
    TraceSent(rt_, framing.channel, framing.NameOf(id), message);
}

// Works from the last byte to the first with two running sums modulo 255. For the bytes 1, 2 the
// sum ends at 3 and the sum of sums at 5, so high is 255 - 8 = 247, low is 255 - 250 = 5, and the
// result is 0xF705. Neither half can be 0; no bytes at all give 0xFFFF.
std::uint16_t UDPGameChecksum(std::string_view bytes) {
    std::uint32_t sum = 0;
    std::uint32_t sumOfSums = 0;
    for (const char byte : Reversed(bytes)) {
        sum += ByteOf(byte);
        if (sum > 255)
            sum -= 255;
        sumOfSums = (sumOfSums + sum) % 255;
    }
    const std::uint32_t high = 255 - (sum + sumOfSums) % 255;
    const std::uint32_t low = 255 - (sum + high) % 255;
    return static_cast<std::uint16_t>(high << 8 | low);
}

} // namespace qerl
