#include "engine/audio/Noise.h"

namespace engine {

// xorshift never leaves the all-zero state, so seed 0 is moved to a fixed non-zero state.
Noise::Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

std::uint32_t Noise::nextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Noise::uniform() {
    return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f);
}

float Noise::white() {
    return uniform() * 2.0f - 1.0f;
}

}  // namespace engine
