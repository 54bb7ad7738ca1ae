/*
 * Checks the sound catalogue by rendering its clips and measuring the samples: loudness, length,
 * smooth edges and loop point, and equal output on a second render. The parameterized tests run
 * once for each catalogue entry and share one render per path through rendered(). The plain tests
 * at the end look at the catalogue as a whole, at its paths and at how the recipes differ. A new
 * entry is therefore covered without a new test, though a new music loop also needs its form
 * listed in the length test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "game/audio/MusicLoops.h"
#include "game/audio/SynthesizedSounds.h"

namespace game {

// Names the clip in failure messages instead of dumping its bytes.
void PrintTo(const SynthesizedClip& clip, std::ostream* out) {
    *out << clip.path;
}

namespace {

using engine::AudioClipData;

// Music renders in a fraction of a second, but once per clip is enough for every check.
const AudioClipData& rendered(const SynthesizedClip& entry) {
    // Keys are views, not copies, so the path text must outlive this cache. A std::map leaves its
    // entries in place when others are added, so the references handed out stay valid.
    static std::map<std::string_view, AudioClipData> cache;
    auto it = cache.find(entry.path);
    if (it == cache.end()) it = cache.emplace(entry.path, entry.synthesize()).first;
    return it->second;
}

// Samples are interleaved by channel: frame 10, channel 1 of a stereo clip is sample 10 * 2 + 1 =
// 21. Nothing is range-checked, so the frame must lie below frameCount().
int sampleAt(const AudioClipData& clip, std::size_t frame, int channel) {
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) +
                        static_cast<std::size_t>(channel)];
}

class SynthesizedClipTest : public ::testing::TestWithParam<SynthesizedClip> {};

TEST_P(SynthesizedClipTest, IsAudibleAndNeverClips) {
    const AudioClipData& clip = rendered(GetParam());
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(clip.sampleRate, engine::kAudioSampleRate);
    EXPECT_EQ(clip.channels, GetParam().kind == ClipKind::Music ? 2 : 1);
    double sumOfSquares = 0.0;
    int peak = 0;
    for (std::int16_t s : clip.samples) {
        sumOfSquares += static_cast<double>(s) * s;
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits. Such
        // a sample gives a peak of 32768 and fails the full-scale check below.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sumOfSquares / static_cast<double>(clip.samples.size()));
    EXPECT_GT(rms, 300.0) << "too quiet to hear over the music";
    EXPECT_LT(peak, 32767) << "samples pinned at full scale: the clip clips";
    EXPECT_GT(peak, 3000);
}

TEST_P(SynthesizedClipTest, LengthFitsItsKind) {
    const AudioClipData& clip = rendered(GetParam());
    EXPECT_EQ(clip.frameCount(), GetParam().frames)
        << "the catalogue's length, which times the clip where nothing is heard";
    if (GetParam().kind != ClipKind::Music) {
        EXPECT_GE(clip.durationSeconds(), 0.05);
        EXPECT_LE(clip.durationSeconds(), 2.5);
        return;
    }
    // Effects have returned above, so a music path missing from this table fails the next
    // assertion instead of being skipped.
    const std::map<std::string_view, MusicForm> forms{
        {"Sound/menu_music", kMenuMusicForm}, {"Sound/gameplay_music_1", kGameplayMusicForm}};
    ASSERT_TRUE(forms.contains(GetParam().path));
    const MusicForm& form = forms.at(GetParam().path);
    // Beats times seconds per beat: 8 bars of 4 beats at 120 bpm would be 32 * 60 / 120 = 16
    // seconds. The frame count must match this exactly after rounding, or the loop would drift off
    // its beat.
    const double seconds = form.bars * form.beatsPerBar * 60.0 / form.bpm;
    EXPECT_EQ(clip.frameCount(),
              static_cast<std::size_t>(std::llround(seconds * engine::kAudioSampleRate)));
}

// How far a sample strays from the straight line through the two before it: small wherever the
// wave runs smoothly, large where it breaks off. Frames count round the loop.
int predictionError(const AudioClipData& clip, std::size_t frame, int channel) {
    const std::size_t frames = clip.frameCount();
    auto at = [&](std::size_t back) {
        // The length is added before subtracting, since an unsigned index would wrap below zero.
        // In a clip of 1000 frames, one back from frame 0 is (0 + 1000 - 1) % 1000 = 999, the end
        // of the loop.
        return sampleAt(clip, (frame + frames - back) % frames, channel);
    };
    // Samples 100, 110, 120 lie on a line and give 0; 100, 110, 150 give |150 - 120| = 30.
    return std::abs(at(0) - (2 * at(1) - at(2)));
}

// A one-shot must rise from and fall back to silence; a loop must run from its end into its
// start as smoothly as it runs just before, or a click sounds at every repeat.
TEST_P(SynthesizedClipTest, HasNoClickAtItsEdgesOrItsLoopPoint) {
    const AudioClipData& clip = rendered(GetParam());
    const std::size_t frames = clip.frameCount();
    for (int channel = 0; channel < clip.channels; ++channel) {
        if (GetParam().kind == ClipKind::Effect) {
            // About one percent of full scale, near enough to silence for a first or last sample.
            EXPECT_LT(std::abs(sampleAt(clip, 0, channel)), 330) << "starts with a click";
            EXPECT_LT(std::abs(sampleAt(clip, frames - 1, channel)), 330)
                << "is cut off before it has died away";
            continue;
        }
        int largestErrorBeforeTheEnd = 0;
        for (std::size_t back = 1; back < 1000; ++back) {
            largestErrorBeforeTheEnd =
                std::max(largestErrorBeforeTheEnd, predictionError(clip, frames - back, channel));
        }
        // Frame 0 is predicted from the last two frames, so its error measures the jump across the
        // loop point. The yardstick is the worst error in the 999 frames before it, with 16 steps
        // to spare.
        EXPECT_LE(predictionError(clip, 0, channel), largestErrorBeforeTheEnd + 16)
            << "channel " << channel;
    }
}

TEST_P(SynthesizedClipTest, SameBytesEveryTime) {
    // Goes through the lookup by path and past the cache, so it also proves that the path leads to
    // the same recipe as the catalogue entry.
    const std::optional<AudioClipData> again = synthesizeClip(GetParam().path);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->channels, rendered(GetParam()).channels);
    EXPECT_TRUE(again->samples == rendered(GetParam()).samples);
}

// gtest wants unique names without slashes or other punctuation: "Sound/sound_cash" becomes
// "sound_cash". A path with no slash would keep its whole name, as npos + 1 wraps to 0.
INSTANTIATE_TEST_SUITE_P(Catalogue, SynthesizedClipTest,
                         ::testing::ValuesIn(synthesizedClipCatalogue()), [](const auto& testCase) {
                             std::string name(
                                 testCase.param.path.substr(testCase.param.path.find('/') + 1));
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
                             return name;
                         });

TEST(SynthesizedSoundsTest, CoversEveryClipTheGameAsksFor) {
    const std::vector<std::string>& paths = synthesizedClipPaths();
    const std::set<std::string> unique(paths.begin(), paths.end());
    EXPECT_EQ(unique.size(), paths.size()) << "a path listed twice";
    EXPECT_EQ(paths.size(), synthesizedClipCatalogue().size());
    for (const char* wanted :
         {"Sound/sound_tap_food",      "Sound/sound_button_click", "Sound/sound_cash",
          "Sound/sound_doneDrink",     "Sound/sound_RecycleBin",   "Sound/sound_meat",
          "Sound/sound_cheese",        "Sound/sound_salad",        "Sound/sound_tomato",
          "Sound/sound_materialOther", "Sound/sound_iap",          "Sound/sound_buyTime",
          "Sound/sound_clickCoin",     "Sound/sound_dish",         "Sound/sound_circleTutorial",
          "Sound/sound_button_play",   "Sound/soundCollectGem",    "Sound/meat_burn",
          "Sound/menu_music",          "Sound/gameplay_music_1"}) {
        EXPECT_TRUE(unique.contains(wanted)) << wanted;
    }
    for (const std::string& path : paths) EXPECT_TRUE(path.starts_with("Sound/")) << path;
}

TEST(SynthesizedSoundsTest, UnknownPathGivesNothing) {
    EXPECT_FALSE(synthesizeClip("Sound/no_such_clip").has_value());
    EXPECT_FALSE(synthesizeClip("").has_value());
    // The folder is part of the key: the same clip is found as "Sound/sound_cash".
    EXPECT_FALSE(synthesizeClip("sound_cash").has_value());
}

TEST(SynthesizedSoundsTest, DifferentRecipesSoundDifferent) {
    // Whole sample vectors are the set's keys, so two recipes with identical output collapse into
    // one and leave the set short.
    std::set<std::vector<std::int16_t>> distinct;
    for (const SynthesizedClip& entry : synthesizedClipCatalogue())
        distinct.insert(rendered(entry).samples);
    EXPECT_EQ(distinct.size(), synthesizedClipCatalogue().size());
}

}  // namespace
}  // namespace game
