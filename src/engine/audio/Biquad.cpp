/*
 * Runs samples one by one through a recursive filter built from a shape, a cutoff and a resonance.
 * The constructor and retune() work out the coefficients, and process() combines them with the
 * last two inputs and outputs. Samples must therefore arrive in order, and each stream of sound
 * needs its own instance.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Biquad::Biquad(FilterShape shape, float cutoffHz, float resonance, float sampleRate)
    : shape_(shape), resonance_(std::max(resonance, 0.05f)), sampleRate_(sampleRate) {
    retune(cutoffHz);
}

void Biquad::retune(float cutoffHz) {
    // Kept below Nyquist: the cookbook forms fold over past it.
    const float cutoff = std::clamp(cutoffHz, 10.0f, sampleRate_ * 0.45f);
    // The stored cutoff starts at 0, below the 10 Hz floor, so the constructor's call gets past
    // this; later calls with an unchanged cutoff skip the trigonometry.
    if (cutoff == cutoffHz_) return;
    cutoffHz_ = cutoff;
    const float omega = 2.0f * std::numbers::pi_v<float> * cutoff / sampleRate_;
    const float cosine = std::cos(omega);
    const float alpha = std::sin(omega) / (2.0f * resonance_);
    const float a0 = 1.0f + alpha;
    switch (shape_) {
        case FilterShape::LowPass:
            b0_ = (1.0f - cosine) / 2.0f;
            b1_ = 1.0f - cosine;
            b2_ = b0_;
            break;
        case FilterShape::HighPass:
            b0_ = (1.0f + cosine) / 2.0f;
            b1_ = -(1.0f + cosine);
            b2_ = b0_;
            break;
        case FilterShape::BandPass:  // unity gain at the centre
            b0_ = alpha;
            b1_ = 0.0f;
            b2_ = -alpha;
            break;
    }
    // Dividing by a0 here scales the leading feedback coefficient to 1, so process() needs no
    // division per sample.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0f * cosine / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::process(float input) {
    float output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // A dying tail would otherwise sink into denormals, which are very slow to compute with.
    if (std::abs(output) < 1e-20f) output = 0.0f;
    // The older values shift first; otherwise x1_ and y1_ would be overwritten before they are
    // passed on.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

void Biquad::processInPlace(std::span<float> samples) {
    for (float& sample : samples) sample = process(sample);
}

}  // namespace engine
