#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/WidgetFactory.h"
#include "support/Lookups.h"
#include "support/RecordingAudioOutput.h"
#include "support/ScratchStore.h"

namespace game {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::mustGet;

constexpr const char* kTapFood = "Sound/sound_tap_food";
constexpr const char* kEmptyPlate = "Plates/Empty";

Levels step(int number, std::vector<ItemStage> stages) {
    return {number, number * 5, stages};
}

// A burger (bun, then meat) and a hot dog (bun, sausage, then ketchup).
Restaurant kitchenRecipes() {
    return {"Restaurant1",
            {{"burgerDish",
              Dish::FoodType::Food,
              {step(1, {{"Bun", "Burger/Bun"}}), step(2, {{"Meat", "Burger/Meat"}})}},
             {"hotdogDish",
              Dish::FoodType::Food,
              {step(1, {{"HotDogBun", "HotDog/Bun"}}), step(2, {{"Sausage", "HotDog/Sausage"}}),
               step(3, {{"Ketchup", "HotDog/Ketchup"}})}}}};
}

// A kitchen row: the chef standing at the origin, a row of plates below and ingredient
// stations a few steps to either side.
class TappableIngredientTest : public testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};
    testing_support::RecordingAudioOutput* sounds = nullptr;  // owned by the world
    GameObject* kitchen = nullptr;
    GameObject* plates = nullptr;
    mainCharacter* chef = nullptr;

    void SetUp() override {
        testing_support::openScratchStore(world);
        auto recorder = std::make_unique<testing_support::RecordingAudioOutput>();
        sounds = recorder.get();
        world.setAudioOutput(std::move(recorder));
        world.resources().clips().setLoader([](std::string_view path) {
            return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), {}});
        });
        world.resources().sprites().setLoader([](std::string_view path) {
            return std::make_shared<engine::SpriteAsset>(
                engine::SpriteAsset{std::string(path), {100, 100}, false});
        });
        GameSetting::currentRestaurant = 1;
        GameSetting::_gameState = GameSetting::GameState::isPlaying;

        GameObject& global = world.createObject("GlobalFunctions");
        global.addComponent<engine::AudioSource>();
        global.addComponent<GlobalFunctions>();
        world.createObject("FoodStages").addComponent<FoodStages>().Restaurants = {
            kitchenRecipes()};
        kitchen = &world.createObject("Kitchen");
        chef = &buildMainCharacter(*kitchen, {0, 0}, 1.0f);
        plates = &widgets::makeNode(*kitchen, "Plates", {0, 200});
        run.frames(1);
    }

    GameObject& plate(const std::string& foodID) {
        const float x = 150.0f * static_cast<float>(plates->childCount());
        GameObject& object = widgets::makeNode(*plates, foodID + "Plate", {x, 0}, {120, 84});
        object.setActive(false);  // set up before it wakes, as in a scene
        object.addComponent<engine::Image>().setSprite(kEmptyPlate);
        object.addComponent<TappableDish>().foodID = foodID;
        object.setActive(true);
        return object;
    }

    // A station of `item`, `xPx` design pixels beside the chef.
    TappableIngredient& station(const std::string& item, float xPx) {
        GameObject& object = widgets::makeNode(*kitchen, item, {xPx, 0}, {100, 100});
        auto& ingredient = object.addComponent<TappableIngredient>();
        ingredient.DraggableItem = object.handle();
        ingredient.DishContainer = plates->handle();
        return ingredient;
    }

    // Until the chef stands still again (a walk of a few steps takes well under 2 s).
    void arrive() {
        for (int frame = 0; frame < 120 && chef->isWalking(); ++frame) run.frames(1);
        ASSERT_FALSE(chef->isWalking());
    }

    static TappableDish& dish(GameObject& plate) { return mustGet<TappableDish>(plate); }
    static std::string picture(GameObject& plate) {
        return mustGet<engine::Image>(plate).spritePath();
    }
    // No item went on it: at most the "" that starts every list.
    static void expectUntouched(GameObject& plate) {
        SCOPED_TRACE(plate.name());
        EXPECT_EQ(dish(plate).levelNumber, 0);
        EXPECT_EQ(picture(plate), kEmptyPlate);
        EXPECT_EQ(dish(plate).foodStage, ItemStage{});
        EXPECT_LE(dish(plate).lastLevelComboName.size(), 1u);
    }
};

class IngredientLaterPlateTest : public TappableIngredientTest,
                                 public testing::WithParamInterface<bool> {};

