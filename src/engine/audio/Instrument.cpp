/*
 * Builds single notes and drum hits by layering enveloped tones and noise bursts into one mono
 * float buffer. renderInstrument() picks a recipe; the recipes render their layers separately, sum
 * them with addInto() and in some cases darken the result with a low-pass. No state is shared
 * between calls, so each note starts with a fresh filter.
 */
#include "engine/audio/Instrument.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/NoiseBurst.h"
#include "engine/audio/Tone.h"

namespace engine {
namespace {

// Adds a layer on top of what is there, growing the buffer with silence when the layer ends later.
// It never shortens the buffer, so layers of different lengths can come in any order.
void addInto(std::vector<float>& into, const std::vector<float>& sound, float startSeconds = 0.0f) {
    // The cast drops the fraction: 0.011 s is 485.1 frames and lands on frame 485.
    const auto offset = static_cast<std::size_t>(startSeconds * kAudioSampleRate);
    into.resize(std::max(into.size(), offset + sound.size()), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[offset + i] += sound[i];
}

// Takes the sound by value so that callers can move a buffer in and have it filtered in place. The
// length stays the same, so any ringing of the filter past the last sample is cut off.
std::vector<float> lowPassed(std::vector<float> sound, float cutoffHz) {
    Biquad(FilterShape::LowPass, cutoffHz, 0.707f, kAudioSampleRate).processInPlace(sound);
    return sound;
}

// A saw for bite over a sine for weight, darkened so it sits under the rest of the band.
std::vector<float> bass(float frequency, float gate) {
    // The attack and decay keep their lengths whatever the gate is; a note shorter than 0.255 s is
    // released before it has settled at the sustain level.
    const Envelope envelope = Envelope::adsr(0.005f, 0.25f, 0.65f, 0.06f).withGate(gate);
    std::vector<float> sound =
        Tone{Waveform::Saw, Sweep::constant(frequency), envelope, 0.45f}.render();
    // The cutoff follows the note, four times its frequency, but not below 300 Hz: 110 Hz gives
    // 440 Hz, while 55 Hz would give 220 Hz and is raised to 300 Hz.
    sound = lowPassed(std::move(sound), std::max(frequency * 4.0f, 300.0f));
    // Added after the filter, so the sine keeps its full weight and only the saw is darkened.
    addInto(sound, Tone{Waveform::Sine, Sweep::constant(frequency), envelope, 0.7f}.render());
    return sound;
}

// Three slightly detuned saws beat gently against each other: a soft, wide chord bed.
std::vector<float> pad(float frequency, float gate) {
    const Envelope envelope = Envelope::adsr(0.25f, 0.6f, 0.75f, 0.6f).withGate(gate);
    std::vector<float> sound;
    // At 440 Hz the saws run at 437.36, 440 and 442.64 Hz, so neighbours beat about 2.6 times a
    // second. Gains of 0.33 keep the sum of the three near 1.
    for (float detune : {0.994f, 1.0f, 1.006f}) {
        addInto(sound,
                Tone{Waveform::Saw, Sweep::constant(frequency * detune), envelope, 0.33f}.render());
    }
    // One filter pass over the sum does the work of three, since the filter is linear and the
    // layers share its settings.
    return lowPassed(std::move(sound), 1500.0f);
}

// Half square, half triangle, with a little vibrato: a friendly toy-flute lead.
std::vector<float> lead(float frequency, float gate) {
    const Envelope envelope = Envelope::adsr(0.01f, 0.2f, 0.6f, 0.12f).withGate(gate);
    // Both layers take the same envelope and the same last two arguments, so their vibrato moves
    // together and they are heard as one voice. Their gains, 0.45 and 0.55, add up to 1.
    std::vector<float> sound =
        Tone{Waveform::Square, Sweep::constant(frequency), envelope, 0.45f, 5.5f, 0.004f}.render();
    addInto(sound,
            Tone{Waveform::Triangle, Sweep::constant(frequency), envelope, 0.55f, 5.5f, 0.004f}
                .render());
    return lowPassed(std::move(sound), 3200.0f);
}

// One sine of a struck sound: its frequency as a multiple of the note's, its decay in seconds and
// its gain.
struct Partial {
    float ratio;
    float decay;
    float gain;
};

// Sine partials at the ratios of a struck bar; the high ones die first, as on a marimba.
std::vector<float> struckBar(float frequency, std::initializer_list<Partial> partials) {
    std::vector<float> sound;
    for (const Partial& partial : partials) {
        const float partialHz = frequency * partial.ratio;
        // The limit is 19845 Hz. A bell at 2500 Hz keeps its partials up to 13500 Hz and loses the
        // one at 8.93 times, 22325 Hz. A note above the limit itself loses every partial here and
        // comes back empty.
        if (partialHz > 0.45f * kAudioSampleRate) continue;  // would fold back as a false tone
        addInto(sound, Tone{Waveform::Sine, Sweep::constant(partialHz),
                            Envelope::percussive(0.002f, partial.decay), partial.gain}
                           .render());
    }
    return sound;
}

// The fundamental decays for 0.55 s and the top partial for 0.05 s, so the bright part is heard
// just at the strike.
std::vector<float> pluck(float frequency) {
    return struckBar(frequency, {{1.0f, 0.55f, 0.7f}, {4.0f, 0.12f, 0.25f}, {9.9f, 0.05f, 0.1f}});
}

// The ratios are not whole numbers, so the partials do not blend into one harmonic tone, and the
// 1.2 s fundamental makes it ring longer than the pluck.
std::vector<float> bell(float frequency) {
    return struckBar(
        frequency,
        {{1.0f, 1.2f, 0.6f}, {2.76f, 0.5f, 0.3f}, {5.4f, 0.25f, 0.15f}, {8.93f, 0.12f, 0.08f}});
}

// A sine dropping from 160 to 48 Hz carries the body, and a high-passed noise burst of about 12 ms
// adds the click at the front.
std::vector<float> kick() {
    std::vector<float> sound = Tone{Waveform::Sine, Sweep::exponential(160.0f, 48.0f, 0.09f),
                                    Envelope::percussive(0.001f, 0.35f), 0.95f}
                                   .render();
    addInto(sound, NoiseBurst{11, FilterShape::HighPass, Sweep::constant(3000.0f), 0.7f,
                              Envelope::percussive(0.0005f, 0.012f), 0.3f}
                       .render());
    return sound;
}

// The noise is louder than the tone and its decay longer, 0.18 s against 0.12 s, so the hit ends
// in noise.
std::vector<float> snare() {
    std::vector<float> sound = Tone{Waveform::Triangle, Sweep::exponential(240.0f, 180.0f, 0.05f),
                                    Envelope::percussive(0.001f, 0.12f), 0.5f}
                                   .render();
    addInto(sound, NoiseBurst{23, FilterShape::BandPass, Sweep::constant(2500.0f), 0.6f,
                              Envelope::percussive(0.001f, 0.18f), 1.2f}
                       .render());
    return sound;
}

// A few tight bursts a hair apart, then a short tail: hands that do not clap quite together.
std::vector<float> clap() {
    std::vector<float> sound;
    // Each burst's envelope lasts 0.0105 s, just under the 0.011 s spacing, so the hits stay
    // apart. Longer decays would run them together.
    for (float at : {0.0f, 0.011f, 0.022f}) {
        addInto(sound,
                NoiseBurst{31, FilterShape::BandPass, Sweep::constant(1300.0f), 1.2f,
                           Envelope::percussive(0.0005f, 0.01f), 1.6f}
                    .render(),
                at);
    }
    // The tail enters at 0.028 s, before the third burst ends at 0.0325 s, so no gap opens between
    // them.
    addInto(sound,
            NoiseBurst{37, FilterShape::BandPass, Sweep::constant(1300.0f), 1.0f,
                       Envelope::percussive(0.001f, 0.16f), 1.3f}
                .render(),
            0.028f);
    return sound;
}

// The closed and open hats differ just in the decay and seed passed in here.
std::vector<float> hat(float decay, std::uint32_t seed) {
    return NoiseBurst{seed,
                      FilterShape::HighPass,
                      Sweep::constant(7500.0f),
                      0.7f,
                      Envelope::percussive(0.0005f, decay),
                      1.4f}
        .render();
}

// The 12 ms attack is far slower than the drums' 1 ms or less, which gives a swish in place of a
// hit.
std::vector<float> shaker() {
    return NoiseBurst{53,
                      FilterShape::BandPass,
                      Sweep::constant(6000.0f),
                      1.0f,
                      Envelope::percussive(0.012f, 0.06f),
                      1.6f}
        .render();
}

}  // namespace

// Must name the same instruments that renderInstrument() passes gateSeconds to; a new held voice
// has to be added in both places.
bool isHeld(Instrument instrument) {
    return instrument == Instrument::Bass || instrument == Instrument::Pad ||
           instrument == Instrument::Lead;
}

std::vector<float> renderInstrument(Instrument instrument, float frequencyHz, float gateSeconds) {
    switch (instrument) {
        case Instrument::Bass:
            return bass(frequencyHz, gateSeconds);
        case Instrument::Pad:
            return pad(frequencyHz, gateSeconds);
        case Instrument::Lead:
            return lead(frequencyHz, gateSeconds);
        case Instrument::Pluck:
            return pluck(frequencyHz);
        case Instrument::Bell:
            return bell(frequencyHz);
        case Instrument::Kick:
            return kick();
        case Instrument::Snare:
            return snare();
        case Instrument::Clap:
            return clap();
        case Instrument::ClosedHat:
            return hat(0.045f, 41);
        case Instrument::OpenHat:
            return hat(0.3f, 43);
        case Instrument::Shaker:
            return shaker();
    }
    // Reached just for a value outside the enumerators, which gives an empty sound. Without a
    // default case, compilers can warn when a new instrument is left out of the switch.
    return {};
}

}  // namespace engine
