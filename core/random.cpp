#include "core/library.h"

namespace qerl::core {
namespace {

std::uint32_t Next15Bits(std::uint32_t& state) {
    state = state * 1'103'515'245 + 12'345;
    return (state >> 16) & 0x7FFF;
}

} // namespace

std::uint32_t GetRandomNumber(int seed) {
    Library& library = TheLibrary();
    if ((seed & 0xFF) != 0) {
        library.randomState = static_cast<std::uint32_t>(library.clock->UnixTime());
        return 1;
    }
    const std::uint32_t high = Next15Bits(library.randomState);
    return high << 16 | Next15Bits(library.randomState);
}

} // namespace qerl::core
