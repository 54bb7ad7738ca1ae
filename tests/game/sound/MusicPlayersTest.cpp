/*
 * Checks the music of the map, of a level and of the standalone background player through a
 * recording audio output that keeps a list of the voices started. The tests set stored values and
 * the recorder first and open the scene or start the component afterwards, since the music takes
 * its volume and switch as it starts. Counts of voices tell a resumed track from one started anew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

#include "../map/MapFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameSetting.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/BackgroundMusic.h"
#include "game/sound/SettingSoundMusic.h"
#include "game/sound/SoundGame.h"
#include "game/sound/SoundMap.h"
#include "support/LevelSceneTest.h"
#include "support/RecordingAudioOutput.h"
#include "support/SceneTest.h"
#include "support/ScratchStore.h"

namespace {

using testing_support::RecordingAudioOutput;

// Gives the world a recorder as its audio output and returns a reference to it. The world owns the
// recorder from then on, so the reference is good only while that output stays in place. Call it
// before the sounds of interest start.
RecordingAudioOutput& record(engine::World& world) {
    auto recorder = std::make_unique<RecordingAudioOutput>();
    RecordingAudioOutput& kept = *recorder;
    world.setAudioOutput(std::move(recorder));
    return kept;
}

class MapMusicTest : public map_test::MapTest {};

TEST_F(MapMusicTest, PlaysTheMenuMusicLoopingAtTheStoredVolume) {
    prefs().setFloat(game::keys::volumeMusic, 0.4f);
    RecordingAudioOutput& sounds = record(world);
    openMap();
    // Exactly one voice is expected, so music started twice over would fail here and not just
    // sound louder.
    const auto voices = sounds.of(game::SoundMap::kMusic);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices.front().loop);
    EXPECT_FLOAT_EQ(voices.front().volume, 0.4f);
    EXPECT_TRUE(game::SoundMap::instance.get());
}

class LevelMusicTest : public testing_support::LevelSceneTest {};

TEST_F(LevelMusicTest, PlaysTheGameplayMusicAndKeepsItGoingWhilePaused) {
    world.preferences()->setFloat(game::keys::volumeMusic, 0.3f);
    RecordingAudioOutput& sounds = record(world);
    openLevel(1, 2);
    const auto voices = sounds.of(game::SoundGame::kMusic);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices.front().loop);
    EXPECT_FLOAT_EQ(sounds.volumeOf(voices.front().id), 0.3f);

    engine::AudioSource& music = *game::SoundGame::instance.get()->MapMusic.get();
    // The state is set before the source is paused, so the next frame sees a stopped track during
    // a paused level and must set it going again.
    game::GameSetting::_gameState = game::GameSetting::GameState::isPause;
    music.pause();
    run.frames(1);
    EXPECT_TRUE(music.isPlaying()) << "un-paused while the level is paused";
}

// The music switch as the store holds it when the player starts.
struct StoredSwitch {
    const char* name;
    std::optional<int> stored;  // none: never switched
    bool plays;
};

void PrintTo(const StoredSwitch& s, std::ostream* out) {
    *out << s.name;
}

class BackgroundMusicTest : public testing_support::SceneTest {
protected:
    // Initialised with the fixture, before SetUp() and the test body, so the recorder is already
    // in place when start() adds the audio source.
    RecordingAudioOutput& sounds = record(world);
    engine::GameObject& canvas = world.createObject("Canvas");
    engine::AudioSource* music = nullptr;
    game::BackgroundMusic* background = nullptr;

    void SetUp() override { testing_support::openScratchStore(world); }

    // Builds the player and runs one frame, in which it decides whether to play. Stored values and
    // the static volume must therefore be set before this call.
    void start() {
        music = &canvas.addComponent<engine::AudioSource>();
        music->loop = true;
        background = &canvas.addComponent<game::BackgroundMusic>();
        background->audioSource = music->handleAs<engine::AudioSource>();
        run.frames(1);
    }
};

class BackgroundMusicSwitch : public BackgroundMusicTest,
                              public testing::WithParamInterface<StoredSwitch> {};

TEST_P(BackgroundMusicSwitch, PlaysUnlessSwitchedOff) {
    // An empty optional leaves the key unwritten, which is a different case from a stored 0: a
    // player who never touched the switch hears music.
    if (GetParam().stored)
        world.preferences()->setInt(game::keys::enabledSound, *GetParam().stored);
    start();
    EXPECT_EQ(music->isPlaying(), GetParam().plays);
    // Switched off means no voice was ever started, not one started and then paused.
    EXPECT_EQ(sounds.count(game::BackgroundMusic::kMusic), GetParam().plays ? 1u : 0u);
}

// The test names come from PrintTo above, so each name must hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Start, BackgroundMusicSwitch,
                         testing::Values(StoredSwitch{"NeverSwitched", std::nullopt, true},
                                         StoredSwitch{"StoredOnAsTheIntOne", 1, true},
                                         StoredSwitch{"StoredOff", 0, false}),
                         testing::PrintToStringParamName());

// Starts with nothing stored, which counts as on, so the first click stores 0 and the second
// stores 1.
TEST_F(BackgroundMusicTest, ClickSoundFlipsAndStoresTheSwitchAsAnInt) {
    start();
    background->ClickSound();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(world.preferences()->getInt(game::keys::enabledSound), 0);
    background->ClickSound();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(world.preferences()->getInt(game::keys::enabledSound), 1);
    EXPECT_EQ(sounds.count(game::BackgroundMusic::kMusic), 1u) << "resumed, not started again";
}

TEST_F(BackgroundMusicTest, PlaysAtTheMusicVolume) {
    // The volume is a static value, not read from the store here, and it must be set before
    // start() for the player to pick it up.
    game::SettingSoundMusic::volumMusic = 0.25f;
    start();
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    background->PauseMusic();
    EXPECT_TRUE(music->isPaused());
    background->PlayMusic();
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
