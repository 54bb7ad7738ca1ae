#pragma once

#include <cstdint>

namespace engine {

// Seeded uniform random numbers (PCG32), identical on every platform for a given seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    // The whole generator, to carry a sequence on elsewhere (a replay).
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

    // Uniform int in [lo, hi); lo when the range is empty.
    int range(int lo, int hi);
    // Uniform float in [0, 1).
    float value();
    // Uniform float in [lo, hi].
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }

private:
    std::uint32_t next();
    std::uint64_t state_ = 0;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
};

}  // namespace engine
