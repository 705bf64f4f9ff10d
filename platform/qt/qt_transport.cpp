/*
 * Holds what the TCP and UDP transports have in common: binding, reporting both ends of the
 * socket, and translating Qt's addresses and error codes to the program's own. The derived class
 * creates the socket, and the base owns it from then on.
 */
#include "platform/qt/qt_transport.h"

#include <QNetworkProxy>

#include <utility>

namespace qerl {

QtTransport::QtTransport(std::unique_ptr<QAbstractSocket> socket) : socket_(std::move(socket)) {
    // Set before any bind or connect, so that a proxy configured for the application does not
    // apply.
    socket_->setProxy(QNetworkProxy::NoProxy);
}

SocketError QtTransport::Bind(const Endpoint& local) {
    const QHostAddress address = ToHostAddress(local);
    // Text that is no valid address gives a null QHostAddress. An empty address has already become
    // AnyIPv4 and passes.
    if (address.isNull())
        return kAddressNotAvailable;
    return socket_->bind(address, local.port) ? kNoSocketError : ToSocketError(socket_->error());
}

Endpoint QtTransport::Local() const {
    return ToEndpoint(socket_->localAddress(), socket_->localPort());
}

Endpoint QtTransport::Remote() const {
    return ToEndpoint(socket_->peerAddress(), socket_->peerPort());
}

// Takes the first match in the table; an error without an entry, such as a proxy or TLS one,
// becomes kConnectionAborted.
SocketError ToSocketError(QAbstractSocket::SocketError error) {
    constexpr std::pair<QAbstractSocket::SocketError, SocketError> kErrors[] = {
        {QAbstractSocket::ConnectionRefusedError, kConnectionRefused},
        {QAbstractSocket::RemoteHostClosedError, kConnectionReset},
        {QAbstractSocket::HostNotFoundError, kHostNotFound},
        {QAbstractSocket::SocketAccessError, kPermissionDenied},
        {QAbstractSocket::SocketResourceError, kTooManyOpenFiles},
        {QAbstractSocket::SocketTimeoutError, kConnectionTimedOut},
        {QAbstractSocket::DatagramTooLargeError, kMessageTooLong},
        {QAbstractSocket::NetworkError, kNetworkUnreachable},
        {QAbstractSocket::AddressInUseError, kAddressInUse},
        {QAbstractSocket::SocketAddressNotAvailableError, kAddressNotAvailable},
        {QAbstractSocket::UnsupportedSocketOperationError, kOperationNotSupported},
    };
    for (const auto& [theirs, ours] : kErrors)
        if (theirs == error)
            return ours;
    return kConnectionAborted;
}

// The empty case is handled apart because QHostAddress would turn an empty text into a null
// address, which Bind refuses.
QHostAddress ToHostAddress(const Endpoint& endpoint) {
    return endpoint.address.empty() ? QHostAddress(QHostAddress::AnyIPv4)
                                    : QHostAddress(QString::fromStdString(endpoint.address));
}

Endpoint ToEndpoint(const QHostAddress& address, quint16 port) {
    return {address.toString().toStdString(), port};
}

} // namespace qerl
