/*
 * Runs a cooking clock through its rounds in a world without a display: cooking, cooked, burnt,
 * and back to the start on a reset. The fixture builds pans, food and clocks by hand with the
 * clock hidden; a test sets the clock's options, shows it, and lets frames pass. Checks then read
 * the clock's flags and pictures, the food's image, the smoke and fire ball objects, and the
 * sounds kept by a recording audio output. GameSetting and the RestaurantManager instance are
 * static and outlive a test, so they are put back around each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableItems.h"
#include "game/kitchen/UnlockItem.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/InteriorUpgradeDB.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/KitchenTemplates.h"
#include "support/Lookups.h"
#include "support/RecordingAudioOutput.h"
#include "support/ScratchStore.h"
#include "support/TestSprites.h"

namespace {

using engine::GameObject;
using game::CookingTimer;
using game::GameSetting;
using Option = game::CookingTimer::FoodOption;
using State = game::GameSetting::GameState;
using testing_support::mustFind;
using testing_support::mustGet;
using testing_support::RecordingAudioOutput;

constexpr const char* kCookingSound = "Sound/sound_cooking";
constexpr const char* kDoneSound = "Sound/sound_done";
constexpr const char* kBurnSound = "Sound/meat_burn";
constexpr const char* kWarningSound = CookingTimer::kWarningSound;
// Differs from full volume, so a sound that ignores the player's setting is noticed.
constexpr float kEffectsVolume = 0.4f;
// Phases end on a frame boundary, so the timing checks allow two frames of error.
constexpr double kFrame = engine::HeadlessRunner::kDefaultFrameSeconds;

std::shared_ptr<const engine::ClipAsset> clipOf(std::string path, double seconds) {
    return std::make_shared<const engine::ClipAsset>(
        engine::ClipAsset{std::move(path), seconds, {}});
}

// A piece of food on its pan, with its clock.
struct Food {
    // The three members are references into the world, good for as long as those objects exist.
    GameObject& pan;
    GameObject& object;
    CookingTimer& timer;
};

class CookingTimerTest : public testing::Test {
protected:
    engine::World world;
    // Built from world, so it has to be declared after it.
    engine::HeadlessRunner run{world};

    void SetUp() override {
        // Comes first because the preferences written below need an open store.
        testing_support::openScratchStore(world);
        testing_support::useStandInSprites(world);
        world.preferences()->setFloat("VolumeSound", kEffectsVolume);
        world.setAudioOutput(std::make_unique<RecordingAudioOutput>());
        for (const char* clip : {kCookingSound, kDoneSound, kBurnSound, kWarningSound}) {
            // Registered under the paths the clock asks for, so its sounds reach the recorder as
            // named clips.
            world.resources().clips().add(clip, clipOf(clip, 0.6));
        }
        game::registerKitchenTemplates(world);
        // The persistent object whose source plays the one-shot effects.
        GameObject& global = world.createObject("GlobalFunctions");
        global.addComponent<engine::AudioSource>();
        global.addComponent<game::GlobalFunctions>();
        // The chef food on a pan looks for at start; no test here sends it anywhere.
        game::buildMainCharacter(world.createObject("Canvas"), {0, 0}, 1.0f);

        GameSetting::_gameState = State::isPlaying;
        GameSetting::currentRestaurant = 1;
        GameSetting::levelType = GameSetting::LevelType::Customers;
        // Tests expect exact burn counts, so counting has to start from zero whatever ran before.
        GameSetting::foodBurned = 0;
        GameSetting::CUS_NUM = 10;
        GameSetting::TIME_LEVEL = 0;
        GameSetting::gameLoseType = GameSetting::LoseType::None;
        GameSetting::customerBuyTimeActivated = false;
        GameSetting::burnBoostActive = false;
        GameSetting::fastCookBoostActive = false;
        // Without a manager a burn is just counted, as there is no level to lose. The test for the
        // no-burn level sets its own.
        game::RestaurantManager::instance.reset();
        run.frames(1);  // the store is seeded
        engine::log().clear();
    }

    // Later tests in the same process share these statics, and the instance would otherwise refer
    // to a component of a world that is gone.
    void TearDown() override {
        GameSetting::_gameState = State::isPlaying;
        GameSetting::burnBoostActive = false;
        GameSetting::fastCookBoostActive = false;
        game::RestaurantManager::instance.reset();
    }

    // The cast holds because SetUp installed this very type; it must not be used before then.
    RecordingAudioOutput& audio() { return static_cast<RecordingAudioOutput&>(world.audio()); }

    static engine::Image& addImage(GameObject& object, std::string_view sprite) {
        auto& image = object.addComponent<engine::Image>();
        image.setSprite(sprite);
        return image;
    }

    // A hidden clock on `owner`, dressed the way the kitchen dresses its clocks.
    CookingTimer& clockOn(GameObject& owner, float seconds, Option option) {
        GameObject& node = world.createObject(CookingTimer::kClockName, &owner);
        // Hidden before the component is added, so the clock does not start until show() and then
        // sees the fields that were filled in meanwhile.
        node.setActive(false);  // its owner shows it
        auto& timer = node.addComponent<CookingTimer>();
        timer.imgClock =
            addImage(world.createObject("Face", &node), "Graphics/INGAME Top GUI/clock1")
                .handleAs<engine::Image>();
        timer.imgClockEmpty =
            addImage(world.createObject("Empty", &node), "Graphics/INGAME Top GUI/clock1_empty")
                .handleAs<engine::Image>();
        engine::Image& full =
            addImage(world.createObject("Full", &node), "Graphics/INGAME Top GUI/clock1_full");
        full.setFillAmount(0.0f);
        timer.imgClockFull = full.handleAs<engine::Image>();
        timer.audio = node.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
        // The length of one phase in seconds. Cooking and burning each take this long, so a patty
        // with 10 is cooked at 10 s and burnt at 20 s.
        timer._timeNum = seconds;
        timer._foodOption = option;
        return timer;
    }

    // A patty on a pan: the pan and the patty are shown, the clock not yet.
    Food patty(float seconds = 10.0f) {
        GameObject& pan = world.createObject("BurgerPan1");
        addImage(pan, "Kitchen/pan");
        GameObject& food = world.createObject("Patty", &pan);
        engine::Image& picture = addImage(food, "Food/patty_raw");
        food.addComponent<game::TappableCookedItem>();
        CookingTimer& timer = clockOn(food, seconds, Option::CookedFood);
        timer.imgFood = picture.handleAs<engine::Image>();
        // One image plays both parts: it takes the cooked picture, and later it is the one that
        // darkens.
        timer.foodToReplaceWhenCooked = timer.imgFood;
        timer.imgToReplaceWhenCooked = "Food/patty_cooked";
        return {pan, food, timer};
    }

    static void show(CookingTimer& timer) { timer.gameObject().setActive(true); }
    static bool shown(const CookingTimer& timer) { return timer.gameObject().activeSelf(); }
    static float fill(const CookingTimer& timer) { return timer.imgClockFull->fillAmount(); }
    static std::string frame(const CookingTimer& timer) { return timer.imgClock->spritePath(); }
    static std::vector<std::string> pictures(const CookingTimer& timer) {
        return {timer.imgClock->spritePath(), timer.imgClockEmpty->spritePath(),
                timer.imgClockFull->spritePath()};
    }

    // Seconds of play, frame by frame, until `done` holds; at most `limit`.
    double secondsUntil(const std::function<bool()>& done, double limit) {
        double spent = 0;
        // The condition is tested before each frame, so one that already holds costs no time. If
        // it never holds, the result is the limit or slightly more, which is why callers also
        // check the condition or the returned time.
        while (!done() && spent < limit) {
            run.frames(1);
            spent += run.frameSeconds();
        }
        return spent;
    }

    static std::size_t childrenNamed(const GameObject& parent, std::string_view name) {
        std::size_t found = 0;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            // A destroyed child may still be in the list, so it is left out of the count.
            if (parent.child(i).name() == name && !parent.child(i).isDestroyed()) ++found;
        }
        return found;
    }
};

// Listed in the order pictures() returns them: face, empty, full.
const std::vector<std::string> kCookingPictures{"Graphics/INGAME Top GUI/clock1",
                                                "Graphics/INGAME Top GUI/clock1_empty",
                                                "Graphics/INGAME Top GUI/clock1_full"};
const std::vector<std::string> kBurnPictures{"Graphics/INGAME Top GUI/clock2",
                                             "Graphics/INGAME Top GUI/clock2_empty",
                                             "Graphics/INGAME Top GUI/clock2_full"};
// The last two names have a hyphen where the other sets have an underscore.
const std::vector<std::string> kFastCookPictures{"Graphics/INGAME Top GUI/clock3",
                                                 "Graphics/INGAME Top GUI/clock3-empty",
                                                 "Graphics/INGAME Top GUI/clock3-full"};

TEST_F(CookingTimerTest, APattyCooksWithSmokeThenBurnsUnderTheFireBall) {
    Food food = patty(10.0f);
    ASSERT_EQ(CookingTimer::of(food.object), &food.timer);
    CookingTimer& timer = food.timer;
    show(timer);

    // The sizzle loops at the effects volume, and smoke rises from the food.
    ASSERT_EQ(audio().count(kCookingSound), 1u);
    // Copied, so its id can still be looked up after more sounds have been recorded.
    const RecordingAudioOutput::Voice sizzle = audio().of(kCookingSound).front();
    EXPECT_TRUE(sizzle.loop);
    EXPECT_FLOAT_EQ(sizzle.volume, kEffectsVolume);
    ASSERT_TRUE(timer.burnSmoke);
    EXPECT_EQ(timer.burnSmoke->parent(), &food.object);
    EXPECT_EQ(timer.burnSmoke->name(), "burnSmoke");
    // Siblings are drawn in order, so the lower index keeps the smoke behind the clock.
    EXPECT_LT(timer.burnSmoke->siblingIndex(), timer.gameObject().siblingIndex());

    run.seconds(5.0);
    EXPECT_NEAR(fill(timer), 0.5f, 0.01f);
    EXPECT_FALSE(timer.isDone);

    // Adds the 5 s already played, so the sum is the whole cooking time.
    const double cookedAfter = 5.0 + secondsUntil([&] { return timer.isDone; }, 10.0);
    EXPECT_NEAR(cookedAfter, 10.0, 2 * kFrame);
    EXPECT_EQ(audio().count(kDoneSound), 1u);
    EXPECT_FLOAT_EQ(audio().of(kDoneSound).front().volume, kEffectsVolume);
    EXPECT_FALSE(audio().isPlaying(sizzle.id));  // the sizzle ends with the cooking
    // The same clock now measures the burn phase: it changes its pictures and starts filling from
    // empty.
    EXPECT_EQ(pictures(timer), kBurnPictures);
    EXPECT_FLOAT_EQ(fill(timer), 0.0f);
    EXPECT_EQ(timer.imgFood->spritePath(), "Food/patty_cooked");
    ASSERT_TRUE(timer.FireBall);
    EXPECT_EQ(&timer.gameObject().child(0), timer.FireBall.get());  // drawn behind the clock
    EXPECT_FLOAT_EQ(timer.FireBall->transform().localPosition().y, engine::space::pixels(40));

    // Counted from the moment of being cooked, so the burn phase alone takes 10 s.
    const double burntAfter = secondsUntil([&] { return timer.isBurned; }, 12.0);
    EXPECT_NEAR(burntAfter, 10.0, 2 * kFrame);
    // The done signal rings at the end of both phases, and the burn sound joins it the second
    // time.
    EXPECT_EQ(audio().count(kDoneSound), 2u);
    EXPECT_EQ(audio().count(kBurnSound), 1u);
    EXPECT_FALSE(shown(timer));
    // The signal is not cut by the clock hiding in the same frame.
    EXPECT_TRUE(audio().isPlaying(audio().of(kDoneSound).back().id));
    // The clock hands the burn on to the food item, which keeps its own flag.
    EXPECT_TRUE(mustGet<game::TappableCookedItem>(food.object).isBurned);
    EXPECT_EQ(timer.imgFood->color(), engine::Color::hex(0x1E1E1E));
    EXPECT_EQ(GameSetting::foodBurned, 1);
    EXPECT_TRUE(timer.burnSmoke);  // burnt food smokes until it is thrown away

    // More time shows that the burn is counted and signalled once, not again in later frames.
    run.seconds(5.0);
    EXPECT_EQ(GameSetting::foodBurned, 1);
    EXPECT_EQ(audio().count(kDoneSound), 2u);
}

struct PhaseCase {
    const char* name;
    // Shortens the cooking phase alone: 10 s become 2 s, while the burn phase stays at 10 s, which
    // gives 2 + 10 = 12.
    bool fasterTimingBeforeDone;
    double cookedAt;
    double burntAt;
};

void PrintTo(const PhaseCase& c, std::ostream* out) {
    *out << c.name << ": cooked at " << c.cookedAt << " s, burnt at " << c.burntAt << " s";
}

class PhaseTiming : public CookingTimerTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTiming, TheBurnPhaseAlwaysRunsAtTheNormalPace) {
    const PhaseCase& c = GetParam();
    CookingTimer& timer = patty(10.0f).timer;
    timer.fasterTimingBeforeDone = c.fasterTimingBeforeDone;
    show(timer);
    // The four checks sit close around the two phase ends. For normal cooking they fall at 9.9,
    // 10.05, 19.85 and 20.05 s; for faster cooking at 1.9, 2.05, 11.85 and 12.05 s.
    run.seconds(c.cookedAt - 0.1);
    EXPECT_FALSE(timer.isDone);
    run.seconds(0.15);
    EXPECT_TRUE(timer.isDone);
    run.seconds(c.burntAt - c.cookedAt - 0.2);
    EXPECT_FALSE(timer.isBurned);
    run.seconds(0.2);
    EXPECT_TRUE(timer.isBurned);
}

INSTANTIATE_TEST_SUITE_P(CookingTimer, PhaseTiming,
                         testing::Values(PhaseCase{"NormalCooking", false, 10.0, 20.0},
                                         PhaseCase{"FasterCooking", true, 2.0, 12.0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CookingTimerTest, CookedFoodShowsReadyThenAWarningThatBeepsFasterUntilItBurns) {
    Food food = patty(8.0f);
    CookingTimer& timer = food.timer;
    show(timer);
    secondsUntil([&] { return timer.isDone; }, 10.0);
    ASSERT_TRUE(timer.FireBall);
    // Both looks are children of the fire ball, which exists once the food is cooked, so they are
    // looked up after that.
    GameObject& ready = mustFind(*timer.FireBall.get(), CookingTimer::kReadyLook);
    GameObject& warning = mustFind(*timer.FireBall.get(), CookingTimer::kWarningLook);

    run.seconds(3.8);  // just short of half the burn phase: safe to serve
    EXPECT_TRUE(ready.activeSelf());
    EXPECT_FALSE(warning.activeSelf());
    EXPECT_EQ(audio().count(kWarningSound), 0u);
    EXPECT_EQ(timer.imgFood->color(), engine::Color::white());

    // Beeps counted over three spans of the warning come closer together, and the warning
    // grows while the food darkens.
    std::vector<std::size_t> beepsPerSpan;
    std::vector<float> sizes;
    // 3.8 + 0.25 = 4.05 s, just past half of the 8 s burn phase, where the warning takes over.
    run.seconds(0.25);
    // The spans end at 5.3, 6.55 and 7.8 s, so the last one stops short of burning at 8 s.
    for (int span = 0; span < 3; ++span) {
        EXPECT_FALSE(ready.activeSelf());
        EXPECT_TRUE(warning.activeSelf());
        sizes.push_back(warning.transform().localScale().x);
        // The recorder's count keeps growing, so a span's beeps are the difference between its end
        // and its start.
        const std::size_t before = audio().count(kWarningSound);
        run.seconds(1.25);
        beepsPerSpan.push_back(audio().count(kWarningSound) - before);
    }
    // is_sorted also accepts equal sizes; comparing the ends makes sure that the warning really
    // grew.
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()) && sizes.front() < sizes.back());
    EXPECT_LE(beepsPerSpan.front(), 2u);
    EXPECT_GE(beepsPerSpan.back(), 4u);
    EXPECT_LT(beepsPerSpan.back(), 8u) << "a beep every frame";
    EXPECT_NE(timer.imgFood->color(), engine::Color::white());
    EXPECT_FALSE(timer.isBurned);
}

TEST_F(CookingTimerTest, TablesUpgradeAndFastCookShortenEachClockOnceAndFastPicturesLastOneRound) {
    GameObject& interior = world.createObject("InteriorUpgradeDB");
    game::InteriorUpgradeLevel tables{"Tables", {}};
    // Seconds saved, indexed by upgrade level: level 2 picks the third entry, 3 s.
    for (float seconds : {0.0f, 1.0f, 3.0f, 4.0f})
        tables.levelNumber.push_back({.extratime = seconds});
    interior.addComponent<game::InteriorUpgradeDB>().InteriorUpgrade = {{"1", {tables}}};
    // The key joins the upgrade's name with the restaurant, which SetUp made 1. It has to be
    // stored before the clock is shown, because the clock works out its time when it starts.
    world.preferences()->setInt("Tables_1", 2);
    GameSetting::fastCookBoostActive = true;

    Food food = patty(10.0f);
    CookingTimer& timer = food.timer;
    show(timer);
    run.frames(1);
    EXPECT_EQ(timer.TablesLvl, 2);
    EXPECT_FLOAT_EQ(timer.tablesTimeInfo.extratime, 3.0f);
    EXPECT_TRUE(timer.fastCookEnabled);
    // 10 - 3 - 1 = 6.
    EXPECT_FLOAT_EQ(timer._timeNum, 6.0f);  // 3 s of tables, 1 s of fast cook
    EXPECT_EQ(pictures(timer), kFastCookPictures);

    EXPECT_NEAR(secondsUntil([&] { return timer.isDone; }, 8.0), 6.0, 2 * kFrame);
    EXPECT_EQ(pictures(timer), kBurnPictures);

    // Collected: the clock goes back to the start and the food off the pan, then on again.
    timer.ResetTimer();
    EXPECT_EQ(pictures(timer), kCookingPictures);
    food.object.setActive(false);
    run.frames(1);
    // Hiding the food and showing it again starts another round on the same clock.
    food.object.setActive(true);
    // The second round takes 6 s again. Taking off the same 4 s once more would leave 2 s.
    EXPECT_NEAR(secondsUntil([&] { return timer.isDone; }, 8.0), 6.0, 2 * kFrame);
    EXPECT_FLOAT_EQ(timer._timeNum, 6.0f);
    EXPECT_EQ(pictures(timer), kBurnPictures);

    // A clock that never went through a round keeps the fast pictures until its reset.
    CookingTimer& second = patty(10.0f).timer;
    show(second);
    run.frames(1);
    EXPECT_EQ(pictures(second), kFastCookPictures);
    second.ResetTimer();
    EXPECT_EQ(pictures(second), kCookingPictures);
}

TEST_F(CookingTimerTest, OnlyPlayFeedsTheClockAndOnlyPauseAndGameOverHideTheSmoke) {
    CookingTimer& timer = patty(10.0f).timer;
    show(timer);
    run.seconds(3.0);
    // The id is kept so that later checks follow this one voice and would notice a replacement.
    const engine::VoiceId sizzle = audio().of(kCookingSound).front().id;
    GameObject& smoke = *timer.burnSmoke.get();

    struct Frozen {
        State state;
        bool smokeShown;
    };
    // One clock goes through all three states, cooking for 1 s after each. That makes 3 + 3 = 6 s
    // out of 10, so it is not done at any of the checks.
    for (const Frozen& c : {Frozen{State::isPause, false}, Frozen{State::isGameover, false},
                            Frozen{State::isGameWin, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        GameSetting::_gameState = c.state;
        const float before = timer._timeCook;
        // Longer than the whole cooking phase, so a clock that kept running would finish and be
        // caught.
        run.seconds(20.0);
        EXPECT_FLOAT_EQ(timer._timeCook, before);
        EXPECT_FALSE(timer.isDone);
        EXPECT_FALSE(audio().isPlaying(sizzle));
        EXPECT_EQ(smoke.activeSelf(), c.smokeShown);

        GameSetting::_gameState = State::isPlaying;
        run.seconds(1.0);
        // Slightly under the second just played, to leave room for frame rounding.
        EXPECT_GT(timer._timeCook, before + 0.9f);
        EXPECT_TRUE(audio().isPlaying(sizzle));
        EXPECT_TRUE(smoke.activeSelf());
    }
    EXPECT_EQ(audio().count(kCookingSound), 1u);  // resumed, never restarted
}

TEST_F(CookingTimerTest, NoBurnBoosterKeepsThePattyCookedForGood) {
    // Set before the clock is shown, so it holds for the whole round.
    GameSetting::burnBoostActive = true;
    Food food = patty(10.0f);
    CookingTimer& timer = food.timer;
    show(timer);
    run.seconds(10.1);
    EXPECT_TRUE(timer.isDone);
    // With no burn phase to measure, the clock hides as soon as the food is cooked.
    EXPECT_FALSE(shown(timer));
    // Gives the removal of the smoke a frame to take effect before the children are counted.
    run.frames(1);
    EXPECT_FALSE(timer.burnSmoke);
    EXPECT_EQ(childrenNamed(food.object, "burnSmoke"), 0u);

    // Three times the length of a phase, so a burn phase still running out of sight would have
    // ended.
    run.seconds(30.0);
    EXPECT_TRUE(timer.isDone);
    EXPECT_FALSE(timer.isBurned);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_EQ(audio().count(kBurnSound), 0u);
}

TEST_F(CookingTimerTest, ClocksOnPlatesKeepTheirClockUnderTheBoosterAndNeverBurn) {
    GameSetting::burnBoostActive = true;
    GameObject& plate = world.createObject("Waffle");
    addImage(plate, "Food/plate");
    GameObject& food = world.createObject("WaffleFood", &plate);
    engine::Image& picture = addImage(food, "Food/waffle");
    // The owner is a dish here and not a TappableCookedItem, which is what sets this case apart
    // from the patty on its pan.
    plate.addComponent<game::TappableDish>();
    CookingTimer& timer = clockOn(plate, 5.0f, Option::CookedFood);
    timer.imgFood = picture.handleAs<engine::Image>();
    show(timer);
    run.seconds(5.1);
    EXPECT_TRUE(timer.isDone);
    EXPECT_TRUE(shown(timer));

    // Four more phases of 5 s. The burn phase ends within them without burning the food.
    run.seconds(20.0);
    EXPECT_FALSE(timer.isBurned);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    // No dark tint either: the food keeps its plain colour after the phase has ended.
    EXPECT_EQ(picture.color(), engine::Color::white());
    // The burn phase has run out, and its signal rang once, not at every frame since.
    EXPECT_EQ(audio().count(kDoneSound), 2u);
}

// The clock's flag decides how a cup pours, whatever the cup is called.
struct DrinkCase {
    // Used both as the object's name and as the test's name suffix.
    const char* cup;
    bool soundOnce;
};

void PrintTo(const DrinkCase& c, std::ostream* out) {
    *out << c.cup << (c.soundOnce ? ", pouring once" : ", pouring on a loop");
}

class DrinkSound : public CookingTimerTest, public testing::WithParamInterface<DrinkCase> {};

TEST_P(DrinkSound, ACupPoursAsItsClockSaysAndAFullCupHidesItsClock) {
    GameObject& cup = world.createObject(GetParam().cup);
    engine::Image& picture = addImage(cup, "Food/cup_empty");
    CookingTimer& timer = clockOn(cup, 4.0f, Option::Drinks);
    timer.imgFood = picture.handleAs<engine::Image>();
    timer.foodToReplaceWhenCooked = timer.imgFood;
    timer.imgToReplaceWhenCooked = "Food/cup_full";
    timer.cookingSoundOnce = GetParam().soundOnce;
    show(timer);
    ASSERT_EQ(audio().count(kCookingSound), 1u);
    // Pouring once and looping are opposites, so the flag is compared inverted.
    EXPECT_EQ(audio().of(kCookingSound).front().loop, !GetParam().soundOnce);

    run.seconds(4.1);
    EXPECT_TRUE(timer.isDone);
    EXPECT_FALSE(shown(timer));
    // Drinks have no burn phase: the clock goes back to its cooking pictures, rings once, and
    // makes neither smoke nor fire ball.
    EXPECT_EQ(pictures(timer), kCookingPictures);
    EXPECT_EQ(picture.spritePath(), "Food/cup_full");
    EXPECT_EQ(audio().count(kCookingSound), 1u);
    EXPECT_EQ(audio().count(kDoneSound), 1u);
    EXPECT_FALSE(timer.FireBall);
    EXPECT_FALSE(timer.burnSmoke);
}

INSTANTIATE_TEST_SUITE_P(CookingTimer, DrinkSound,
                         testing::Values(DrinkCase{"ColaCup1", true}, DrinkCase{"Coke", false}),
                         [](const auto& testCase) { return std::string(testCase.param.cup); });

TEST_F(CookingTimerTest, BurningInANoBurnLevelLosesItThatMoment) {
    // The level controller, without its scene: only its level check is used here.
    GameObject& canvas = world.createObject("Canvas");
    // Hidden before the manager is added, so that its start-up does not run without the scene it
    // belongs to.
    canvas.setActive(false);
    auto& level = canvas.addComponent<game::RestaurantManager>();
    GameObject& offer = world.createObject("CustomerBuyTime");
    // Starts hidden, so finding it shown later means that the lost level showed it.
    offer.setActive(false);
    level._CusBuyTime = offer.handle();
    game::RestaurantManager::instance = level.handleAs<game::RestaurantManager>();
    // Overrides the customer level from SetUp; under this type a single burn loses the level.
    GameSetting::levelType = GameSetting::LevelType::NoBurn;

    CookingTimer& timer = patty(10.0f).timer;
    show(timer);
    secondsUntil([&] { return timer.isDone; }, 11.0);
    // 9.9 s into a burn phase of 10, so the level must still be running.
    run.seconds(9.9);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);

    secondsUntil([&] { return timer.isBurned; }, 1.0);
    ASSERT_TRUE(timer.isBurned);
    EXPECT_EQ(GameSetting::gameLoseType, GameSetting::LoseType::FoodBurned);
    EXPECT_TRUE(offer.activeSelf());  // the second-chance offer of a lost level
    // The level is paused, not over, while the offer is open.
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
}

struct StationCase {
    const char* name;
    Option option;
    bool showAllItemsAfterCooking;
    // How many of the three portions are visible once the batch is cooked.
    int portionsShown;
};

void PrintTo(const StationCase& c, std::ostream* out) {
    *out << c.name << ": " << c.portionsShown << " of 3 portions shown";
}

class StationHandOver : public CookingTimerTest, public testing::WithParamInterface<StationCase> {};

TEST_P(StationHandOver, ABatchShowsItsPortionsAndTheClockStartsOverHidden) {
    const StationCase& c = GetParam();
    GameObject& fryer = world.createObject("FriedTap");
    auto& station = fryer.addComponent<game::TappableItems>();
    station.showAllItemsAfterCooking = c.showAllItemsAfterCooking;
    std::vector<GameObject*> portions;
    for (int i = 1; i <= 3; ++i) {
        GameObject& portion = world.createObject("Portion" + std::to_string(i));
        // Unlocked but hidden, so all three are free to be shown and the count depends on the
        // station's options alone.
        portion.addComponent<game::UnlockItem>().Unlocked = true;
        portion.setActive(false);
        station.ItemsToShow.push_back(portion.handle());
        portions.push_back(&portion);
    }
    CookingTimer& timer = clockOn(fryer, 3.0f, c.option);
    station.Clock = timer.gameObject().handle();
    // The station shows the clock itself, so this test does not call show().
    station.processFriedItems();
    ASSERT_TRUE(shown(timer));

    run.seconds(3.1);
    const auto shownPortions = std::count_if(portions.begin(), portions.end(),
                                             [](GameObject* p) { return p->activeSelf(); });
    EXPECT_EQ(shownPortions, c.portionsShown);
    EXPECT_FALSE(shown(timer));
    // The clock resets itself at the hand-over. The finished round therefore shows in the
    // portions, while the flag, time, fill and pictures are back at the start for the next batch.
    EXPECT_FALSE(timer.isDone);
    EXPECT_FLOAT_EQ(timer._timeCook, 0.0f);
    EXPECT_FLOAT_EQ(fill(timer), 0.0f);
    EXPECT_EQ(pictures(timer), kCookingPictures);
    EXPECT_FALSE(timer.FireBall);
}

// FoodWithChildren shows one portion unless the station's flag asks for all; ShowAllChildren shows
// all three with the flag off.
INSTANTIATE_TEST_SUITE_P(
    CookingTimer, StationHandOver,
    testing::Values(StationCase{"OnePortion", Option::FoodWithChildren, false, 1},
                    StationCase{"EveryPortionAfterCooking", Option::FoodWithChildren, true, 3},
                    StationCase{"ShowAllChildren", Option::ShowAllChildren, false, 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CookingTimerTest, ResetTimerClearsTheBurnButLeavesSmokeAndVisibility) {
    // Cooked at 2 s and burnt at 4 s, so both waits below stay within their limits.
    Food food = patty(2.0f);
    CookingTimer& timer = food.timer;
    show(timer);
    secondsUntil([&] { return timer.isDone; }, 3.0);
    GameObject* fireBall = timer.FireBall.get();
    // Proves that there was a fire ball to remove; otherwise its absence after the reset would
    // show nothing.
    ASSERT_NE(fireBall, nullptr);
    secondsUntil([&] { return timer.isBurned; }, 3.0);
    ASSERT_FALSE(shown(timer));

    timer.ResetTimer();
    // Lets the destroyed fire ball go before the flags and children are read.
    run.frames(1);
    EXPECT_FALSE(timer.isDone);
    EXPECT_FALSE(timer.isBurned);
    EXPECT_FLOAT_EQ(timer._timeCook, 0.0f);
    EXPECT_FLOAT_EQ(fill(timer), 0.0f);
    // The reset takes the burnt tint off again, so the image can serve for the next piece of food.
    EXPECT_EQ(timer.imgFood->color(), engine::Color::white());
    EXPECT_EQ(pictures(timer), kCookingPictures);
    EXPECT_FALSE(timer.FireBall);
    EXPECT_EQ(childrenNamed(timer.gameObject(), "FireBall"), 0u);
    // Removing the smoke and showing the clock are left to whoever calls the reset.
    EXPECT_TRUE(timer.burnSmoke);
    EXPECT_FALSE(shown(timer));
}

TEST_F(CookingTimerTest, ShowingTheFoodAgainLeavesOneSmokeAndOneFireBall) {
    Food food = patty(2.0f);
    CookingTimer& timer = food.timer;
    show(timer);
    secondsUntil([&] { return timer.isDone; }, 3.0);
    // The whole kitchen group is hidden and shown again mid-round.
    food.pan.setActive(false);
    run.frames(1);
    // Brings the clock back on in the middle of its round, where a start that did not look for
    // existing effects would add a second smoke and fire ball.
    food.pan.setActive(true);
    secondsUntil([&] { return timer.isDone; }, 3.0);
    run.frames(1);
    EXPECT_EQ(childrenNamed(food.object, "burnSmoke"), 1u);
    EXPECT_EQ(childrenNamed(timer.gameObject(), "FireBall"), 1u);
    // The handle must still point at the one smoke that is left, on the same food.
    EXPECT_EQ(timer.burnSmoke->parent(), &food.object);
}

TEST_F(CookingTimerTest, CookEffectAndPanSwapFollowTheCooking) {
    Food food = patty(2.0f);
    CookingTimer& timer = food.timer;
    GameObject& flames = world.createObject("Flames", &food.pan);
    // Hidden at first, so the check after show() proves that the clock lit them.
    flames.setActive(false);
    timer._cookEffect = flames.handle();
    // The food starts fully transparent with this set, and has its normal colour back by the time
    // it is cooked.
    timer.withCustomFadeEffect = true;
    timer.PanInitialImg = "Kitchen/pan";
    timer.PanNewImg = "Kitchen/pan_with_patty";
    engine::Image& pan = mustGet<engine::Image>(food.pan);

    show(timer);
    EXPECT_TRUE(flames.activeSelf());
    EXPECT_EQ(pan.spritePath(), "Kitchen/pan_with_patty");
    EXPECT_FLOAT_EQ(timer.imgFood->color().a, 0.0f);
    EXPECT_FALSE(timer.burnSmoke);  // the effect takes the smoke's place

    secondsUntil([&] { return timer.isDone; }, 3.0);
    EXPECT_FALSE(flames.activeSelf());
    // The pan's first picture returns once the food is cooked.
    EXPECT_EQ(pan.spritePath(), "Kitchen/pan");
    EXPECT_EQ(timer.imgFood->color(), engine::Color::white());

    // With hideCookEffect off the flames stay when the food is cooked.
    Food other = patty(2.0f);
    // Left visible from the start, so the check at the end is about cooking not hiding them.
    GameObject& otherFlames = world.createObject("Flames", &other.pan);
    other.timer._cookEffect = otherFlames.handle();
    other.timer.hideCookEffect = false;
    show(other.timer);
    secondsUntil([&] { return other.timer.isDone; }, 3.0);
    EXPECT_TRUE(otherFlames.activeSelf());
}

TEST_F(CookingTimerTest, FoodWithItsOwnBurntPictureIsNotTinted) {
    Food food = patty(1.0f);
    GameObject& burntLook = world.createObject("BurntPatty", &food.pan);
    // With a burnt look of its own, the food image keeps its colour; the burn is still counted.
    food.timer.imgBurned = burntLook.handle();
    show(food.timer);
    // 1 s to cook and 1 s to burn, so the limit of 3 s leaves a second to spare.
    secondsUntil([&] { return food.timer.isBurned; }, 3.0);
    ASSERT_TRUE(food.timer.isBurned);
    EXPECT_EQ(food.timer.imgFood->color(), engine::Color::white());
    EXPECT_EQ(GameSetting::foodBurned, 1);
}

}  // namespace
