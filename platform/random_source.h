#pragma once

#include <cstdint>
#include <string>

namespace qerl {

/// The system's random source; good enough for keys and passwords.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next32() = 0;

    /// 0 <= r < 1.
    double Uniform() { return Next32() / 4294967296.0; }
    /// One of 0 to count - 1.
    int Below(std::size_t count) { return static_cast<int>(Uniform() * static_cast<double>(count)); }

    std::string Bytes(std::size_t count) {
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(Next32() >> 24);
        return bytes;
    }
};

} // namespace qerl
