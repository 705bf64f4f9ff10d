#include "core/library.h"

namespace qerl::core {

std::uint64_t AddDaysToFileTime(const std::uint64_t* time, std::uint32_t days) {
    constexpr std::uint64_t kFileTimeDay = 864'000'000'000;
    return *time + days * kFileTimeDay;
}

std::uint64_t AddSeconds64(const std::uint64_t* milliseconds, std::uint32_t seconds) {
    return *milliseconds + std::uint64_t{seconds} * 1000;
}

int Subtract32(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::uint64_t Subtract64(const std::uint64_t* a, const std::uint64_t* b) {
    return *a - *b;
}

std::uint64_t MulDiv1000(const std::uint64_t* a, const std::uint64_t* b) {
    return *b == 0 ? 0 : *a * 1000 / *b;
}

int IsGreater64(const std::uint64_t* a, std::uint32_t b) {
    return *a > b;
}

int SplitSeconds(const std::uint64_t* span, int* days, int* hours, int* minutes, int* seconds) {
    *days = static_cast<int>(*span / 86400);
    *hours = static_cast<int>(*span % 86400 / 3600);
    *minutes = static_cast<int>(*span % 3600 / 60);
    *seconds = static_cast<int>(*span % 60);
    return *seconds;
}

int SplitMilliseconds(const std::uint64_t* span, int* days, int* hours, int* minutes, int* seconds) {
    const std::uint64_t wholeSeconds = *span / 1000;
    return SplitSeconds(&wholeSeconds, days, hours, minutes, seconds);
}

} // namespace qerl::core
