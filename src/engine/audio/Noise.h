#pragma once

#include <cstdint>

namespace engine {

// Seeded white noise (xorshift32): the same seed always gives the same hiss, so a synthesised
// clip is byte-for-byte the same on every run and every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Uniform in [-1, 1).
    float white();
    // Uniform in [0, 1): for placing random events such as crackles.
    float uniform();

private:
    std::uint32_t nextBits();

    std::uint32_t state_;
};

}  // namespace engine
