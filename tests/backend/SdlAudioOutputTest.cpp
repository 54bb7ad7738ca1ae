/*
 * Runs voices on the real mixer around the moment their clip's samples arrive. Most tests play a
 * clip backed by an unfulfilled promise, fulfil it when they choose, and step time by hand through
 * update. What happened is then read from isPlaying and from takeFirstPlays, which names the clips
 * that were heard.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>

#include "backend/SdlAudioOutput.h"

namespace {

// SDL's dummy driver mixes without a sound card, so the real mixer runs anywhere.
class SdlAudioOutputTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before open, because SDL picks its driver from this variable when audio
        // starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = backend::SdlAudioOutput::open();
        if (!output) GTEST_SKIP() << "no SDL audio, not even the dummy driver";
        // SDL_mixer marks a pause with the tick count, and a count of 0 reads as not paused:
        // the clock, started with the audio, must leave 0 first.
        SDL_Delay(2);
    }

    // A clip whose samples come when `samples` is given a value, as from a worker.
    std::shared_ptr<const engine::ClipAsset> comingClip(const char* path) {
        auto clip = std::make_shared<engine::ClipAsset>();
        clip->path = path;
        clip->seconds = 1.0;
        // A promise gives out its future only once, so a test can call this helper a single time;
        // a second call would throw.
        clip->samples = samples.get_future().share();
        return clip;
    }

    static engine::AudioClipData oneSecond() {
        engine::AudioClipData pcm;
        pcm.samples.assign(engine::kAudioSampleRate, 1000);
        return pcm;
    }

    // Members are destroyed in reverse order, so the output goes first, while this promise still
    // exists.
    std::promise<engine::AudioClipData> samples;
    std::unique_ptr<backend::SdlAudioOutput> output;
};

TEST_F(SdlAudioOutputTest, AVoiceAskedForBeforeItsSamplesStartsWhenTheyCome) {
    const auto clip = comingClip("Sound/coming");
    const engine::VoiceId music = output->play(clip, 1.0f, 1.0f, true);
    ASSERT_NE(music, 0u) << "a clip on its way still gives a voice";
    EXPECT_TRUE(output->isPlaying(music)) << "waiting counts as playing: nothing starts it again";
    output->update(1.0f);
    EXPECT_TRUE(output->takeFirstPlays().empty()) << "nothing heard before the samples";

    samples.set_value(oneSecond());
    output->update(0.016f);
    EXPECT_TRUE(output->isPlaying(music));
    EXPECT_EQ(output->takeFirstPlays(), std::vector<std::string>{"Sound/coming"});
    output->stop(music);
    EXPECT_FALSE(output->isPlaying(music));
}

TEST_F(SdlAudioOutputTest, AnEffectWhoseSamplesComeTooLateIsLeftOut) {
    const auto clip = comingClip("Sound/late");
    const engine::VoiceId effect = output->play(clip, 1.0f, 1.0f, false);
    // Steps 0.05 s past the limit in a single update. The looping voice in the test above outlasts
    // its wait, while this one, played without looping, is dropped.
    output->update(static_cast<float>(backend::SdlAudioOutput::kLatestEffectStart) + 0.05f);
    EXPECT_FALSE(output->isPlaying(effect));
    samples.set_value(oneSecond());
    output->update(0.016f);
    EXPECT_FALSE(output->isPlaying(effect)) << "a late click is worse than none";
    EXPECT_TRUE(output->takeFirstPlays().empty());
}

TEST_F(SdlAudioOutputTest, AWaitingVoiceStoppedOrPausedStaysSoWhenItsSamplesCome) {
    const auto clip = comingClip("Sound/coming");
    // Both voices share one clip, so the single set_value below delivers samples to both at once.
    const engine::VoiceId stopped = output->play(clip, 1.0f, 1.0f, true);
    const engine::VoiceId paused = output->play(clip, 1.0f, 1.0f, true);
    output->stop(stopped);
    output->pause(paused);
    EXPECT_FALSE(output->isPlaying(paused));
    samples.set_value(oneSecond());
    output->update(0.016f);
    EXPECT_FALSE(output->isPlaying(stopped));
    EXPECT_FALSE(output->isPlaying(paused));
    output->resume(paused);
    EXPECT_TRUE(output->isPlaying(paused));
}

TEST_F(SdlAudioOutputTest, ASilentClipPlaysNothing) {
    // Only the path and length are filled in, so there are no samples to wait for and play answers
    // 0, the id that stands for no voice.
    EXPECT_EQ(output->play(std::make_shared<engine::ClipAsset>(engine::ClipAsset{"Sound/x", 1.0}),
                           1.0f, 1.0f, false),
              0u);
}

}  // namespace
