#pragma once

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// A phase-accumulating oscillator. The frequency may change on every sample: the phase carries
// over, so glides and vibrato never click. Square and saw are band-limited at their edges
// (polyBLEP) so high notes stay clean instead of fizzing with aliases.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform, float sampleRate);

    // The next sample in [-1, 1] at the given frequency.
    float next(float frequencyHz);

private:
    float shape(float phaseStep) const;

    Waveform waveform_;
    float secondsPerSample_;
    float phase_ = 0.0f;  // in cycles, [0, 1)
};

}  // namespace engine
