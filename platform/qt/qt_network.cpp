#include "platform/qt/qt_network.h"

#include <stdexcept>

namespace qerl {

std::unique_ptr<Transport> QtNetwork::Open(SocketProtocol) {
    throw std::logic_error("no transport yet");
}

std::unique_ptr<Lookup> QtNetwork::Resolve(const std::string&, Resolved) {
    throw std::logic_error("no resolver yet");
}

} // namespace qerl
