/*
 * Checks how long synthesized clips stay in memory: effects are kept by the synthesis itself, the
 * music loop only by whoever plays it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/audio/ClipSynthesis.h"

namespace {

constexpr const char* kMusic = "Sound/menu_music";
constexpr const char* kEffect = "Sound/sound_done";

TEST(ClipSynthesis, KeepsEffectsButAMusicLoopOnlyWhileSomethingHoldsIt) {
    game::ClipSynthesis synthesis(kMusic);
    EXPECT_EQ(synthesis.clip("Sound/no_such_clip"), nullptr);

    // Held weakly on purpose: a shared pointer here would itself keep the effect alive and the
    // check would prove nothing.
    std::weak_ptr<const engine::ClipAsset> effect = synthesis.clip(kEffect);
    EXPECT_FALSE(effect.expired()) << "an effect stays for the process";
    EXPECT_EQ(synthesis.clip(kEffect), effect.lock());

    std::shared_ptr<const engine::ClipAsset> music = synthesis.clip(kMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(synthesis.clip(kMusic), music) << "held: the same loop, not made twice";
    // Read while the loop is still held; after the reset below there is no clip left to measure
    // the second one against.
    const std::size_t samples = music->samples.get().samples.size();
    ASSERT_GT(samples, 0u);
    const std::weak_ptr<const engine::ClipAsset> released = music;
    music.reset();
    EXPECT_TRUE(released.expired()) << "its megabytes go with the scene that played it";

    // Asked for again, it is made again, to the same length.
    const std::shared_ptr<const engine::ClipAsset> again = synthesis.clip(kMusic);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->samples.get().samples.size(), samples);
}

}  // namespace
