/*
 * Exercises a software synthesiser from its smallest parts upward: pitches, sweeps, envelopes,
 * oscillators, noise and filters, then limiter and mix buffer, then whole tones, instruments and
 * looped songs. Sounds are float vectors at kRate samples per second, and small measuring helpers
 * reduce them to a level or a largest step that can be compared with a bound. Families of similar
 * cases are tables of named structs run through one test body. Recurring checks are for clicks and
 * for repeatable output, since rendering the same input twice must give equal samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Instrument.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/Noise.h"
#include "engine/audio/NoiseBurst.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/Sweep.h"
#include "engine/audio/Tone.h"

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(kAudioSampleRate);

// Root mean square, the steady level of a signal: a full-scale sine gives about 0.707. An empty
// span would divide zero by zero.
float rms(std::span<const float> samples) {
    const float sum = std::accumulate(samples.begin(), samples.end(), 0.0f,
                                      [](float total, float s) { return total + s * s; });
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

float peak(std::span<const float> samples) {
    float result = 0.0f;
    for (float s : samples) result = std::max(result, std::abs(s));
    return result;
}

// The largest step between neighbouring samples: a click shows up as one big step.
float largestStep(std::span<const float> samples) {
    float result = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        result = std::max(result, std::abs(samples[i] - samples[i - 1]));
    }
    return result;
}

// Parameterised cases are tables of structs with a `name`, which names and prints them.
template <typename Case>
requires requires(const Case& c) {
    // The constraint limits the printer to types with a usable name; without it the template would
    // also be a candidate for unrelated types of this namespace.
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The call operator is a template, so one namer serves every case table here. The names become
// part of the test names, so they must be unique within a suite and free of spaces and
// punctuation.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

std::vector<float> sineWave(float frequency, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    Oscillator oscillator(Waveform::Sine, kRate);
    for (float& s : out) s = oscillator.next(frequency);
    return out;
}

TEST(PitchTest, NamesAndFrequenciesFollowEqualTemperament) {
    // Octave n starts at 12 × (n + 1), so B1 is 24 + 11 = 35 and Bb5 is 72 + 10 = 82.
    EXPECT_EQ(midiNote("C4"), 60);
    EXPECT_EQ(midiNote("A4"), 69);
    EXPECT_EQ(midiNote("F#3"), 54);
    EXPECT_EQ(midiNote("Bb5"), 82);
    EXPECT_EQ(midiNote("B1"), 35);
    EXPECT_FLOAT_EQ(midiToFrequency(69.0f), 440.0f);
    EXPECT_NEAR(midiToFrequency(81.0f), 880.0f, 1e-3f);
    EXPECT_NEAR(midiToFrequency(60.0f), 261.626f, 1e-2f);
    // Refused in turn: no text, a letter outside A to G, no octave, a sharp without an octave, a
    // two-digit octave and an unknown accidental.
    for (const char* bad : {"", "H4", "C", "C#", "C44", "Cx4"}) {
        EXPECT_THROW(midiNote(bad), std::invalid_argument) << bad;
    }
}

TEST(AudioClipDataTest, DurationCountsFramesNotInterleavedSamples) {
    AudioClipData stereo;
    stereo.channels = 2;
    // 44100 interleaved values over two channels are 22050 frames, half a second at the clip's
    // sample rate; counting values would give a full second.
    stereo.samples.assign(2 * 22050, 0);
    EXPECT_EQ(stereo.frameCount(), 22050u);
    EXPECT_DOUBLE_EQ(stereo.durationSeconds(), 0.5);
}

TEST(SweepTest, GlidesThenHolds) {
    const Sweep linear = Sweep::linear(100.0f, 300.0f, 2.0f);
    EXPECT_FLOAT_EQ(linear.at(0.0f), 100.0f);
    EXPECT_FLOAT_EQ(linear.at(1.0f), 200.0f);
    // Past the end of the glide the last value holds, here 3 seconds after it.
    EXPECT_FLOAT_EQ(linear.at(5.0f), 300.0f);

    // An exponential glide passes the geometric mean halfway: an even glide in pitch.
    const Sweep exponential = Sweep::exponential(100.0f, 400.0f, 1.0f);
    // √(100 × 400) = 200, where a linear glide would be at 250.
    EXPECT_NEAR(exponential.at(0.5f), 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(exponential.at(1.0f), 400.0f);

    EXPECT_FLOAT_EQ(Sweep::constant(50.0f).at(0.3f), 50.0f);
}

struct EnvelopeCase {
    const char* name;
    Envelope envelope;
    float expectedLength;
    float peakSeconds;
    float peakLevel;
};

class EnvelopeShapeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeShapeTest, RisesToItsPeakAndLandsOnSilenceWithoutAJump) {
    const EnvelopeCase& c = GetParam();
    const Envelope& envelope = c.envelope;
    EXPECT_NEAR(envelope.length(), c.expectedLength, 1e-6f);
    EXPECT_EQ(envelope.level(0.0f), 0.0f);
    EXPECT_NEAR(envelope.level(c.peakSeconds), c.peakLevel, 1e-3f);
    EXPECT_EQ(envelope.level(envelope.length()), 0.0f);
    EXPECT_EQ(envelope.level(-0.1f), 0.0f);

    std::vector<float> levels;
    // Samples the envelope at audio rate and 0.01 seconds beyond its end, so a jump at the very
    // end is caught too.
    for (float t = 0.0f; t <= envelope.length() + 0.01f; t += 1.0f / kRate)
        levels.push_back(envelope.level(t));
    EXPECT_NEAR(peak(levels), c.peakLevel, 1e-3f);
    EXPECT_LT(largestStep(levels), 0.02f) << "the envelope jumps, which would click";
}

// Lengths are the sum of the phases, 0.01 + 0.1 + 0.2 = 0.31 for the plain ADSR, and gate plus
// release, 1.0 + 0.2 = 1.2, once a gate is set. A gate of 0.05 cuts the 0.2 second attack at a
// quarter, so the peak there is 0.25 and the length 0.05 + 0.1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, EnvelopeShapeTest,
    ::testing::Values(
        EnvelopeCase{"percussive", Envelope::percussive(0.005f, 0.3f), 0.305f, 0.005f, 1.0f},
        EnvelopeCase{"adsr", Envelope::adsr(0.01f, 0.1f, 0.5f, 0.2f), 0.31f, 0.01f, 1.0f},
        EnvelopeCase{"adsrHeld", Envelope::adsr(0.01f, 0.1f, 0.5f, 0.2f).withGate(1.0f), 1.2f,
                     0.01f, 1.0f},
        EnvelopeCase{"gateInsideAttack", Envelope::adsr(0.2f, 0.1f, 0.5f, 0.1f).withGate(0.05f),
                     0.15f, 0.05f, 0.25f}),
    CaseName());

TEST(EnvelopeTest, HoldsSustainWhileTheGateIsOpenAndReleasesFromThere) {
    const Envelope envelope = Envelope::adsr(0.01f, 0.1f, 0.4f, 0.2f).withGate(1.0f);
    EXPECT_NEAR(envelope.level(0.5f), 0.4f, 1e-4f);
    EXPECT_NEAR(envelope.level(0.99f), 0.4f, 1e-4f);
    EXPECT_LT(envelope.level(1.1f), 0.4f);
    EXPECT_GT(envelope.level(1.1f), 0.0f);
}

TEST(EnvelopeTest, ReleaseBeforeTheAttackEndsStartsFromTheLevelReached) {
    // The gate closes at level 0.25, below the sustain of 0.5; the release has to fall from there
    // and not jump up to sustain first.
    const Envelope envelope = Envelope::adsr(0.2f, 0.1f, 0.5f, 0.1f).withGate(0.05f);
    EXPECT_NEAR(envelope.level(0.05f), 0.25f, 1e-4f);
    EXPECT_LT(envelope.level(0.08f), 0.25f);
}

struct WaveformCase {
    const char* name;
    Waveform waveform;
};

class OscillatorTest : public ::testing::TestWithParam<WaveformCase> {};

TEST_P(OscillatorTest, PlaysThePitchAskedForWithinRange) {
    Oscillator oscillator(GetParam().waveform, kRate);
    // kRate samples make one second, so the number of upward zero crossings is the frequency in
    // hertz. One either way allows for where the phase starts and ends.
    std::vector<float> wave(static_cast<std::size_t>(kRate));
    for (float& s : wave) s = oscillator.next(440.0f);
    int upwardCrossings = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        if (wave[i - 1] < 0.0f && wave[i] >= 0.0f) ++upwardCrossings;
    }
    EXPECT_NEAR(upwardCrossings, 440, 1);
    EXPECT_LE(peak(wave), 1.1f);
    EXPECT_GT(peak(wave), 0.9f);
    EXPECT_NEAR(std::accumulate(wave.begin(), wave.end(), 0.0f) / kRate, 0.0f, 0.01f)
        << "DC offset";
}

TEST_P(OscillatorTest, GlidingPitchKeepsThePhaseContinuous) {
    const Waveform waveform = GetParam().waveform;
    Oscillator oscillator(waveform, kRate);
    std::vector<float> wave;
    for (int i = 0; i < 4410; ++i) wave.push_back(oscillator.next(i < 2205 ? 200.0f : 300.0f));
    // Sine and triangle have no edges at all; the band-limited edges of square and saw stay
    // below the jump a naive waveform would make.
    const float allowed =
        waveform == Waveform::Sine || waveform == Waveform::Triangle ? 0.06f : 1.9f;
    // At 300 Hz a sine moves at most 2π × 300 / 44100 ≈ 0.043 per sample and a triangle 4 × 300 /
    // 44100 ≈ 0.027, both under 0.06. An ideal square or saw edge between -1 and 1 is a step of 2.
    EXPECT_LT(largestStep(wave), allowed);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, OscillatorTest,
                         ::testing::Values(WaveformCase{"Sine", Waveform::Sine},
                                           WaveformCase{"Square", Waveform::Square},
                                           WaveformCase{"Triangle", Waveform::Triangle},
                                           WaveformCase{"Saw", Waveform::Saw}),
                         CaseName());

TEST(NoiseTest, SameSeedSameNoiseOtherSeedOtherNoise) {
    Noise first(42);
    Noise second(42);
    Noise other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const float a = first.white();
        EXPECT_EQ(a, second.white());
        if (a != other.white()) ++differences;
    }
    EXPECT_GT(differences, 990);
}

TEST(NoiseTest, WhiteIsCentredAndBoundedAndSeedZeroStillMakesNoise) {
    Noise noise(0);
    std::vector<float> samples(100000);
    for (float& s : samples) s = noise.white();
    EXPECT_GE(*std::min_element(samples.begin(), samples.end()), -1.0f);
    EXPECT_LT(*std::max_element(samples.begin(), samples.end()), 1.0f);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0f) / 100000.0f, 0.0f, 0.02f);
    // Values spread evenly over -1 to 1 have an RMS of 1/√3, about 0.577, so this checks the
    // distribution and not just its limits.
    EXPECT_NEAR(rms(samples), 1.0f / std::sqrt(3.0f), 0.01f);
}

struct FilterCase {
    const char* name;
    FilterShape shape;
    float cutoff;
    float probe;
    bool passes;
};

class BiquadTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BiquadTest, PassesItsBandAndCutsTheRest) {
    const FilterCase& c = GetParam();
    std::vector<float> wave = sineWave(c.probe, 0.5f);
    // Skips the first 0.1 seconds, where the filter is still settling. Before and after are
    // measured over the same stretch, so the ratio is the filter's steady gain at the probe
    // frequency.
    const float before = rms(std::span(wave).subspan(4410));
    Biquad(c.shape, c.cutoff, 0.707f, kRate).processInPlace(wave);
    const float ratio = rms(std::span(wave).subspan(4410)) / before;
    if (c.passes) {
        EXPECT_GT(ratio, 0.85f);
    } else {
        EXPECT_LT(ratio, 0.1f);
    }
}

// An ideal second-order low pass at 1000 Hz lets about 1/64 of an 8000 Hz sine through, and the
// band pass about 0.07 of one at 50 Hz, so the band pass comes closest to the limit of 0.1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BiquadTest,
    ::testing::Values(
        FilterCase{"lowPassKeepsLow", FilterShape::LowPass, 1000.0f, 100.0f, true},
        FilterCase{"lowPassCutsHigh", FilterShape::LowPass, 1000.0f, 8000.0f, false},
        FilterCase{"highPassKeepsHigh", FilterShape::HighPass, 1000.0f, 8000.0f, true},
        FilterCase{"highPassCutsLow", FilterShape::HighPass, 1000.0f, 100.0f, false},
        FilterCase{"bandPassKeepsCentre", FilterShape::BandPass, 1000.0f, 1000.0f, true},
        FilterCase{"bandPassCutsFarBelow", FilterShape::BandPass, 1000.0f, 50.0f, false}),
    CaseName());

TEST(BiquadTest, SweepingTheCutoffWhileSoundRunsThroughDoesNotClick) {
    std::vector<float> wave = sineWave(300.0f, 0.2f);
    Biquad filter(FilterShape::LowPass, 500.0f, 0.707f, kRate);
    const Sweep cutoff = Sweep::exponential(500.0f, 2000.0f, 0.1f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Retunes every 16 samples while sound runs through; the filter's stored state must
        // survive a retune, or the output would jump. The cutoff reaches 2000 Hz at 0.1 seconds
        // and holds for the second half.
        if (i % 16 == 0) filter.retune(cutoff.at(static_cast<float>(i) / kRate));
        wave[i] = filter.process(wave[i]);
    }
    // A 300 Hz sine of amplitude 1 moves at most 0.043 per sample.
    EXPECT_LT(largestStep(wave), 0.05f);
}

TEST(SoftLimiterTest, LeavesQuietSamplesAloneAndNeverReachesTheCeiling) {
    const SoftLimiter limiter(0.6f, 0.9f);
    for (float quiet : {0.0f, 0.3f, -0.59f, 0.6f}) EXPECT_EQ(limiter.apply(quiet), quiet);
    float previous = 0.6f;
    for (float loud = 0.61f; loud < 1000.0f; loud *= 1.1f) {
        const float limited = limiter.apply(loud);
        // Far above the knee the curve is so flat that neighbouring inputs may round to the same
        // float, so from 2.0 on it only must not fall.
        if (loud < 2.0f) {
            EXPECT_GT(limited, previous) << "must keep rising, or loud passages flatten into buzz";
        } else {
            EXPECT_GE(limited, previous);
        }
        EXPECT_LE(limited, 0.9f);
        EXPECT_FLOAT_EQ(limiter.apply(-loud), -limited);
        previous = limited;
    }
    EXPECT_NEAR(limiter.apply(0.6001f), 0.6001f, 1e-5f) << "the knee must not kink";
    EXPECT_THROW(SoftLimiter(0.9f, 0.6f), std::invalid_argument);
    EXPECT_THROW(SoftLimiter(0.5f, 1.2f), std::invalid_argument);
}

TEST(MixBufferTest, GrowingBufferFitsEverythingAddedAndDropsWhatStartsBeforeIt) {
    MixBuffer mix = MixBuffer::growing(1);
    const std::vector<float> burst(100, 0.25f);
    mix.mixAtFrame(burst, 1000, 2.0f);
    EXPECT_EQ(mix.frames(), 1100u);
    EXPECT_FLOAT_EQ(mix.sample(1050, 0), 0.5f);
    EXPECT_FLOAT_EQ(mix.sample(999, 0), 0.0f);

    // Starting at -40, the first 40 samples are dropped and the other 60 land on frames 0 to 59.
    mix.mixAtFrame(burst, -40, 1.0f);
    EXPECT_FLOAT_EQ(mix.sample(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(mix.sample(59, 0), 0.25f);
    EXPECT_FLOAT_EQ(mix.sample(60, 0), 0.0f);
    EXPECT_EQ(mix.frames(), 1100u);

    // mix() takes its start in seconds, where mixAtFrame() takes frames: one second in, the 100
    // samples need 44200 frames.
    mix.mix(burst, 1.0f);
    EXPECT_EQ(mix.frames(), static_cast<std::size_t>(kAudioSampleRate + 100));
}

TEST(MixBufferTest, LoopingBufferFoldsTheTailBackToTheStart) {
    MixBuffer mix = MixBuffer::looping(1000, 1);
    std::vector<float> ramp(30);
    std::iota(ramp.begin(), ramp.end(), 1.0f);
    // Ramp sample k, of value k + 1, lands on frame (990 + k) mod 1000: the tenth fills frame 999,
    // the eleventh frame 0 and the thirtieth frame 19.
    mix.mixAtFrame(ramp, 990, 1.0f);
    EXPECT_EQ(mix.frames(), 1000u);
    EXPECT_FLOAT_EQ(mix.sample(990, 0), 1.0f);
    EXPECT_FLOAT_EQ(mix.sample(999, 0), 10.0f);
    EXPECT_FLOAT_EQ(mix.sample(0, 0), 11.0f);
    EXPECT_FLOAT_EQ(mix.sample(19, 0), 30.0f);
    EXPECT_FLOAT_EQ(mix.sample(20, 0), 0.0f);

    // Longer than the loop: it wraps more than once and the copies add up.
    mix.mixAtFrame(std::vector<float>(2500, 1.0f), 0, 1.0f);
    // 2500 samples are two and a half turns, so frames below 500 get three copies and the rest
    // two.
    EXPECT_FLOAT_EQ(mix.sample(400, 0), 3.0f);
    EXPECT_FLOAT_EQ(mix.sample(600, 0), 2.0f);
}

TEST(MixBufferTest, PanSendsToOneSideAndTheCentreKeepsThePower) {
    MixBuffer mix = MixBuffer::looping(3, 2);
    const std::vector<float> one{1.0f};
    mix.mixAtFrame(one, 0, 1.0f, -1.0f);
    mix.mixAtFrame(one, 1, 1.0f, 1.0f);
    mix.mixAtFrame(one, 2, 1.0f, 0.0f);
    EXPECT_NEAR(mix.sample(0, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(mix.sample(0, 1), 0.0f, 1e-6f);
    EXPECT_NEAR(mix.sample(1, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(mix.sample(1, 1), 1.0f, 1e-6f);
    const float left = mix.sample(2, 0);
    const float right = mix.sample(2, 1);
    EXPECT_NEAR(left, right, 1e-6f);
    // Equal power: each side gets √0.5, about 0.707, so the squares add up to 1.
    EXPECT_NEAR(left * left + right * right, 1.0f, 1e-5f);
}

TEST(MixBufferTest, ClipIsSixteenBitAndLimitedBelowFullScale) {
    MixBuffer mix = MixBuffer::growing(2);
    mix.mixAtFrame(std::vector<float>{0.5f, 5.0f, -5.0f}, 0, 1.0f, 0.0f);
    const AudioClipData clip = mix.toClip(1.0f);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, kAudioSampleRate);
    ASSERT_EQ(clip.samples.size(), 6u);
    // Samples interleave left and right. The quiet frame passes the limiter unchanged: 0.5 × √0.5
    // × 32767 ≈ 11585. The loud ones are bent below full scale, and by the same amount on either
    // side of zero.
    EXPECT_NEAR(clip.samples[0], std::lround(0.5f * std::sqrt(0.5f) * 32767.0f), 1);
    EXPECT_EQ(clip.samples[0], clip.samples[1]);
    EXPECT_GT(clip.samples[2], 28000);
    EXPECT_LT(clip.samples[2], 32767);
    EXPECT_EQ(clip.samples[4], -clip.samples[2]);
    EXPECT_THROW(MixBuffer::growing(3), std::invalid_argument);
    EXPECT_THROW(MixBuffer::looping(0, 1), std::invalid_argument);
}

TEST(MixBufferTest, LoopMixedAWindowAtATimeGivesTheSameClipAsMixedWhole) {
    constexpr std::size_t kLoop = 1000;
    struct Placed {
        std::vector<float> sound;
        std::ptrdiff_t startFrame;
        float gain;
        float pan;
    };
    // Loud enough for the limiter to bend them: across the seam, from before the start and
    // round the loop twice, inside the loop, and starting a loop later.
    const std::vector<Placed> placed{{sineWave(440.0f, 0.001f), 990, 3.0f, -0.4f},
                                     {sineWave(110.0f, 0.06f), -130, 0.8f, 0.0f},
                                     {sineWave(1760.0f, 0.005f), 420, 1.5f, 0.7f},
                                     {sineWave(220.0f, 0.002f), 5 * kLoop + 17, 1.0f, 1.0f}};
    // Both ways of mixing go through this list in the same order, because float sums depend on the
    // order and the results are compared exactly.
    const auto mixInto = [&](MixBuffer& mix) {
        for (const Placed& p : placed) mix.mixAtFrame(p.sound, p.startFrame, p.gain, p.pan);
    };
    MixBuffer whole = MixBuffer::looping(kLoop, 2);
    mixInto(whole);
    const AudioClipData expected = whole.toClip(0.9f);

    // 7 and 300 do not divide 1000, so their last windows are shorter, 6 and 100 frames; std::min
    // below cuts them to fit.
    for (std::size_t window : {1u, 7u, 300u, 1000u}) {
        SCOPED_TRACE(window);
        AudioClipData clip;
        clip.channels = 2;
        for (std::size_t first = 0; first < kLoop; first += window) {
            MixBuffer part =
                MixBuffer::loopWindow(kLoop, first, std::min(window, kLoop - first), 2);
            // Each window is given the full set of sounds and keeps just the frames that fall
            // inside it, so appending the windows in order rebuilds the loop.
            mixInto(part);
            part.appendTo(clip, 0.9f);
        }
        EXPECT_EQ(clip.samples, expected.samples);
    }
    // 900 + 101 runs one frame past the loop.
    EXPECT_THROW(MixBuffer::loopWindow(kLoop, 900, 101, 2), std::invalid_argument);
    AudioClipData mono;
    EXPECT_THROW(whole.appendTo(mono, 1.0f), std::invalid_argument);
}

TEST(ToneTest, LastsAsLongAsItsEnvelopeAndStartsAndEndsSilent) {
    const Tone tone{.waveform = Waveform::Saw,
                    .pitch = Sweep::exponential(200.0f, 800.0f, 0.1f),
                    .envelope = Envelope::adsr(0.01f, 0.05f, 0.5f, 0.05f).withGate(0.2f),
                    .gain = 0.8f,
                    .vibratoHz = 5.0f,
                    .vibratoDepth = 0.01f};
    const std::vector<float> sound = tone.render();
    // Gate plus release, 0.2 + 0.05 seconds, rounded up to whole samples.
    EXPECT_EQ(sound.size(), static_cast<std::size_t>(std::ceil(0.25f * kRate)));
    EXPECT_NEAR(sound.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(sound.back(), 0.0f, 1e-2f);
    EXPECT_LE(peak(sound), 0.8f * 1.1f);
    EXPECT_GT(peak(sound), 0.5f);
    EXPECT_EQ(sound, tone.render());
}

TEST(NoiseBurstTest, SeedDecidesTheHissAndTheEnvelopeItsLength) {
    NoiseBurst burst{.seed = 9,
                     .filter = FilterShape::BandPass,
                     .cutoff = Sweep::exponential(500.0f, 5000.0f, 0.2f),
                     .resonance = 1.0f,
                     .envelope = Envelope::percussive(0.01f, 0.2f),
                     .gain = 1.0f};
    const std::vector<float> sound = burst.render();
    EXPECT_EQ(sound.size(), static_cast<std::size_t>(std::ceil(0.21f * kRate)));
    EXPECT_GT(rms(sound), 0.02f);
    EXPECT_EQ(sound, burst.render());
    burst.seed = 10;
    EXPECT_NE(sound, burst.render());
}

struct InstrumentCase {
    const char* name;
    Instrument instrument;
};

class InstrumentTest : public ::testing::TestWithParam<InstrumentCase> {};

TEST_P(InstrumentTest, NoteIsAudibleBoundedAndClickFreeAtBothEnds) {
    const std::vector<float> note = renderInstrument(GetParam().instrument, 220.0f, 0.5f);
    ASSERT_FALSE(note.empty());
    EXPECT_TRUE(std::all_of(note.begin(), note.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_GT(peak(note), 0.1f);
    EXPECT_LT(peak(note), 1.6f);
    EXPECT_LT(std::abs(note.front()), 0.02f);
    EXPECT_LT(std::abs(note.back()), 0.02f);
    EXPECT_LT(note.size(), static_cast<std::size_t>(2 * kRate));
}

TEST_P(InstrumentTest, OnlyHeldVoicesFollowTheWrittenLength) {
    const Instrument instrument = GetParam().instrument;
    const std::vector<float> shortNote = renderInstrument(instrument, 220.0f, 0.2f);
    const std::vector<float> longNote = renderInstrument(instrument, 220.0f, 1.0f);
    if (isHeld(instrument)) {
        // The written lengths differ by 0.8 seconds; 0.7 leaves some slack. A voice that isn't
        // held ignores the written length, so its two notes match sample for sample.
        EXPECT_GT(longNote.size(), shortNote.size() + static_cast<std::size_t>(0.7f * kRate));
    } else {
        EXPECT_EQ(longNote, shortNote);
    }
}

INSTANTIATE_TEST_SUITE_P(Band, InstrumentTest,
                         ::testing::Values(InstrumentCase{"Bass", Instrument::Bass},
                                           InstrumentCase{"Pad", Instrument::Pad},
                                           InstrumentCase{"Lead", Instrument::Lead},
                                           InstrumentCase{"Pluck", Instrument::Pluck},
                                           InstrumentCase{"Bell", Instrument::Bell},
                                           InstrumentCase{"Kick", Instrument::Kick},
                                           InstrumentCase{"Snare", Instrument::Snare},
                                           InstrumentCase{"Clap", Instrument::Clap},
                                           InstrumentCase{"ClosedHat", Instrument::ClosedHat},
                                           InstrumentCase{"OpenHat", Instrument::OpenHat},
                                           InstrumentCase{"Shaker", Instrument::Shaker}),
                         CaseName());

TEST(StepPatternTest, ReadsAccentsHitsGhostsAndRests) {
    // Each character is one step of 0.25 beats counted from beat 8. X, x and o are hits from loud
    // to soft at steps 0, 2 and 4, so at beats 8, 8.5 and 9; the dot and the dash are rests.
    const std::vector<Note> notes = stepPattern("X.x-o", 0.25f, 8.0f, 36);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(notes[0].beat, 8.0f);
    EXPECT_FLOAT_EQ(notes[1].beat, 8.5f);
    EXPECT_FLOAT_EQ(notes[2].beat, 9.0f);
    EXPECT_GT(notes[0].velocity, notes[1].velocity);
    EXPECT_GT(notes[1].velocity, notes[2].velocity);
    EXPECT_GT(notes[2].velocity, 0.0f);
    for (const Note& note : notes) {
        EXPECT_EQ(note.midi, 36);
        EXPECT_FLOAT_EQ(note.lengthBeats, 0.25f);
    }
}

struct FormCase {
    const char* name;
    float bpm;
    int beatsPerBar;
    int bars;
    std::size_t frames;
};

class SequencerFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(SequencerFormTest, LoopIsExactlyTheFormLong) {
    const FormCase& c = GetParam();
    Sequencer song(c.bpm, c.beatsPerBar, c.bars);
    song.addTrack({Instrument::Kick, 0.5f, 0.0f, stepPattern("x...", 1.0f, 0.0f), {}});
    EXPECT_EQ(song.loopFrames(), c.frames);
    const AudioClipData clip = song.renderLoop(1.0f);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.frameCount(), c.frames);
}

// Frames are bars × beats × 60 / bpm × 44100. At 100 bpm, 16 × 4 × 0.6 seconds × 44100 = 1693440;
// two bars of three at 120 give 6 × 0.5 × 44100 = 132300.
INSTANTIATE_TEST_SUITE_P(Forms, SequencerFormTest,
                         ::testing::Values(FormCase{"SixteenBarsAt100", 100.0f, 4, 16, 1693440},
                                           FormCase{"SixteenBarsAt125", 125.0f, 4, 16, 1354752},
                                           FormCase{"TwoBarsOfThreeAt120", 120.0f, 3, 2, 132300},
                                           FormCase{"OneBarAt90", 90.0f, 4, 1, 117600}),
                         CaseName());

TEST(SequencerTest, NotesRingingPastTheEndComeBackAtTheStartSoTheSeamIsSmooth) {
    Sequencer song(120.0f, 4, 1);
    // The note starts on beat 3 and lasts one, so it ends exactly at the four-beat seam and its
    // release is what folds back to the start.
    song.addTrack({Instrument::Pad, 0.6f, 0.0f, {{3.0f, 1.0f, 60, 1.0f}}, {}});
    const AudioClipData clip = song.renderLoop(1.0f);
    const std::vector<std::int16_t>& s = clip.samples;
    // Two channels interleave, so the last frame begins two samples before the end. That frame and
    // the first are neighbours when the loop repeats.
    const std::size_t last = s.size() - 2;
    EXPECT_GT(std::abs(s[0]), 300) << "the pad's release should carry on into the first beat";
    for (std::size_t channel = 0; channel < 2; ++channel) {
        EXPECT_LT(std::abs(s[channel] - s[last + channel]), 300);
    }
}

TEST(SequencerTest, EchoAndVelocityShapeTheMixAndRenderingRepeats) {
    auto render = [](float velocity, int echoes) {
        Sequencer song(120.0f, 4, 1);
        // One beat at 120 bpm is 0.5 seconds, so two echoes one beat apart start at 0.5 and 1.0
        // seconds, each half as loud as the one before.
        song.addTrack(
            {Instrument::Pluck, 0.5f, 0.0f, {{0.0f, 0.5f, 72, velocity}}, {echoes, 1.0f, 0.5f}});
        return song.renderLoop(1.0f);
    };
    auto energyAround = [](const AudioClipData& clip, float seconds) {
        // Truncating to a frame before doubling keeps the index on a left sample; the 4000 values
        // read cover 2000 frames, about 45 milliseconds.
        const auto from = static_cast<std::size_t>(seconds * kRate) * 2;
        double sum = 0.0;
        for (std::size_t i = from; i < from + 4000; ++i) sum += std::abs(clip.samples[i]);
        return sum;
    };
    const AudioClipData dry = render(1.0f, 0);
    const AudioClipData echoed = render(1.0f, 2);
    // Sampled just after each repeat starts, once the dry note has died away.
    EXPECT_EQ(energyAround(dry, 0.56f), 0.0);
    EXPECT_GT(energyAround(echoed, 0.56f), 1000.0);
    EXPECT_LT(energyAround(echoed, 1.06f), 0.6 * energyAround(echoed, 0.56f));
    EXPECT_GT(energyAround(echoed, 0.0f), 2.0 * energyAround(render(0.4f, 2), 0.0f));
    EXPECT_EQ(echoed.samples, render(1.0f, 2).samples);
}

TEST(SequencerTest, RefusesAnEmptyForm) {
    // Tempo, beats and bars are set to zero one at a time, as each would leave a loop without a
    // usable length.
    EXPECT_THROW(Sequencer(0.0f, 4, 4), std::invalid_argument);
    EXPECT_THROW(Sequencer(120.0f, 0, 4), std::invalid_argument);
    EXPECT_THROW(Sequencer(120.0f, 4, 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
