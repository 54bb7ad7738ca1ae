/*
 * Runs the sound manager against an audio output that records instead of playing, so a test can
 * read back which clips were started, at what volume, whether they loop and whether they still
 * sound. The fixture's SetUp puts the recorder and two stored volumes into the world and registers
 * two small scenes; a test loads one, reaches the manager through manager() and then questions the
 * recorder. The manager's instance and the current volumes are static members, so tests read or
 * change them without going through the world. A table near the end sends one operation after
 * another through a single shared check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/SettingSoundMusic.h"
#include "game/sound/SoundManager.h"
#include "support/RecordingAudioOutput.h"
#include "support/SceneTest.h"
#include "support/ScratchStore.h"

namespace {

using game::SettingSoundMusic;
using game::SoundManager;
using testing_support::RecordingAudioOutput;

constexpr const char* kCash = "Sound/sound_cash";
constexpr const char* kClick = "Sound/sound_button_click";
constexpr const char* kRecycleBin = "Sound/sound_RecycleBin";
constexpr const char* kBurn = "Sound/meat_burn";

class SoundManagerTest : public testing_support::SceneTest {
protected:
    RecordingAudioOutput* sounds = nullptr;  // owned by the world

    void SetUp() override {
        auto recorder = std::make_unique<RecordingAudioOutput>();
        // Taken before the move below, which leaves the unique_ptr empty; the world then decides
        // how long the recorder lives.
        sounds = recorder.get();
        world.setAudioOutput(std::move(recorder));
        testing_support::openScratchStore(world);
        // The two volumes differ on purpose of the checks: a manager that mixed up sound and music
        // would show 0.5 where 0.7 is expected. They must be stored before a manager starts, as
        // that is when they are read.
        world.preferences()->setFloat(game::keys::volumeSound, 0.7f);
        world.preferences()->setFloat(game::keys::volumeMusic, 0.5f);
        world.scenes().registerScene("Empty", [](engine::World&) {});
        // The scene body runs at load time and writes to the fixture through the captured pointer,
        // so placed is empty until this scene has been loaded.
        world.scenes().registerScene("WithManager", [this](engine::World& w) {
            placed = w.instantiate(SoundManager::kTemplate).handle();
        });
    }

    // Throws instead of using ASSERT_TRUE, which GoogleTest allows only in functions returning
    // void. The exception ends the test before a null pointer could be turned into a reference.
    SoundManager& manager() {
        SoundManager* found = SoundManager::instance(world);
        if (!found) throw std::runtime_error("no sound manager");
        return *found;
    }

    // Looks at the nth start of a clip, counted from 0 in the order the starts were recorded. The
    // answer is false both for a clip never started and for one that has ended or been cut off, so
    // a test that must tell these apart also checks the count.
    bool playing(const char* clip, std::size_t nth = 0) {
        const auto voices = sounds->of(clip);
        return nth < voices.size() && sounds->isPlaying(voices[nth].id);
    }

    // A handle rather than a pointer, because the object may be destroyed during the test; get()
    // then gives null and can still be asked.
    engine::Handle<engine::GameObject> placed;  // the manager a scene brought with it
};

TEST_F(SoundManagerTest, FirstUseMakesTheManagerWhichOutlivesSceneChanges) {
    load("Empty");
    SoundManager& first = manager();
    EXPECT_EQ(first.gameObject().name(), "SoundManager") << "a copy of its template";
    EXPECT_EQ(&manager(), &first) << "asked again, the same one";
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.7f) << "volumes read when it starts";
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.5f);

    load("Empty");
    // Read straight from the static member, not through manager(), which would make a new one if
    // the first had been lost and so hide the loss.
    ASSERT_TRUE(SoundManager::_instance.get());
    EXPECT_EQ(SoundManager::_instance.get(), &first);
    first.SoundButtonClick();
    EXPECT_TRUE(playing(kClick));
}

TEST_F(SoundManagerTest, ASecondManagerInALaterSceneDestroysItself) {
    load("Empty");
    SoundManager& first = manager();
    load("WithManager");
    // The surplus copy is given a frame to go before its handle is examined.
    run.frames(1);
    EXPECT_FALSE(placed.get()) << "the scene's copy is gone";
    EXPECT_EQ(SoundManager::_instance.get(), &first);
    EXPECT_EQ(&manager(), &first);
}

TEST_F(SoundManagerTest, AManagerAlreadyInTheSceneIsTakenRatherThanMadeAgain) {
    load("WithManager");
    ASSERT_TRUE(placed.get());
    // Nothing has asked for the manager before this point, so instance() has to find the one the
    // scene brought. The objects are compared because placed refers to the game object, not to the
    // component on it.
    EXPECT_EQ(&manager().gameObject(), placed.get());
    load("Empty");
    EXPECT_TRUE(placed.get()) << "kept for the run";
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameLeaveOnlyTheSecond) {
    load("Empty");
    game::GlobalFunctions::playEffect(world, kCash);
    manager().SoundButtonClick();
    run.frames(1);
    // The recorder keeps voices that have stopped. A count of 1 together with playing() being
    // false therefore means the cash sound started and was cut off, not that it never began.
    ASSERT_EQ(sounds->count(kCash), 1u);
    EXPECT_FALSE(playing(kCash)) << "cut off by the click";
    EXPECT_TRUE(playing(kClick));
}

TEST_F(SoundManagerTest, AnEffectPlaysAtTheVolumeOfItsMoment) {
    load("Empty");
    manager().Sound_cash();
    // Changes the live value, not the stored preference. The first voice must still report 0.7
    // afterwards, which shows that the volume is taken when a sound starts.
    SettingSoundMusic::volumSound = 0.2f;
    manager().Sound_cash();
    const auto voices = sounds->of(kCash);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.2f);
    EXPECT_FALSE(voices[1].loop);
}

TEST_F(SoundManagerTest, TheRecycleBinSoundsAfterEightTenthsOfGameTime) {
    load("Empty");
    manager().SoundRecycleBin();
    // With the scale at 0 the two seconds add nothing to game time. After it returns to 1, 0.7
    // seconds stay short of the 0.8 delay and a further 0.2 bring the total to 0.9, past it.
    world.time().setTimeScale(0.0f);
    run.seconds(2.0f);
    EXPECT_EQ(sounds->count(kRecycleBin), 0u) << "frozen game time holds it";
    world.time().setTimeScale(1.0f);
    run.seconds(0.7f);
    EXPECT_EQ(sounds->count(kRecycleBin), 0u);
    run.seconds(0.2f);
    EXPECT_EQ(sounds->count(kRecycleBin), 1u);
}

TEST_F(SoundManagerTest, PlaySoundGivesTheTargetAPlayerOfItsOwn) {
    load("Empty");
    engine::GameObject& pan = world.createObject("Pan");
    manager().Sound_cash();
    SoundManager::PlaySound(pan, kBurn);
    EXPECT_TRUE(playing(kCash)) << "the shared player is left alone";
    EXPECT_TRUE(playing(kBurn));
    EXPECT_FLOAT_EQ(sounds->of(kBurn).front().volume, 0.7f);
    // Counted after the first PlaySound, so the player that call added is already included. The
    // overlapping second call must add one more, and the third, made once both have finished, must
    // add none.
    const std::size_t players = pan.componentCount();

    SoundManager::PlaySound(pan, kBurn);
    EXPECT_TRUE(playing(kBurn, 0)) << "the first still sounds beside the second";
    EXPECT_TRUE(playing(kBurn, 1));
    EXPECT_EQ(pan.componentCount(), players + 1);

    run.seconds(3.0f);  // both over
    SoundManager::PlaySound(pan, kBurn);
    // Index 2 is the third start of the clip; voices that are over keep their places in the
    // record.
    EXPECT_TRUE(playing(kBurn, 2));
    EXPECT_EQ(pan.componentCount(), players + 1) << "a finished player is used again";

    SoundManager::PlayLoopSound(pan, kBurn);
    EXPECT_TRUE(sounds->of(kBurn).back().loop);
}

TEST_F(SoundManagerTest, AnEffectWithoutAClipPlaysNothing) {
    load("Empty");
    // An effect is left sounding first, so the test shows that an operation with a null clip still
    // silences the shared player, besides starting nothing itself.
    manager().Sound_cash();
    manager().sound_dish = nullptr;
    manager().Sound_Dish();
    run.frames(1);
    EXPECT_FALSE(playing(kCash));
    EXPECT_FALSE(manager().audio.get()->isPlaying()) << "and no error line";
}

TEST(SoundManagerWithoutTemplate, IsAnErrorNamingTheTemplate) {
    // The log is reached through a global function and may hold lines from earlier tests. Without
    // clearing it, an old line naming the template could satisfy the check below.
    engine::log().clear();
    engine::World world;
    EXPECT_EQ(SoundManager::instance(world), nullptr);
    EXPECT_TRUE(engine::log().contains(SoundManager::kTemplate));
}

// Each operation plays its own clip of the catalogue.
struct Operation {
    // A row of the operation table. The method is held as a pointer to member, so it can be listed
    // here and called later on the manager that the running test obtains.
    const char* name;
    void (SoundManager::*play)();
    const char* clip;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Operation& op, std::ostream* out) {
    *out << op.name;
}

class SoundManagerOperation : public SoundManagerTest,
                              public testing::WithParamInterface<Operation> {};

// The parentheses around the member pointer expression in the call are required, since a function
// call binds more tightly than the .* operator. Exactly one voice is expected, so an operation
// that started its clip twice would fail as well.
TEST_P(SoundManagerOperation, PlaysItsClipOnceOnTheSharedPlayer) {
    load("Empty");
    (manager().*GetParam().play)();
    const auto voices = sounds->of(GetParam().clip);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FALSE(voices.front().loop);
    EXPECT_FLOAT_EQ(voices.front().volume, 0.7f);
}

// Method and clip names do not always pair up as one would guess: SoundFoodClick plays
// sound_tap_food, while Sound_TapFood plays sound_materialOther. The names in the rows become test
// name suffixes, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SoundManagerOperation,
    testing::Values(
        Operation{"SoundButtonClick", &SoundManager::SoundButtonClick, kClick},
        Operation{"SoundFoodClick", &SoundManager::SoundFoodClick, "Sound/sound_tap_food"},
        Operation{"Sound_cash", &SoundManager::Sound_cash, kCash},
        Operation{"Sound_dinkDone", &SoundManager::Sound_dinkDone, "Sound/sound_doneDrink"},
        Operation{"Sound_Cheese", &SoundManager::Sound_Cheese, "Sound/sound_cheese"},
        Operation{"Sound_Meat", &SoundManager::Sound_Meat, "Sound/sound_meat"},
        Operation{"Sound_Salad", &SoundManager::Sound_Salad, "Sound/sound_salad"},
        Operation{"Sound_Tomato", &SoundManager::Sound_Tomato, "Sound/sound_tomato"},
        Operation{"Sound_TapFood", &SoundManager::Sound_TapFood, "Sound/sound_materialOther"},
        Operation{"Sound_BuyIAP", &SoundManager::Sound_BuyIAP, "Sound/sound_iap"},
        Operation{"Sound_BuyTime", &SoundManager::Sound_BuyTime, "Sound/sound_buyTime"},
        Operation{"Sound_ClickCoin", &SoundManager::Sound_ClickCoin, "Sound/sound_clickCoin"},
        Operation{"Sound_Dish", &SoundManager::Sound_Dish, "Sound/sound_dish"},
        Operation{"Sound_CircleTutorial", &SoundManager::Sound_CircleTutorial,
                  "Sound/sound_circleTutorial"},
        Operation{"Sound_ButtonPlay", &SoundManager::Sound_ButtonPlay, "Sound/sound_button_play"},
        Operation{"Sound_CollectGem", &SoundManager::Sound_CollectGem, "Sound/soundCollectGem"}),
    [](const testing::TestParamInfo<Operation>& op) { return std::string(op.param.name); });

}  // namespace
