#include "core/library.h"

#include <algorithm>

namespace qerl::core {
namespace {

constexpr std::uint64_t kHighestLevel = 10'000;

constexpr std::uint32_t kCreditWindow = 8500;
constexpr std::uint32_t kMillisecondLimit = 7500;
constexpr std::uint32_t kSurchargeThreshold = 3000;
constexpr std::uint32_t kSecondLimit = 1600;

std::uint32_t Drain(std::uint32_t credit, std::uint64_t amount) {
    return amount >= credit ? 0 : credit - static_cast<std::uint32_t>(amount);
}

SendPacingState AfterSending(const SendPacingState& state, std::size_t length, std::uint32_t now) {
    const std::uint32_t elapsed = now - state.lastSendTime;
    const auto cost = static_cast<std::uint32_t>(2100 + 16 * std::min<std::size_t>(length, 256));
    const std::uint32_t milliseconds = (elapsed > kCreditWindow ? 0 : Drain(state.millisecondCredit, elapsed)) + cost;
    std::uint32_t seconds = Drain(state.secondCredit, elapsed / 1000);
    if (milliseconds > kSurchargeThreshold)
        seconds += (milliseconds - kSurchargeThreshold) / 100 + 60;
    return {now, milliseconds, seconds};
}

std::uint32_t WaitFor(const SendPacingState& state) {
    if (state.millisecondCredit > kMillisecondLimit)
        return state.millisecondCredit - kMillisecondLimit;
    return Drain(state.secondCredit, kSecondLimit) * 1000;
}

} // namespace

std::uint32_t UpdateDecayCounter(int index, std::uint32_t amount) {
    DecayCounters& counters = TheLibrary().decayCounters;
    if (static_cast<std::size_t>(index) >= counters.size())
        return 0;
    if (index == 0 && amount == 0) {
        std::for_each(counters.begin() + 1, counters.end(), [](DecayCounter& counter) { counter.level = 0; });
        return 1;
    }

    const Ticks now = TheLibrary().clock->Now();
    DecayCounter& counter = counters[index];
    const auto raised = static_cast<std::uint32_t>(std::min(std::uint64_t{counter.level} + amount, kHighestLevel));
    counter.level = counter.mark == 0 ? 0 : Drain(raised, (now - counter.mark) / 2);
    if (amount != 0)
        counter.mark = now;
    return counter.level;
}

int CheckSendDelay(const char* text, int* wait) {
    Library& library = TheLibrary();
    const auto now = static_cast<std::uint32_t>(library.clock->Now());
    const SendPacingState next = AfterSending(library.sendPacing, TextOf(text).size(), now);
    const std::uint32_t delay = WaitFor(next);
    if (wait)
        *wait = static_cast<int>(delay);
    if (delay == 0)
        library.sendPacing = next;
    return delay != 0;
}

} // namespace qerl::core
