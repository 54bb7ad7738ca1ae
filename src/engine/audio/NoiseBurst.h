#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Sweep.h"

namespace engine {

// Seeded noise through a filter whose cutoff may sweep, shaped by an envelope: hiss, swish,
// crunch and the body of every drum. It lasts as long as its envelope.
struct NoiseBurst {
    std::uint32_t seed = 1;
    FilterShape filter = FilterShape::BandPass;
    Sweep cutoff = Sweep::constant(2000.0f);
    float resonance = 0.707f;
    Envelope envelope = Envelope::percussive(0.002f, 0.1f);
    float gain = 0.5f;

    std::vector<float> render() const;
};

}  // namespace engine
