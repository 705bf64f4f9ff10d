#pragma once

#include <functional>

class QObject;

namespace qerl {

/// Has the event loop call `terminate` on SIGTERM, SIGINT or SIGHUP, for as long as `owner` lives.
void WatchTerminationSignals(QObject& owner, const std::function<void()>& terminate);

} // namespace qerl
