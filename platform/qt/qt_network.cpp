#include "platform/qt/qt_network.h"

#include "platform/qt/qt_transport.h"

#include <QHostInfo>

#include <utility>

namespace qerl {
namespace {

std::string FirstIPv4Address(const QHostInfo& info) {
    for (const QHostAddress& address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString().toStdString();
    return {};
}

/// Qt drops the answer for a receiver that is gone.
class QtLookup final : public Lookup, private QObject {
public:
    QtLookup(const std::string& host, Network::Resolved resolved) : resolved_(std::move(resolved)) {
        QHostInfo::lookupHost(QString::fromLatin1(host.data(), std::ssize(host)), static_cast<QObject*>(this),
                              [this](const QHostInfo& info) { Answer(FirstIPv4Address(info)); });
    }

private:
    // Through the queue, so that the callback can destroy this object without Qt's own code on the stack.
    void Answer(const std::string& address) {
        QMetaObject::invokeMethod(
            this, [resolved = std::move(resolved_), address] { resolved(address); }, Qt::QueuedConnection);
    }

    Network::Resolved resolved_;
};

} // namespace

std::unique_ptr<Transport> QtNetwork::Open(SocketProtocol protocol) {
    return protocol == SocketProtocol::Tcp ? OpenTcpTransport() : OpenUdpTransport();
}

std::unique_ptr<Lookup> QtNetwork::Resolve(const std::string& host, Resolved resolved) {
    return std::make_unique<QtLookup>(host, std::move(resolved));
}

} // namespace qerl
