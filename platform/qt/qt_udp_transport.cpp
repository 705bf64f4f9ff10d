/*
 * Sends and receives single datagrams through a QUdpSocket. Outcomes of a send are posted to the
 * event loop, so the listener does not run inside SendTo. Stream operations are refused: Listen
 * returns the error, while Connect and Send report it through OnFailed.
 */
#include "platform/qt/qt_transport.h"

#include <QUdpSocket>

namespace qerl {
namespace {

// Above the 65535 that UDP's 16-bit length field can express, so no datagram is cut short.
constexpr std::size_t kLargestDatagram = 65536;

class UdpTransport final : public QtTransport {
public:
    UdpTransport() : QtTransport(std::make_unique<QUdpSocket>()) {
        Watch(&QAbstractSocket::readyRead, [this] { Deliver(); });
    }

    SocketError Listen() override { return kOperationNotSupported; }
    void Connect(const Endpoint&) override { Fail(kOperationNotSupported); }
    void Send(std::string_view) override { Fail(kOperationNotSupported); }
    void Shutdown() override {}

    void SendTo(std::string_view datagram, const Endpoint& remote) override {
        // Binds to any IPv4 address and port 0, for which the system picks a free port. A socket
        // bound earlier keeps its address.
        if (socket_->state() != QAbstractSocket::BoundState)
            Bind({});
        if (Udp().writeDatagram(datagram.data(), std::ssize(datagram), ToHostAddress(remote), remote.port) < 0)
            Fail(ToSocketError(socket_->error()));
        else
            Post([this, sent = datagram.size()] { listener_->OnWritten(sent, 0); });
    }

private:
    // The cast holds because the constructor passes a QUdpSocket to the base.
    QUdpSocket& Udp() { return static_cast<QUdpSocket&>(*socket_); }

    void Fail(SocketError error) {
        Post([this, error] { listener_->OnFailed(error); });
    }

    // One datagram for each turn of the event loop; Qt signals again while more are waiting.
    void Deliver() {
        std::string datagram(kLargestDatagram, '\0');
        QHostAddress address;
        quint16 port = 0;
        const qint64 size = Udp().readDatagram(datagram.data(), std::ssize(datagram), &address, &port);
        // The check also keeps the -1 of a failed read from turning into a huge length in substr.
        if (size > 0)
            listener_->OnReceived(std::string_view(datagram).substr(0, size), ToEndpoint(address, port));
    }
};

} // namespace

std::unique_ptr<Transport> OpenUdpTransport() {
    return std::make_unique<UdpTransport>();
}

} // namespace qerl
