#include "platform/qt/termination_signals.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace qerl {
namespace {

/// A signal handler takes no context, so this descriptor is process-wide like the handler itself.
int WakeUpDescriptor() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

} // namespace

void CatchTerminationSignals() {
    WakeUpDescriptor(); // not for the handler to create
    struct sigaction action{};
    action.sa_handler = [](int) { eventfd_write(WakeUpDescriptor(), 1); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void WatchTerminationSignals(QObject& owner, const std::function<void()>& terminate) {
    // The descriptor is never read, so a loop that ends cannot use the request up for those that come after it.
    auto* notifier = new QSocketNotifier(WakeUpDescriptor(), QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, terminate);
}

} // namespace qerl
