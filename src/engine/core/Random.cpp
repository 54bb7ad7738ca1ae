/*
 * Advances one 64-bit state per draw and mixes the old state down to 32 bits; integers and floats
 * share that sequence, so the order of calls affects every later result.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::setSeed(std::uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int lo, int hi) {
    // An empty range consumes no draw.
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // `limit` is 2^32 modulo `span`. For a span of 10 it is 6: draws 0 to 5 are repeated, leaving
    // a count divisible by 10.
    std::uint32_t r = next();
    while (r < limit) r = next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + (r % span));
}

float Random::value() {
    // 24 random bits: every value is exactly representable and below 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
