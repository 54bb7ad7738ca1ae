/*
 * Renders the customers' sounds from tones and filtered noise. Each public function opens a
 * one-channel mix, adds pieces at start times given in seconds and turns the mix into a clip.
 * Voices are syllables made by addSyllable(), while steps, bites and gulps are short percussive
 * bursts.
 */
#include "game/audio/CustomerSounds.h"

#include "engine/audio/Biquad.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/NoiseBurst.h"
#include "engine/audio/Tone.h"

namespace game {
namespace {

using engine::Biquad;
using engine::Envelope;
using engine::FilterShape;
using engine::MixBuffer;
using engine::NoiseBurst;
using engine::Sweep;
using engine::Tone;
using engine::Waveform;

// The two lowest resonances of the mouth decide which vowel the ear hears.
struct Vowel {
    float firstFormantHz;
    float secondFormantHz;
};
constexpr Vowel kEe{300.0f, 2300.0f};
constexpr Vowel kAh{750.0f, 1200.0f};
constexpr Vowel kUh{500.0f, 1000.0f};
constexpr Vowel kMm{250.0f, 900.0f};

// One syllable: a buzzing source shaped by the vowel's formants.
struct Syllable {
    // Callers fill the fields in by position, so their order matters; a caller that stops after
    // the vowel gets the saw voice with a slight wobble.
    Sweep pitch;
    float seconds;
    Vowel vowel;
    Waveform source = Waveform::Saw;
    float wobbleHz = 5.0f;
    float wobbleDepth = 0.01f;
};

void addSyllable(MixBuffer& mix, float at, const Syllable& syllable, float gain) {
    const std::vector<float> buzz =
        Tone{.waveform = syllable.source,
             .pitch = syllable.pitch,
             .envelope = Envelope::adsr(0.015f, 0.05f, 0.8f, 0.05f).withGate(syllable.seconds),
             .gain = 1.0f,
             .vibratoHz = syllable.wobbleHz,
             .vibratoDepth = syllable.wobbleDepth}
            .render();
    // The two formant filters run side by side on the same buzz and their outputs add up in the
    // mix. Each needs its own copy, since the filter works in place; run one after the other, they
    // would leave little of either band.
    for (float formant : {syllable.vowel.firstFormantHz, syllable.vowel.secondFormantHz}) {
        std::vector<float> shaped = buzz;
        Biquad(FilterShape::BandPass, formant, 4.0f, engine::kAudioSampleRate)
            .processInPlace(shaped);
        mix.mix(shaped, at, gain);
    }
}

// A knock whose pitch drops by 35 per cent, from 110 to 71.5 Hz for instance, with a scuff at the
// same moment. The noise seed is fixed, so steps differ only by the pitch and cutoff passed in.
void addStep(MixBuffer& mix, float at, float pitchHz, float scuffHz) {
    mix.mix(Tone{.pitch = Sweep::exponential(pitchHz, pitchHz * 0.65f, 0.04f),
                 .envelope = Envelope::percussive(0.002f, 0.06f),
                 .gain = 0.35f}
                .render(),
            at);
    mix.mix(NoiseBurst{.seed = 1001,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::constant(scuffHz),
                       .envelope = Envelope::percussive(0.002f, 0.05f),
                       .gain = 0.5f}
                .render(),
            at);
}

void addMunch(MixBuffer& mix, float at, float cutoffHz) {
    mix.mix(NoiseBurst{.seed = 1103,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::constant(cutoffHz),
                       .resonance = 1.2f,
                       .envelope = Envelope::percussive(0.003f, 0.06f),
                       .gain = 0.9f}
                .render(),
            at);
}

void addGulp(MixBuffer& mix, float at) {
    mix.mix(Tone{.pitch = Sweep::exponential(600.0f, 220.0f, 0.07f),
                 .envelope = Envelope::percussive(0.005f, 0.09f),
                 .gain = 0.5f}
                .render(),
            at);
    mix.mix(NoiseBurst{.seed = 1201,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::constant(500.0f),
                       .envelope = Envelope::percussive(0.003f, 0.05f),
                       .gain = 0.5f}
                .render(),
            at);
}

}  // namespace

// Two soft steps a second: loops under a customer walking to the counter.
engine::AudioClipData footstepsLoop() {
    // kAudioSampleRate frames make a loop of one second. Steps at 0 and 0.5 leave the same gap
    // across the seam as inside the loop; another length would make the walk limp.
    MixBuffer mix = MixBuffer::looping(engine::kAudioSampleRate, 1);
    addStep(mix, 0.0f, 110.0f, 700.0f);
    addStep(mix, 0.5f, 100.0f, 820.0f);
    return mix.toClip(1.5f);
}

// "Hi-ya!": up, then higher.
engine::AudioClipData helloSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addSyllable(mix, 0.0f, {Sweep::exponential(330.0f, 440.0f, 0.1f), 0.11f, kEe}, 0.5f);
    // Picks up at 440 Hz, where the first syllable's sweep ended, 0.03 s after that one's gate
    // closes.
    addSyllable(mix, 0.14f, {Sweep::exponential(440.0f, 520.0f, 0.08f), 0.16f, kAh}, 0.5f);
    return mix.toClip(1.6f);
}

// "Nom nom": three bites with a pleased hum under them.
engine::AudioClipData eatFoodSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addMunch(mix, 0.0f, 1400.0f);
    addMunch(mix, 0.14f, 1100.0f);
    addMunch(mix, 0.28f, 1300.0f);
    // The hum is held from 0.02 to 0.38 s, past the last bite at 0.28, and so ties the three bites
    // together.
    addSyllable(mix, 0.02f, {Sweep::constant(190.0f), 0.36f, kMm, Waveform::Triangle, 7.0f, 0.05f},
                0.35f);
    return mix.toClip(1.0f);
}

// Gulp, gulp, "ahh".
engine::AudioClipData drinkSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addGulp(mix, 0.0f);
    addGulp(mix, 0.2f);
    // Waits until the second gulp, begun at 0.2 s and about 0.1 s long, has died away. The pitch
    // sweep outlasts the gate, 0.25 s against 0.22, so the voice is still falling when it is let
    // go.
    addSyllable(mix, 0.42f, {Sweep::exponential(290.0f, 220.0f, 0.25f), 0.22f, kAh}, 0.35f);
    return mix.toClip(1.0f);
}

// A grumbling "hmph", falling, with a shaky buzz.
engine::AudioClipData angrySound() {
    MixBuffer mix = MixBuffer::growing(1);
    addSyllable(
        mix, 0.0f,
        {Sweep::exponential(200.0f, 150.0f, 0.3f), 0.28f, kUh, Waveform::Square, 9.0f, 0.03f},
        0.5f);
    // Starts 0.05 s after the first syllable's gate closes at 0.28, and is lower, shorter and
    // softer, so the grumble trails off.
    addSyllable(
        mix, 0.33f,
        {Sweep::exponential(160.0f, 130.0f, 0.1f), 0.1f, kMm, Waveform::Square, 9.0f, 0.03f}, 0.4f);
    return mix.toClip(1.0f);
}

}  // namespace game
