/*
 * Checks the sound clips that installGame makes available through the world's resources, with and
 * without synthesised samples. A clip gives its path and length at once, while its samples are a
 * separate result that workers fill in later, or that is not valid at all when samples are off.
 * The tests synthesise the same path themselves and use that as the reference for length and
 * content. They also cover playback by length alone, clips kept after their world, and unknown
 * paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/audio/SynthesizedSounds.h"

namespace {

constexpr const char* kMusic = "Sound/menu_music";
constexpr const char* kEffect = "Sound/sound_cash";

// Headless and in tests nothing is heard: clips come as their length alone, which is all the
// silent output needs to keep time.
TEST(GameSetupClips, WithoutSamplesAClipIsItsLengthAlone) {
    engine::World world;
    game::installGame(world);
    for (const char* path : {kMusic, kEffect}) {
        const auto clip = world.resources().clips().get(path);
        EXPECT_EQ(clip->path, path);
        EXPECT_FALSE(clip->samples.valid()) << path << " was synthesised";
        EXPECT_DOUBLE_EQ(clip->seconds, game::synthesizeClip(path)->durationSeconds()) << path;
    }
    engine::SilentAudioOutput output;
    const engine::VoiceId voice = output.play(world.resources().clips().get(kEffect), 1, 1, false);
    ASSERT_NE(voice, 0u) << "a clip without samples still plays";
    // Still playing after 0.85 seconds and over after 0.95, so the effect's length has to lie
    // between the two; a change to that sound's length can break these steps.
    output.update(0.85f);
    EXPECT_TRUE(output.isPlaying(voice));
    output.update(0.1f);
    EXPECT_FALSE(output.isPlaying(voice)) << "ends after its length, as with samples";
}

TEST(GameSetupClips, WithSamplesAClipComesAtOnceAndItsSamplesFollow) {
    engine::World world;
    game::installGame(world, {.withSamples = true, .firstMusic = kMusic});
    for (const char* path : {kMusic, kEffect}) {
        const auto clip = world.resources().clips().get(path);
        ASSERT_TRUE(clip->samples.valid()) << path;
        // get() waits until the samples are there. The comparison is exact, so it relies on
        // synthesis giving the same samples each time for one path.
        EXPECT_EQ(clip->samples.get().samples, game::synthesizeClip(path)->samples) << path;
        EXPECT_DOUBLE_EQ(clip->seconds, clip->samples.get().durationSeconds())
            << path << ": the length known before the samples is theirs";
        // After get() has returned, readySamples points at that same data, compared by address.
        EXPECT_EQ(clip->readySamples(), &clip->samples.get());
    }
}

// The workers go with the world: a clip kept after it either has its samples or never will,
// and asking does not hang.
TEST(GameSetupClips, AClipOutlivingItsWorldEndsWithOrWithoutSamples) {
    // Declared outside the block so that the clips outlive the world, which is destroyed at the
    // block's end while samples may still be in the making.
    std::vector<std::shared_ptr<const engine::ClipAsset>> kept;
    {
        engine::World world;
        game::installGame(world, {.withSamples = true, .firstMusic = kMusic});
        for (const std::string& path : game::synthesizedClipPaths())
            kept.push_back(world.resources().clips().get(path));
    }
    for (const auto& clip : kept) {
        clip->samples.wait();
        const engine::AudioClipData* pcm = clip->readySamples();
        // Null is a valid outcome here, for a clip whose samples were not made in time. Samples
        // that did arrive must be complete.
        if (pcm) {
            EXPECT_EQ(pcm->samples, game::synthesizeClip(clip->path)->samples) << clip->path;
        }
    }
}

TEST(GameSetupClips, AnUnknownClipIsAPlaceholderWithAnError) {
    for (const bool withSamples : {false, true}) {
        // Both passes write to the same log, so without clearing it the second pass would be
        // satisfied by the line from the first.
        engine::log().clear();
        engine::World world;
        game::installGame(world, {.withSamples = withSamples, .firstMusic = kMusic});
        EXPECT_TRUE(
            world.resources().clips().isPlaceholder(world.resources().clips().get("Sound/none")));
        EXPECT_TRUE(engine::log().contains("Sound/none")) << "with samples: " << withSamples;
    }
}

}  // namespace
