#pragma once

#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Sweep.h"

namespace engine {

// One pitched sound: an oscillator following a pitch sweep, shaped by an envelope, with
// optional vibrato. It lasts as long as its envelope.
struct Tone {
    Waveform waveform = Waveform::Sine;
    Sweep pitch = Sweep::constant(440.0f);
    Envelope envelope = Envelope::percussive(0.002f, 0.2f);
    float gain = 0.5f;
    float vibratoHz = 0.0f;
    // Peak pitch swing of the vibrato, as a fraction of the pitch.
    float vibratoDepth = 0.0f;

    std::vector<float> render() const;
};

}  // namespace engine
