/*
 * Renders a tone into a mono buffer. One control signal gives the pitch with its vibrato and
 * another the envelope level times the gain; the oscillator runs at the first and is scaled by the
 * second.
 */
#include "engine/audio/Tone.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/ControlSignal.h"

namespace engine {

std::vector<float> Tone::render() const {
    const auto frames = static_cast<std::size_t>(std::ceil(envelope.length() * kAudioSampleRate));
    std::vector<float> out(frames);
    Oscillator oscillator(waveform, kAudioSampleRate);
    // Radians per sample; the lambda multiplies by the sample rate to get back to seconds.
    const float vibratoStep = 2.0f * std::numbers::pi_v<float> * vibratoHz / kAudioSampleRate;
    ControlSignal frequency(
        [this, vibratoStep](float seconds) {
            const float wobble = std::sin(vibratoStep * seconds * kAudioSampleRate);
            // A depth of 0.01 swings a 440 Hz pitch between 435.6 and 444.4 Hz.
            return pitch.at(seconds) * (1.0f + vibratoDepth * wobble);
        },
        kAudioSampleRate);
    ControlSignal level([this](float seconds) { return envelope.level(seconds) * gain; },
                        kAudioSampleRate);
    for (float& sample : out) sample = oscillator.next(frequency.next()) * level.next();
    return out;
}

}  // namespace engine
