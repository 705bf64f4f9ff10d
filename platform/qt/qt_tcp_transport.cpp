#include "platform/qt/qt_transport.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

#include <utility>

namespace qerl {
namespace {

/// One turn of the event loop takes no more than this; the rest of a flood waits with its sender.
constexpr qint64 kMostUnreadBytes = 64 * 1024;
/// A peer that leaves this much untaken has stopped reading.
constexpr qint64 kMostUnsentBytes = 4 * 1024 * 1024;

class TcpTransport final : public QtTransport {
public:
    explicit TcpTransport(std::unique_ptr<QTcpSocket> socket) : QtTransport(std::move(socket)) {
        socket_->setReadBufferSize(kMostUnreadBytes);
        if (IsConnected())
            Prepare();
        Watch(&QAbstractSocket::connected, [this] { OnConnected(); });
        Watch(&QAbstractSocket::readyRead, [this] { Deliver(); });
        Watch(&QAbstractSocket::bytesWritten, [this](qint64 count) { OnWritten(count); });
        Watch(&QAbstractSocket::errorOccurred, [this](QAbstractSocket::SocketError error) { OnError(error); });
    }

    SocketError Listen() override {
        const Endpoint local = Local();
        socket_->abort(); // it has only kept the address for the listener
        server_ = std::make_unique<QTcpServer>();
        server_->setProxy(QNetworkProxy::NoProxy);
        connect(server_.get(), &QTcpServer::newConnection, this, [this] { OnIncoming(); }, Qt::QueuedConnection);
        return server_->listen(ToHostAddress(local), local.port) ? kNoSocketError
                                                                 : ToSocketError(server_->serverError());
    }

    void Connect(const Endpoint& remote) override { socket_->connectToHost(ToHostAddress(remote), remote.port); }

    void Send(std::string_view bytes) override {
        if (!IsConnected())
            return;
        if (socket_->bytesToWrite() + std::ssize(bytes) <= kMostUnsentBytes) {
            socket_->write(bytes.data(), std::ssize(bytes));
            return;
        }
        socket_->abort();
        Post([this] { End(kNoBufferSpace); });
    }

    void SendTo(std::string_view datagram, const Endpoint&) override { Send(datagram); }

    void Shutdown() override {
        shuttingDown_ = true;
        socket_->flush(); // at exit there is no later turn of the event loop
        EndStreamIfDue();
    }

    Endpoint Local() const override {
        return server_ ? ToEndpoint(server_->serverAddress(), server_->serverPort()) : QtTransport::Local();
    }

private:
    bool IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

    void Prepare() {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        peer_ = Remote();
    }

    // Qt can only close both directions, which resets a peer that is still talking and may cost it our last bytes.
    void EndStreamIfDue() {
        if (shuttingDown_ && IsConnected() && socket_->bytesToWrite() == 0)
            ::shutdown(static_cast<int>(Handle()), SHUT_WR);
    }

    void OnConnected() {
        Prepare();
        const QPointer<QObject> alive(static_cast<QObject*>(this));
        listener_->OnConnected();
        if (alive)
            socket_->flush(); // the greeting need not wait for the next turn of the event loop
    }

    void Deliver() {
        if (socket_->bytesAvailable() == 0 || !socket_->isOpen())
            return;
        const QByteArray bytes = socket_->readAll();
        listener_->OnReceived({bytes.data(), static_cast<std::size_t>(bytes.size())}, Endpoint(peer_));
    }

    void OnWritten(qint64 count) {
        EndStreamIfDue();
        listener_->OnWritten(count, socket_->bytesToWrite());
    }

    void OnIncoming() {
        std::unique_ptr<QTcpSocket> connection(server_->nextPendingConnection());
        if (!connection)
            return;
        connection->setParent(nullptr);
        listener_->OnIncoming(std::make_unique<TcpTransport>(std::move(connection)));
    }

    void OnError(QAbstractSocket::SocketError error) {
        const QPointer<QObject> alive(static_cast<QObject*>(this));
        Deliver();
        if (alive)
            End(error == QAbstractSocket::RemoteHostClosedError ? kNoSocketError : ToSocketError(error));
    }

    void End(SocketError error) {
        if (std::exchange(ended_, true))
            return;
        if (error == kNoSocketError)
            listener_->OnClosed();
        else
            listener_->OnFailed(error);
    }

    std::unique_ptr<QTcpServer> server_;
    Endpoint peer_;
    bool shuttingDown_ = false;
    bool ended_ = false;
};

} // namespace

std::unique_ptr<Transport> OpenTcpTransport() {
    return std::make_unique<TcpTransport>(std::make_unique<QTcpSocket>());
}

} // namespace qerl
