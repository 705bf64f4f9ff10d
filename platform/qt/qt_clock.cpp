#include "platform/qt/qt_clock.h"

#include <QBasicTimer>
#include <QObject>

#include <chrono>
#include <ctime>

namespace qerl {
namespace {

class QtTimer final : public Timer, private QObject {
public:
    void Start(int milliseconds, std::function<void()> procedure) override {
        procedure_ = std::move(procedure);
        timer_.start(milliseconds, Qt::PreciseTimer, this);
    }
    void Stop() override { timer_.stop(); }
    bool IsRunning() const override { return timer_.isActive(); }

private:
    void timerEvent(QTimerEvent*) override {
        const auto procedure = procedure_; // it may restart or destroy this timer
        procedure();
    }

    QBasicTimer timer_;
    std::function<void()> procedure_;
};

} // namespace

Ticks QtClock::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t QtClock::UnixTime() const {
    return std::time(nullptr);
}

int QtClock::UtcOffset(std::int64_t unixTime) const {
    const std::time_t time = unixTime;
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::unique_ptr<Timer> QtClock::MakeTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace qerl
