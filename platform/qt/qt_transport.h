#pragma once

#include "platform/transport.h"

#include <QAbstractSocket>
#include <QHostAddress>

namespace qerl {

/// What the TCP and the UDP transport share. Every signal of a Qt socket is taken through the event queue: the
/// listener then never runs inside Qt's socket code or inside one of its own calls, and may destroy the transport.
class QtTransport : public Transport, protected QObject {
public:
    void SetListener(TransportListener& listener) override { listener_ = &listener; }
    SocketError Bind(const Endpoint& local) override;
    Endpoint Local() const override;
    Endpoint Remote() const override;
    std::intptr_t Handle() const override { return socket_->socketDescriptor(); }

protected:
    explicit QtTransport(std::unique_ptr<QAbstractSocket> socket);

    template <class Signal, class Slot>
    void Watch(Signal signal, Slot slot) {
        connect(socket_.get(), signal, this, std::move(slot), Qt::QueuedConnection);
    }

    template <class Call>
    void Post(Call call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    }

    const std::unique_ptr<QAbstractSocket> socket_;
    TransportListener* listener_ = nullptr;
};

std::unique_ptr<Transport> OpenTcpTransport();
std::unique_ptr<Transport> OpenUdpTransport();

SocketError ToSocketError(QAbstractSocket::SocketError error);
QHostAddress ToHostAddress(const Endpoint& endpoint);
Endpoint ToEndpoint(const QHostAddress& address, quint16 port);

} // namespace qerl
