#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Smooths a unit step at phase 0 over one sample either side.
float polyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float wrapPhase(float phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, float sampleRate)
    : waveform_(waveform), secondsPerSample_(1.0f / sampleRate) {}

float Oscillator::next(float frequencyHz) {
    const float step = std::abs(frequencyHz) * secondsPerSample_;
    const float value = shape(step);
    phase_ += step;
    if (phase_ >= 1.0f) phase_ = wrapPhase(phase_);
    return value;
}

float Oscillator::shape(float step) const {
    switch (waveform_) {
        case Waveform::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase_);
        case Waveform::Triangle:
            // Starts at zero and rises, like the sine, so a note can begin without a jump.
            if (phase_ < 0.25f) return 4.0f * phase_;
            if (phase_ < 0.75f) return 2.0f - 4.0f * phase_;
            return 4.0f * phase_ - 4.0f;
        case Waveform::Square: {
            const float naive = phase_ < 0.5f ? 1.0f : -1.0f;
            return naive + polyBlep(phase_, step) - polyBlep(wrapPhase(phase_ + 0.5f), step);
        }
        case Waveform::Saw: {
            // Shifted half a cycle so it, too, starts at zero.
            const float shifted = wrapPhase(phase_ + 0.5f);
            return 2.0f * shifted - 1.0f - polyBlep(shifted, step);
        }
    }
    return 0.0f;
}

}  // namespace engine
