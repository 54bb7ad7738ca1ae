/*
 * Renders the sounds of buttons, coins, purchases and the level's end. Each public function layers
 * tones, noise or instrument notes in a one-channel mix, at start times in seconds, and turns it
 * into a clip. Small helpers place a named note, a struck coin or a hiss, and the longer runs step
 * a start time from note to note.
 */
#include "game/audio/InterfaceSounds.h"

#include <initializer_list>

#include "engine/audio/Instrument.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/NoiseBurst.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/Tone.h"

namespace game {
namespace {

using engine::Envelope;
using engine::FilterShape;
using engine::Instrument;
using engine::MixBuffer;
using engine::NoiseBurst;
using engine::Sweep;
using engine::Tone;
using engine::Waveform;

float hz(const char* note) {
    return engine::midiToFrequency(static_cast<float>(engine::midiNote(note)));
}

// The Lead notes below pass a gate, the time the note is held; the Pluck and Bell notes leave it
// at zero.
void addNote(MixBuffer& mix, Instrument instrument, const char* note, float at, float gain,
             float gateSeconds = 0.0f) {
    mix.mix(engine::renderInstrument(instrument, hz(note), gateSeconds), at, gain);
}

// A struck coin: a few inharmonic partials, the higher ones dying sooner.
void addClink(MixBuffer& mix, float at, float frequency, float decay, float gain) {
    struct Partial {
        float ratio;
        float share;
    };
    // A frequency of 2600 with a decay of 0.22 gives partials at 2600, 6032 and about 9646 Hz,
    // with decays of 0.22, 0.095 and 0.059 s. The top partial, at 3.71 times the frequency, must
    // stay under half the sample rate, or it aliases.
    for (const Partial& partial :
         {Partial{1.0f, 0.6f}, Partial{2.32f, 0.3f}, Partial{3.71f, 0.15f}}) {
        mix.mix(Tone{.pitch = Sweep::constant(frequency * partial.ratio),
                     .envelope = Envelope::percussive(0.001f, decay / partial.ratio),
                     .gain = gain * partial.share}
                    .render(),
                at);
    }
}

// High, airy hiss that makes rewards glitter.
void addShimmer(MixBuffer& mix, float at, float seconds, float gain) {
    // The envelope rises for 30 per cent of the span and dies over the other 70, for example 0.18
    // and 0.42 s of 0.6, while the cutoff climbs throughout.
    mix.mix(NoiseBurst{.seed = 71,
                       .filter = FilterShape::HighPass,
                       .cutoff = Sweep::exponential(6000.0f, 10000.0f, seconds),
                       .envelope = Envelope::percussive(seconds * 0.3f, seconds * 0.7f),
                       .gain = gain}
                .render(),
            at);
}

}  // namespace

// Three layers struck together: a tone dropping from 1800 to 1000 Hz, a shorter triangle tone for
// body and about 6 ms of hiss for the edge of the click.
engine::AudioClipData buttonClickSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(1800.0f, 1000.0f, 0.03f),
                 .envelope = Envelope::percussive(0.001f, 0.07f),
                 .gain = 0.5f}
                .render(),
            0.0f);
    mix.mix(Tone{.waveform = Waveform::Triangle,
                 .pitch = Sweep::constant(600.0f),
                 .envelope = Envelope::percussive(0.001f, 0.035f),
                 .gain = 0.25f}
                .render(),
            0.0f);
    mix.mix(NoiseBurst{.seed = 3,
                       .filter = FilterShape::HighPass,
                       .cutoff = Sweep::constant(4000.0f),
                       .envelope = Envelope::percussive(0.0005f, 0.006f),
                       .gain = 0.3f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// A springy rise into two marimba notes: "let's go".
engine::AudioClipData buttonPlaySound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(350.0f, 950.0f, 0.09f),
                 .envelope = Envelope::percussive(0.004f, 0.16f),
                 .gain = 0.45f}
                .render(),
            0.0f);
    // Comes in at 0.07 s, before the slide ends at 0.09, so that the rise runs into the note
    // without a gap.
    addNote(mix, Instrument::Pluck, "G5", 0.07f, 0.45f);
    addNote(mix, Instrument::Pluck, "C6", 0.15f, 0.5f);
    return mix.toClip(1.0f);
}

// Two coins 45 ms apart; the second is higher and softer and rings longer, so the pair does not
// fuse into one sound.
engine::AudioClipData clickCoinSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addClink(mix, 0.0f, 2600.0f, 0.22f, 0.5f);
    addClink(mix, 0.045f, 3300.0f, 0.28f, 0.4f);
    return mix.toClip(1.0f);
}

// "Cha": the drawer's rattle and thump. "Ching": the bell.
engine::AudioClipData cashSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(180.0f, 90.0f, 0.05f),
                 .envelope = Envelope::percussive(0.001f, 0.07f),
                 .gain = 0.4f}
                .render(),
            0.0f);
    for (float at : {0.0f, 0.03f}) {
        // `at` comes unchanged from the list, so comparing it with 0.0f is exact: the first hit is
        // brighter than the second.
        mix.mix(NoiseBurst{.seed = 5,
                           .filter = FilterShape::BandPass,
                           .cutoff = Sweep::constant(at == 0.0f ? 3500.0f : 2300.0f),
                           .resonance = 1.5f,
                           .envelope = Envelope::percussive(0.002f, 0.05f),
                           .gain = 1.1f}
                    .render(),
                at);
    }
    // The second rattle is over by about 0.082 s, so the bell at 0.09 rings clear of the drawer.
    addClink(mix, 0.09f, hz("C7"), 0.8f, 0.45f);
    addClink(mix, 0.09f, hz("E7"), 0.7f, 0.3f);
    addShimmer(mix, 0.09f, 0.4f, 0.08f);
    return mix.toClip(1.0f);
}

