#pragma once

#include <QThread>

#include <type_traits>

namespace qerl {

/// For calls that need an event loop to get their answer. A loop nested in the program's own would let timers and
/// sockets run in the middle of the caller; here the caller simply waits, so the two threads never run side by side.
class WorkerThread {
public:
    WorkerThread() { context_.moveToThread(&thread_); }

    ~WorkerThread() {
        thread_.quit();
        thread_.wait();
    }

    template <class Function>
    auto Call(Function function) {
        std::invoke_result_t<Function> result{};
        thread_.start(); // unless it is running
        QMetaObject::invokeMethod(&context_, [&] { result = function(); }, Qt::BlockingQueuedConnection);
        return result;
    }

private:
    QThread thread_;
    QObject context_;
};

} // namespace qerl
