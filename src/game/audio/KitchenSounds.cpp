#include "game/audio/KitchenSounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "engine/audio/Instrument.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/Noise.h"
#include "engine/audio/NoiseBurst.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/Tone.h"

namespace game {
namespace {

using engine::Envelope;
using engine::FilterShape;
using engine::MixBuffer;
using engine::Noise;
using engine::NoiseBurst;
using engine::Sweep;
using engine::Tone;
using engine::Waveform;

// A soft low knock: something landing on a board or a plate.
void addThud(MixBuffer& mix, float at, float fromHz, float toHz, float gain) {
    mix.mix(Tone{.pitch = Sweep::exponential(fromHz, toHz, 0.05f),
                 .envelope = Envelope::percussive(0.002f, 0.08f),
                 .gain = gain}
                .render(),
            at);
}

// Sizzle is many small bursts of steam overlapping; in a looping buffer the ones near the end
// wrap round to the start, so the texture has no seam. `swell` shapes loudness over the span.
void addSteam(MixBuffer& mix, std::uint32_t seed, float from, float to, int bursts, float gain,
              float (*swell)(float progress)) {
    Noise placement(seed);
    for (int i = 0; i < bursts; ++i) {
        const float at = from + (to - from) * placement.uniform();
        const float length = 0.15f + 0.2f * placement.uniform();
        mix.mix(NoiseBurst{.seed = seed + static_cast<std::uint32_t>(i) + 1,
                           .filter = FilterShape::BandPass,
                           .cutoff = Sweep::constant(3500.0f + 4000.0f * placement.uniform()),
                           .resonance = 0.6f,
                           .envelope = Envelope::percussive(length * 0.4f, length * 0.6f),
                           .gain = gain * swell((at - from) / (to - from))}
                    .render(),
                at);
    }
}

// Fat spitting in the pan: sharp clicks of random strength.
void addCrackles(MixBuffer& mix, std::uint32_t seed, float from, float to, int count, float gain) {
    Noise placement(seed);
    for (int i = 0; i < count; ++i) {
        const float at = from + (to - from) * placement.uniform();
        mix.mix(NoiseBurst{.seed = seed + static_cast<std::uint32_t>(i) + 101,
                           .filter = FilterShape::HighPass,
                           .cutoff = Sweep::constant(2000.0f),
                           .envelope =
                               Envelope::percussive(0.0003f, 0.004f + 0.008f * placement.uniform()),
                           .gain = gain * (0.3f + 0.7f * placement.uniform())}
                    .render(),
                at);
    }
}

float steady(float) {
    return 1.0f;
}
float fadingOut(float progress) {
    return 1.0f - 0.8f * progress;
}
float swellingUp(float progress) {
    return std::sin(std::numbers::pi_v<float> * progress) * 0.6f + 0.4f;
}

// Ceramic rings high and briefly at inharmonic ratios.
void addCeramic(MixBuffer& mix, float at, float frequency, float gain) {
    struct Partial {
        float ratio;
        float decay;
        float share;
    };
    for (const Partial& partial :
         {Partial{1.0f, 0.25f, 0.5f}, Partial{1.68f, 0.15f, 0.3f}, Partial{2.65f, 0.08f, 0.2f}}) {
        mix.mix(Tone{.pitch = Sweep::constant(frequency * partial.ratio),
                     .envelope = Envelope::percussive(0.001f, partial.decay),
                     .gain = gain * partial.share}
                    .render(),
                at);
    }
}

// Liquid into a glass: a resonance that rises as the glass fills.
void addPour(MixBuffer& mix, float at, float seconds, float gain) {
    mix.mix(
        NoiseBurst{.seed = 211,
                   .filter = FilterShape::BandPass,
                   .cutoff = Sweep::exponential(500.0f, 1500.0f, seconds),
                   .resonance = 3.0f,
                   .envelope = Envelope::adsr(0.05f, 0.1f, 0.8f, 0.25f).withGate(seconds - 0.2f),
                   .gain = gain}
            .render(),
        at);
}

// Bubbles popping at the top of a fizzy drink: tiny upward chirps.
void addFizz(MixBuffer& mix, std::uint32_t seed, float from, float to, int bubbles, float gain) {
    Noise placement(seed);
    for (int i = 0; i < bubbles; ++i) {
        const float at = from + (to - from) * placement.uniform();
        const float start = 1200.0f + 1800.0f * placement.uniform();
        mix.mix(Tone{.pitch = Sweep::exponential(start, start * 1.6f, 0.015f),
                     .envelope = Envelope::percussive(0.001f, 0.015f),
                     .gain = gain * (0.4f + 0.6f * placement.uniform())}
                    .render(),
                at);
    }
}

}  // namespace

engine::AudioClipData tapFoodSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::constant(900.0f),
                 .envelope = Envelope::percussive(0.001f, 0.06f),
                 .gain = 0.5f}
                .render(),
            0.0f);
    mix.mix(Tone{.pitch = Sweep::constant(2350.0f),
                 .envelope = Envelope::percussive(0.001f, 0.025f),
                 .gain = 0.2f}
                .render(),
            0.0f);
    mix.mix(NoiseBurst{.seed = 7,
                       .filter = FilterShape::BandPass,
                       .cutoff = Sweep::constant(1500.0f),
                       .resonance = 2.0f,
                       .envelope = Envelope::percussive(0.0005f, 0.015f),
                       .gain = 0.8f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// A round "bloop" for picking up any ingredient.
engine::AudioClipData materialOtherSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(350.0f, 900.0f, 0.05f),
                 .envelope = Envelope::percussive(0.002f, 0.1f),
                 .gain = 0.55f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// Soft and squashy: a falling plop with a muffled slap.
engine::AudioClipData cheeseSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(520.0f, 200.0f, 0.1f),
                 .envelope = Envelope::percussive(0.003f, 0.13f),
                 .gain = 0.55f}
                .render(),
            0.0f);
    mix.mix(NoiseBurst{.seed = 17,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::constant(900.0f),
                       .envelope = Envelope::percussive(0.002f, 0.06f),
                       .gain = 0.8f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// Crisp leaves: three quick crunches and a rustle.
engine::AudioClipData saladSound() {
    MixBuffer mix = MixBuffer::growing(1);
    const float crunches[][3] = {
        {0.0f, 3500.0f, 0.9f}, {0.035f, 4500.0f, 0.65f}, {0.075f, 3000.0f, 0.5f}};
    for (const auto& [at, cutoff, gain] : crunches) {
        mix.mix(NoiseBurst{.seed = 19,
                           .filter = FilterShape::BandPass,
                           .cutoff = Sweep::constant(cutoff),
                           .resonance = 0.9f,
                           .envelope = Envelope::percussive(0.001f, 0.04f),
                           .gain = gain}
                    .render(),
                at);
    }
    mix.mix(NoiseBurst{.seed = 29,
                       .filter = FilterShape::HighPass,
                       .cutoff = Sweep::constant(5000.0f),
                       .envelope = Envelope::percussive(0.01f, 0.12f),
                       .gain = 0.25f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// Juicy: a low splat, a wet smack closing down, a drip.
engine::AudioClipData tomatoSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(Tone{.pitch = Sweep::exponential(300.0f, 110.0f, 0.12f),
                 .envelope = Envelope::percussive(0.002f, 0.16f),
                 .gain = 0.6f}
                .render(),
            0.0f);
    mix.mix(NoiseBurst{.seed = 37,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::exponential(2500.0f, 400.0f, 0.12f),
                       .resonance = 1.0f,
                       .envelope = Envelope::percussive(0.002f, 0.12f),
                       .gain = 0.8f}
                .render(),
            0.0f);
    mix.mix(Tone{.pitch = Sweep::exponential(1200.0f, 1800.0f, 0.03f),
                 .envelope = Envelope::percussive(0.002f, 0.05f),
                 .gain = 0.15f}
                .render(),
            0.1f);
    return mix.toClip(0.8f);
}

// A plate set down: the knock of the table, the ring of the china.
engine::AudioClipData dishSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addThud(mix, 0.0f, 140.0f, 90.0f, 0.45f);
    addCeramic(mix, 0.0f, 1850.0f, 0.6f);
    return mix.toClip(0.8f);
}

// The patty hits the grill and starts to sizzle.
engine::AudioClipData meatSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addThud(mix, 0.0f, 120.0f, 70.0f, 0.5f);
    addSteam(mix, 401, 0.0f, 0.9f, 14, 0.35f, fadingOut);
    addCrackles(mix, 409, 0.02f, 1.0f, 22, 0.35f);
    return mix.toClip(1.0f);
}

// Burning: harsher, higher hiss that swells and fades, with a dull roar and much spitting.
engine::AudioClipData meatBurnSound() {
    MixBuffer mix = MixBuffer::growing(1);
    mix.mix(NoiseBurst{.seed = 503,
                       .filter = FilterShape::HighPass,
                       .cutoff = Sweep::constant(3000.0f),
                       .envelope = Envelope::adsr(0.15f, 0.4f, 0.6f, 0.35f).withGate(1.0f),
                       .gain = 0.3f}
                .render(),
            0.0f);
    mix.mix(NoiseBurst{.seed = 509,
                       .filter = FilterShape::LowPass,
                       .cutoff = Sweep::constant(400.0f),
                       .envelope = Envelope::adsr(0.2f, 0.3f, 0.7f, 0.3f).withGate(1.0f),
                       .gain = 0.5f}
                .render(),
            0.0f);
    addSteam(mix, 521, 0.0f, 1.0f, 16, 0.3f, swellingUp);
    addCrackles(mix, 523, 0.05f, 1.2f, 35, 0.4f);
    return mix.toClip(1.0f);
}

// A pan left on the heat: a steady sizzle that loops for as long as it cooks.
engine::AudioClipData cookingSizzleLoop() {
    constexpr float kLoopSeconds = 2.0f;
    MixBuffer mix =
        MixBuffer::looping(static_cast<std::size_t>(kLoopSeconds * engine::kAudioSampleRate), 1);
    addSteam(mix, 601, 0.0f, kLoopSeconds, 28, 0.22f, steady);
    addCrackles(mix, 607, 0.0f, kLoopSeconds, 30, 0.3f);
    return mix.toClip(1.0f);
}

// The timer's bell: the food is ready.
engine::AudioClipData cookingDoneSound() {
    MixBuffer mix = MixBuffer::growing(1);
    const float ding = engine::midiToFrequency(static_cast<float>(engine::midiNote("A6")));
    mix.mix(engine::renderInstrument(engine::Instrument::Bell, ding, 0.0f), 0.0f, 0.4f);
    mix.mix(engine::renderInstrument(engine::Instrument::Bell, ding / 2.0f, 0.0f), 0.0f, 0.2f);
    return mix.toClip(1.0f);
}

// Food about to burn: two urgent triangle blips, the second higher, over a hiss of fat. Short,
// so that the timer can repeat it faster and faster as the burn nears.
engine::AudioClipData burnWarningSound() {
    MixBuffer mix = MixBuffer::growing(1);
    for (const auto& [at, hz] : {std::pair{0.0f, 1320.0f}, std::pair{0.11f, 1760.0f}}) {
        mix.mix(Tone{.waveform = Waveform::Triangle,
                     .pitch = Sweep::constant(hz),
                     .envelope = Envelope::percussive(0.003f, 0.08f),
                     .gain = 0.45f}
                    .render(),
                at);
    }
    mix.mix(NoiseBurst{.seed = 541,
                       .filter = FilterShape::HighPass,
                       .cutoff = Sweep::constant(4000.0f),
                       .envelope = Envelope::percussive(0.01f, 0.18f),
                       .gain = 0.18f}
                .render(),
            0.0f);
    return mix.toClip(1.0f);
}

// A drink finished: a short pour, ice knocking, fizz.
engine::AudioClipData doneDrinkSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addPour(mix, 0.0f, 0.6f, 1.0f);
    addCeramic(mix, 0.55f, 2900.0f, 0.25f);
    addCeramic(mix, 0.63f, 3400.0f, 0.18f);
    addFizz(mix, 701, 0.1f, 0.9f, 30, 0.08f);
    return mix.toClip(1.8f);
}

// The drink machine filling a cup, once, while its clock runs.
engine::AudioClipData drinkMachineFillSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addPour(mix, 0.0f, 1.8f, 0.9f);
    addFizz(mix, 801, 0.2f, 1.9f, 70, 0.07f);
    return mix.toClip(1.7f);
}

// Lid clanks open, the scraps tumble in, lid thunks shut.
engine::AudioClipData recycleBinSound() {
    MixBuffer mix = MixBuffer::growing(1);
    addCeramic(mix, 0.0f, 420.0f, 0.35f);
    Noise tumble(907);
    for (float at : {0.06f, 0.12f, 0.17f, 0.24f}) {
        mix.mix(NoiseBurst{.seed = 911,
                           .filter = FilterShape::LowPass,
                           .cutoff = Sweep::constant(600.0f + 600.0f * tumble.uniform()),
                           .envelope = Envelope::percussive(0.002f, 0.05f),
                           .gain = 0.6f + 0.4f * tumble.uniform()}
                    .render(),
                at);
    }
    addThud(mix, 0.32f, 110.0f, 60.0f, 0.55f);
    addCeramic(mix, 0.32f, 380.0f, 0.3f);
    return mix.toClip(1.0f);
}

}  // namespace game