// A quick run up a major chord on the glockenspiel, glittering on top.
engine::AudioClipData collectGemSound() {
    MixBuffer mix = MixBuffer::growing(1);
    float at = 0.0f;
    for (const char* note : {"E6", "G6", "B6", "E7"}) {
        addNote(mix, Instrument::Bell, note, at, 0.32f);
        at += 0.05f;
    }
    addShimmer(mix, 0.0f, 0.6f, 0.12f);
    return mix.toClip(1.0f);
}

// Three rising notes into a held chord: the brass of a small celebration.
engine::AudioClipData purchaseFanfareSound() {
    MixBuffer mix = MixBuffer::growing(1);
    // Gates of 0.08 s on notes 0.1 s apart leave a small gap, so the three are heard as separate
    // strokes.
    addNote(mix, Instrument::Lead, "C5", 0.0f, 0.3f, 0.08f);
    addNote(mix, Instrument::Lead, "E5", 0.1f, 0.3f, 0.08f);
    addNote(mix, Instrument::Lead, "G5", 0.2f, 0.3f, 0.08f);
    // Four notes sound at once here, so each is softer than the single ones, 0.2 against 0.3.
    for (const char* note : {"C5", "E5", "G5", "C6"})
        addNote(mix, Instrument::Lead, note, 0.3f, 0.2f, 0.6f);
    addNote(mix, Instrument::Bell, "C7", 0.3f, 0.2f);
    addShimmer(mix, 0.3f, 0.7f, 0.1f);
    return mix.toClip(1.0f);
}

// Air rushing past, rising, then a ding: time bought back.
engine::AudioClipData buyTimeSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(NoiseBurst{.seed = 13,
                       .filter = FilterShape::BandPass,
                       .cutoff = Sweep::exponential(300.0f, 5000.0f, 0.5f),
                       .resonance = 1.5f,
                       .envelope = Envelope::percussive(0.3f, 0.25f),
                       .gain = 1.4f}
                .render(),
            0.0f);
    // This whistle dies at about 0.4 s, just before the ding at 0.42, while the rush of air fades
    // until about 0.55.
    mix.mix(Tone{.pitch = Sweep::exponential(300.0f, 1200.0f, 0.4f),
                 .envelope = Envelope::percussive(0.2f, 0.2f),
                 .gain = 0.12f}
                .render(),
            0.0f);
    addNote(mix, Instrument::Pluck, "C6", 0.42f, 0.45f);
    return mix.toClip(1.0f);
}

// Two soft rising blips: "look here".
engine::AudioClipData circleTutorialSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(880.0f, 1320.0f, 0.04f),
                 .envelope = Envelope::percussive(0.005f, 0.12f),
                 .gain = 0.45f}
                .render(),
            0.0f);
    // Holds the 1320 Hz that the first blip slid up to, and enters at 0.09 s, before that blip has
    // died at about 0.125, so the two join.
    mix.mix(Tone{.pitch = Sweep::constant(1320.0f),
                 .envelope = Envelope::percussive(0.005f, 0.12f),
                 .gain = 0.3f}
                .render(),
            0.09f);
    return mix.toClip(1.0f);
}

// Lead carries the tune and Pluck doubles its first three notes. `at` steps by 0.13 s and leaves
// the loop at 0.39, where the final chord is struck; the bell follows at 0.49.
engine::AudioClipData levelWonJingle() {
    MixBuffer mix = MixBuffer::growing(1);
    float at = 0.0f;
    for (const char* note : {"C5", "E5", "G5"}) {
        addNote(mix, Instrument::Lead, note, at, 0.3f, 0.1f);
        addNote(mix, Instrument::Pluck, note, at, 0.2f);
        at += 0.13f;
    }
    addNote(mix, Instrument::Lead, "C6", at, 0.32f, 0.55f);
    for (const char* note : {"C4", "E4", "G4"}) addNote(mix, Instrument::Pluck, note, at, 0.2f);
    addNote(mix, Instrument::Bell, "G6", at + 0.1f, 0.2f);
    addShimmer(mix, at, 0.6f, 0.08f);
    return mix.toClip(1.0f);
}

// Sliding down by semitones with a sad wobble on the last note.
engine::AudioClipData levelLostJingle() {
    MixBuffer mix = MixBuffer::growing(1);
    float at = 0.0f;
    for (const char* note : {"G4", "F#4", "F4"}) {
        addNote(mix, Instrument::Lead, note, at, 0.35f, 0.2f);
        at += 0.28f;
    }
    // Three steps of 0.28 s put the last note at 0.84. It is built as a Tone because addNote()
    // takes neither a sweep nor vibrato. The slide lasts 0.6 s and the gate 0.55, so the pitch is
    // still sinking when the note is let go.
    mix.mix(Tone{.waveform = Waveform::Triangle,
                 .pitch = Sweep::exponential(hz("E4"), hz("D4"), 0.6f),
                 .envelope = Envelope::adsr(0.01f, 0.2f, 0.7f, 0.25f).withGate(0.55f),
                 .gain = 0.45f,
                 .vibratoHz = 6.0f,
                 .vibratoDepth = 0.02f}
                .render(),
            at);
    return mix.toClip(1.0f);
}

}  // namespace game
