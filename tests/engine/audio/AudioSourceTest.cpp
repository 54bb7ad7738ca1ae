/*
 * Steps an audio source through a half-second clip at 0.1 seconds a frame, covering pause, resume,
 * looping and deactivation, and checks that a missing clip starts nothing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

namespace {

std::shared_ptr<engine::ClipAsset> halfSecondClip() {
    return std::make_shared<engine::ClipAsset>(engine::ClipAsset{"Sound/test", 0.5, {}});
}

TEST(AudioSource, PlaysForTheClipLengthPausesAndStopsWhenDisabled) {
    engine::World world;
    engine::HeadlessRunner run{world, 0.1f};
    auto& source = world.createObject("Music").addComponent<engine::AudioSource>();
    source.setClip(halfSecondClip());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    run.frames(3);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    run.frames(10);
    // 0.3 seconds were played before the pause, so the clip is at 0.4 after the next frame and
    // still running; two more frames take it past its 0.5.
    source.unPause();
    run.frames(1);
    EXPECT_TRUE(source.isPlaying()) << "paused time does not count";
    run.frames(2);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Two seconds is four clip lengths, so only a looping source is still playing.
    run.frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, MissingClipPlaysNothing) {
    engine::World world;
    auto& source = world.createObject("Fx").addComponent<engine::AudioSource>();
    source.setClip("Sound/none");
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