TEST_P(IngredientLaterPlateTest, TheLaterOfTwoPlatesThatTakeTheBunGetsItShownOrNot) {
    GameObject& earlier = plate("burgerDish");
    GameObject& later = plate("burgerDish");
    later.setActive(GetParam());
    TappableIngredient& bun = station("Bun", 324);

    bun.triggerProcessIngredientFood();
    EXPECT_TRUE(chef->isWalking());
    EXPECT_THAT(dish(later).lastLevelComboName, IsEmpty()) << "added before the chef came";
    arrive();

    EXPECT_THAT(dish(later).lastLevelComboName, ElementsAre("", "Bun"));
    EXPECT_EQ(picture(later), "Burger/Bun");
    expectUntouched(earlier);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
}

INSTANTIATE_TEST_SUITE_P(LaterPlate, IngredientLaterPlateTest, testing::Bool(),
                         [](const auto& testCase) {
                             return std::string(testCase.param ? "Shown" : "Hidden");
                         });

TEST_F(TappableIngredientTest, KetchupNoPlateCanTakeYetWalksAndSoundsButChangesNothing) {
    GameObject& burger = plate("burgerDish");
    GameObject& hotdog = plate("hotdogDish");
    TappableIngredient& ketchup = station("Ketchup", -324);
    const engine::Vec2 spot = ketchup.transform().position();

    ketchup.triggerProcessIngredientFood();
    EXPECT_TRUE(chef->isWalking());
    arrive();

    EXPECT_EQ(engine::distance(chef->transform().position(), spot), 0.0f);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
    expectUntouched(burger);
    expectUntouched(hotdog);
}

struct OneOff {
    const char* item;
    bool served;
};

void PrintTo(const OneOff& c, std::ostream* out) {
    *out << c.item << (c.served ? ", which a plate takes" : ", which no plate takes");
}

class IngredientHidingStationTest : public TappableIngredientTest,
                                    public testing::WithParamInterface<OneOff> {};

TEST_P(IngredientHidingStationTest, HidesOnceItServedAndOnlyThen) {
    GameObject& hotdog = plate("hotdogDish");
    TappableIngredient& oneOff = station(GetParam().item, 432);

    oneOff.triggerProcessIngredientFoodWithHide();
    run.frames(2);
    ASSERT_TRUE(chef->isWalking());
    EXPECT_TRUE(oneOff.gameObject().activeSelf()) << "hidden before the chef came";
    arrive();

    EXPECT_EQ(oneOff.gameObject().activeSelf(), !GetParam().served);
    EXPECT_EQ(dish(hotdog).levelNumber, GetParam().served ? 1 : 0);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
}

INSTANTIATE_TEST_SUITE_P(Items, IngredientHidingStationTest,
                         testing::Values(OneOff{"HotDogBun", true}, OneOff{"Ketchup", false}),
                         [](const auto& testCase) { return std::string(testCase.param.item); });

TEST_F(TappableIngredientTest, OnlyTheStationTappedLastActsWhenTheChefArrives) {
    GameObject& burger = plate("burgerDish");
    GameObject& hotdog = plate("hotdogDish");
    TappableIngredient& bun = station("Bun", 324);
    TappableIngredient& hotdogBun = station("HotDogBun", -324);

    bun.triggerProcessIngredientFood();
    run.frames(3);
    hotdogBun.triggerProcessIngredientFood();
    arrive();

    EXPECT_EQ(engine::distance(chef->transform().position(), hotdogBun.transform().position()),
              0.0f);
    EXPECT_THAT(dish(hotdog).lastLevelComboName, ElementsAre("", "HotDogBun"));
    expectUntouched(burger);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
}

TEST_F(TappableIngredientTest, ChefWalksToTheStandingSpotAndTheTapEffectStartsOver) {
    GameObject& burger = plate("burgerDish");
    TappableIngredient& bun = station("Bun", 540);
    GameObject& standHere = widgets::makeNode(*kitchen, "BunSpot", {216, 0});
    bun.invisiblePosition = standHere.handle();
    engine::AnimationClip pulse;
    pulse.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, 1}, {1, 1.3f}}});
    GameObject& effect = widgets::makeNode(bun.gameObject(), "Effect", {0, 0});
    auto& effectAnimation = effect.addComponent<engine::Animator>();
    effectAnimation.addState("Burst", pulse);
    effectAnimation.play("Burst");
    bun.Effect = effect.handle();
    auto& wobble = bun.gameObject().addComponent<engine::Animator>();
    wobble.addState("WobbleEffect", pulse);
    run.seconds(0.5);
    effect.setActive(false);

    bun.triggerProcessIngredientFood();
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(effectAnimation.normalizedTime(), 0.0f);
    EXPECT_TRUE(wobble.isPlaying("WobbleEffect"));
    arrive();

    EXPECT_EQ(engine::distance(chef->transform().position(), standHere.transform().position()),
              0.0f);
    EXPECT_EQ(dish(burger).levelNumber, 1);
}

}  // namespace
}  // namespace game
