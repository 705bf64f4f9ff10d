/*
 * Simulates time that moves only in Advance. Starting a timer puts it on the clock's list,
 * stopping or destroying it takes it off, and the timers refer to the clock, which must outlive
 * them.
 */
#include "tests/support/fake_clock.h"

#include <algorithm>

namespace qerl::test {

class FakeClock::FakeTimer final : public Timer {
public:
    explicit FakeTimer(FakeClock& clock) : clock_(clock) {}
    ~FakeTimer() override { std::erase(clock_.running_, this); }

    void Start(int milliseconds, std::function<void()> procedure) override {
        Stop();
        // A repeat interval of 0 would let Advance fire the timer at one instant for ever.
        interval_ = std::max(milliseconds, 1);
        due = clock_.now_ + milliseconds;
        procedure_ = std::move(procedure);
        clock_.running_.push_back(this);
    }

    void Stop() override { std::erase(clock_.running_, this); }
    bool IsRunning() const override { return std::ranges::count(clock_.running_, this) > 0; }

    void Fire() {
        // Set before the call, so that a restart by the procedure keeps its own due time.
        due += interval_;
        // Copied, as the procedure may restart or destroy this timer while it runs.
        const auto procedure = procedure_;
        procedure();
    }

    Ticks due = 0;

private:
    FakeClock& clock_;
    Ticks interval_ = 0;
    std::function<void()> procedure_;
};

std::unique_ptr<Timer> FakeClock::MakeTimer() {
    return std::make_unique<FakeTimer>(*this);
}

void FakeClock::Advance(Ticks milliseconds) {
    const Ticks end = now_ + milliseconds;
    while (!running_.empty()) {
        FakeTimer* next = std::ranges::min(running_, {}, &FakeTimer::due);
        if (next->due > end)
            break;
        now_ = next->due;
        next->Fire();
    }
    now_ = end;
}

} // namespace qerl::test
