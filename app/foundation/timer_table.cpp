#include "app/foundation/timer_table.h"

#include <exception>

namespace qerl {
namespace {

std::size_t SlotOf(TimerId id) {
    return static_cast<std::size_t>(id) - 1;
}

} // namespace

TimerTable::TimerTable(Clock& clock, std::function<void(std::string_view)> report) : report_(std::move(report)) {
    for (auto& slot : slots_)
        slot = clock.MakeTimer();
}

void TimerTable::StartTimer(int milliseconds, TimerId id, std::function<void()> procedure) {
    slots_[SlotOf(id)]->Start(milliseconds, [this, procedure = std::move(procedure)] {
        try {
            procedure();
        } catch (const std::exception& error) {
            report_(error.what());
        }
    });
}

void TimerTable::StopTimer(TimerId id) {
    slots_[SlotOf(id)]->Stop();
}

bool TimerTable::IsRunning(TimerId id) const {
    return slots_[SlotOf(id)]->IsRunning();
}

void TimerTable::StopAll() {
    for (auto& slot : slots_)
        slot->Stop();
}

} // namespace qerl
