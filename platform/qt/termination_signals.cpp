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

void WatchTerminationSignals(QObject& owner, const std::function<void()>& terminate) {
    auto* notifier = new QSocketNotifier(WakeUpDescriptor(), QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [terminate] {
        eventfd_t count = 0;
        eventfd_read(WakeUpDescriptor(), &count);
        terminate();
    });

    struct sigaction action{};
    action.sa_handler = [](int) { eventfd_write(WakeUpDescriptor(), 1); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace qerl
