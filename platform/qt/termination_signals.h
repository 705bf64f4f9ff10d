#pragma once

#include <functional>

class QObject;

namespace qerl {

/// From now on SIGTERM, SIGINT and SIGHUP only ask the program to end. The request stands until it has.
void CatchTerminationSignals();
/// While the request stands and `owner` lives, every turn of an event loop in the calling thread runs `terminate`.
void WatchTerminationSignals(QObject& owner, const std::function<void()>& terminate);

} // namespace qerl
