#pragma once

#include <span>

namespace engine {

enum class FilterShape { LowPass, HighPass, BandPass };

// A two-pole filter (the audio-EQ cookbook forms). retune() keeps the filter's memory, so a
// cutoff can sweep while sound runs through it.
class Biquad {
public:
    Biquad(FilterShape shape, float cutoffHz, float resonance, float sampleRate);

    void retune(float cutoffHz);
    float process(float input);
    void processInPlace(std::span<float> samples);

private:
    FilterShape shape_;
    float resonance_;
    float sampleRate_;
    float cutoffHz_ = 0.0f;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
