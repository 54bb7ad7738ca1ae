/*
 * Drives a silent audio output by hand through update(), so play time passes only as the test
 * says, and checks voice states, volumes and the count of live voices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace {

std::shared_ptr<engine::ClipAsset> clipOf(double seconds) {
    return std::make_shared<engine::ClipAsset>(engine::ClipAsset{"Sound/test", seconds, {}});
}

// Voices started, stopped and finished out of order each keep their own state.
TEST(SilentAudioOutput, VoicesKeepTheirOwnStateWhateverEndsAroundThem) {
    engine::SilentAudioOutput output;
    const engine::VoiceId shortOne = output.play(clipOf(0.2), 0.1f, 1.0f, false);
    const engine::VoiceId stopped = output.play(clipOf(5.0), 0.2f, 1.0f, false);
    const engine::VoiceId paused = output.play(clipOf(0.3), 0.3f, 1.0f, false);
    const engine::VoiceId looping = output.play(clipOf(0.1), 0.4f, 1.0f, true);
    output.pause(paused);
    output.stop(stopped);
    // 0.25 seconds outlast the 0.2 second clip and wrap the looping 0.1 second one, while the
    // paused voice stays at zero.
    output.update(0.25f);

    EXPECT_FALSE(output.isPlaying(shortOne)) << "its clip is over";
    EXPECT_FALSE(output.isPlaying(stopped));
    EXPECT_FALSE(output.isPlaying(paused));
    EXPECT_TRUE(output.isPlaying(looping));
    // A paused voice still counts as live; ended and stopped ones do not.
    EXPECT_EQ(output.voiceCount(), 2u);
    EXPECT_FLOAT_EQ(output.volumeOf(paused), 0.3f);
    EXPECT_FLOAT_EQ(output.volumeOf(looping), 0.4f);

    output.setVolume(looping, 0.9f);
    output.resume(paused);
    // The resumed voice is now at 0.2 of its 0.3 seconds; the next update takes it to 0.4 and ends
    // it.
    output.update(0.2f);
    EXPECT_TRUE(output.isPlaying(paused)) << "paused time does not count";
    EXPECT_FLOAT_EQ(output.volumeOf(looping), 0.9f);
    output.update(0.2f);
    EXPECT_FALSE(output.isPlaying(paused));
    EXPECT_EQ(output.volumeOf(paused), 0.0f);
    EXPECT_EQ(output.voiceCount(), 1u);
}

// Id 0 stands for no voice, and it can be queried and stopped without effect.
TEST(SilentAudioOutput, NothingToPlayGivesNoVoice) {
    engine::SilentAudioOutput output;
    EXPECT_EQ(output.play(nullptr, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(output.play(clipOf(0.0), 1.0f, 1.0f, false), 0u);
    EXPECT_FALSE(output.isPlaying(0));
    output.stop(0);
    EXPECT_EQ(output.voiceCount(), 0u);
}

}  // namespace
