/*
 * Opens transports and looks up host names through Qt. The callback of a look-up is owned by the
 * returned QtLookup, while the handler given to Qt holds a weak_ptr to it, so destroying the
 * QtLookup is enough to silence a late answer.
 */
#include "platform/qt/qt_network.h"

#include "platform/qt/qt_transport.h"

#include <QCoreApplication>
#include <QHostInfo>

#include <utility>

namespace qerl {
namespace {

std::string FirstIPv4Address(const QHostInfo& info) {
    for (const QHostAddress& address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString().toStdString();
    // A failed look-up lists no addresses, so it ends here like a host that has no IPv4 address.
    return {};
}

/// The application receives the answer, and passes it on if this still exists: Qt leaks one whose receiver is gone.
class QtLookup final : public Lookup {
public:
    QtLookup(const std::string& host, Network::Resolved resolved)
        : resolved_(std::make_shared<Network::Resolved>(std::move(resolved))) {
        QHostInfo::lookupHost(QString::fromLatin1(host.data(), std::ssize(host)), QCoreApplication::instance(),
                              [wanted = std::weak_ptr(resolved_)](const QHostInfo& info) {
                                  // The lock keeps the callback alive while it runs, even if it
                                  // destroys the QtLookup that owns it.
                                  if (const auto answer = wanted.lock())
                                      (*answer)(FirstIPv4Address(info));
                              });
    }

private:
    std::shared_ptr<Network::Resolved> resolved_;
};

} // namespace

std::unique_ptr<Transport> QtNetwork::Open(SocketProtocol protocol) {
    return protocol == SocketProtocol::Tcp ? OpenTcpTransport() : OpenUdpTransport();
}

std::unique_ptr<Lookup> QtNetwork::Resolve(const std::string& host, Resolved resolved) {
    return std::make_unique<QtLookup>(host, std::move(resolved));
}

} // namespace qerl
