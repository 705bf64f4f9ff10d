#include "tests/e2e/driver/driver.h"

#include <QGenericPlugin>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace qerl::driver {
namespace {

struct Operation {
    const char* name;
    QJsonValue (*run)(const Request&);
};

constexpr Operation kOperations[] = {
    {"windows", Windows},      {"text", Text},       {"runs", Runs}, {"rows", Rows},
    {"property", Property},    {"grab", Grab},       {"type", Type}, {"press", Press},
    {"click", Click},          {"tooltip", ToolTip}, {"set", Set},   {"close", Close},
    {"menu_items", MenuItems}, {"choose", Choose},
};

QJsonObject Perform(const Request& request) {
    const auto* operation = std::ranges::find(kOperations, request["op"].toString(), &Operation::name);
    if (operation == std::end(kOperations))
        return {{"refused", "unknown operation"}};
    try {
        return {{"value", operation->run(request)}};
    } catch (const Refusal& refusal) {
        return {{"refused", refusal.what()}};
    }
}

/// One JSON object a line, each way.
void Serve(QLocalSocket* socket) {
    if (!socket->canReadLine())
        return;
    // The answer leaves from the event loop: when the operation is done, or when it has opened something modal.
    const auto answer = std::make_shared<QJsonObject>();
    QTimer::singleShot(0, socket, [=] {
        socket->write(QJsonDocument(*answer).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    });
    *answer = Perform(QJsonDocument::fromJson(socket->readLine()).object());
}

} // namespace

/// Loaded by QT_QPA_GENERIC_PLUGINS=driver:<path of the socket to serve>.
class Plugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "plugin.json")

public:
    QObject* create(const QString&, const QString& path) override {
        auto* server = new QLocalServer;
        connect(server, &QLocalServer::newConnection, server, [server] {
            QLocalSocket* socket = server->nextPendingConnection();
            // Queued, because a socket does not signal again while its last signal is being handled.
            connect(socket, &QLocalSocket::readyRead, socket, [socket] { Serve(socket); }, Qt::QueuedConnection);
        });
        server->listen(path);
        return server;
    }
};

} // namespace qerl::driver

#include "plugin.moc"
