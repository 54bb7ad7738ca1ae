/*
 * Renders a burst into a mono buffer. Each white-noise sample passes through one biquad, whose
 * state carries across the whole burst, and is then scaled by the envelope level times the gain.
 */
#include "engine/audio/NoiseBurst.h"

#include <cmath>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/ControlSignal.h"
#include "engine/audio/Noise.h"

namespace engine {

std::vector<float> NoiseBurst::render() const {
    // Rounded up, so an envelope ending between two frames keeps its last partial frame.
    const auto frames = static_cast<std::size_t>(std::ceil(envelope.length() * kAudioSampleRate));
    std::vector<float> out(frames);
    Noise noise(seed);
    Biquad biquad(filter, cutoff.at(0.0f), resonance, kAudioSampleRate);
    ControlSignal level([this](float seconds) { return envelope.level(seconds) * gain; },
                        kAudioSampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        // Retuning costs a sine and a cosine; at control rate a sweep still sounds smooth.
        if (i % ControlSignal::kControlFrames == 0) {
            biquad.retune(cutoff.at(static_cast<float>(i) / kAudioSampleRate));
        }
        out[i] = biquad.process(noise.white()) * level.next();
    }
    return out;
}

}  // namespace engine
