/*
 * Checks how FoodStages assembles a dish, where updateDish offers one named item to a plate and a
 * catalogue of restaurants, dishes, steps and stages decides whether the plate takes it. The
 * fixture builds a small world with its own catalogue, and each plate keeps its progress in
 * TappableDish while Image and Animator show it. Tests feed items in step order through add() and
 * then read back the list, level number, stage and picture. The later tests take the other route,
 * updateSingleDish, called directly or by the UpdateSingleDish component when its plate is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "support/Lookups.h"

namespace game {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing_support::mustGet;

constexpr const char* kEmptyPlate = "Plates/Empty";

ItemStage stage(std::string comboName, std::string picture) {
    return {std::move(comboName), std::move(picture)};
}

// The second value is five times the step number (step 2 carries 10), so code that mixed up the
// two fields would give a wrong level number.
Levels step(int number, std::vector<ItemStage> stages) {
    return {number, number * 5, stages};
}

// A burger whose second step takes meat either on its own or on the bun (the combination),
// with a bun stage that only the no-twice rule keeps out; and two plates that always show
// one dish, each with two stages named after it.
Restaurant kitchen(bool combinationFirst) {
    // Adding Meat matches both "MeatBun" and "Meat", so their order decides the result. The "Bun"
    // stage gives a second Bun a match at step 2, which leaves the refusal to the no-twice rule
    // alone.
    std::vector<ItemStage> second{stage("MeatBun", "Burger/BunMeat"), stage("Meat", "Burger/Meat"),
                                  stage("Bun", "Burger/TwoBuns")};
    if (!combinationFirst) std::swap(second[0], second[1]);
    // The name has to agree with GameSetting::currentRestaurant, which the fixture sets to 1;
    // renamed to "Restaurant2", the catalogue no longer serves the plate.
    return {"Restaurant1",
            {
                {"burgerDish",
                 Dish::FoodType::Food,
                 {step(1, {stage("Bun", "Burger/Bun")}), step(2, second),
                  step(3, {stage("Meat", "Burger/TwoMeats"), stage("Tomato", "Burger/Tomato")})}},
                {"ColaDish",
                 Dish::FoodType::Drink,
                 {step(1, {stage("ColaDish", "Cola/Small")}),
                  step(2, {stage("ColaDish", "Cola/Large")})}},
                {"CookieDish",
                 Dish::FoodType::CookieType,
                 {step(1, {stage("CookieDish", "Cookie/One")}),
                  step(2, {stage("Other", "Cookie/Other"), stage("CookieDish", "Cookie/Two")})}},
            }};
}

// The world is declared first because the runner and the FoodStages object are built from it, and
// members are constructed in declaration order.
class FoodStagesTest : public testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};
    FoodStages& stages = world.createObject("FoodStages").addComponent<FoodStages>();

    FoodStagesTest() {
        // Any path yields a sprite that carries the path itself, so tests can compare pictures by
        // path without image files.
        world.resources().sprites().setLoader([](std::string_view path) {
            return std::make_shared<engine::SpriteAsset>(
                engine::SpriteAsset{std::string(path), {100, 100}, false});
        });
        GameSetting::currentRestaurant = 1;
        stages.Restaurants = {kitchen(true)};
    }

    // A plate for `foodID` showing the empty plate, with a wobble to play.
    GameObject& plate(const std::string& foodID) {
        GameObject& object = world.createObject("Plate");
        object.addComponent<engine::Image>().setSprite(kEmptyPlate);
        object.addComponent<TappableDish>().foodID = foodID;
        engine::AnimationClip wobble;
        // The scale goes from 1 to 1.2 over half a second, so a run of 0.25 seconds stops inside
        // the clip.
        wobble.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, 1}, {0.5f, 1.2f}}});
        object.addComponent<engine::Animator>().addState("WobbleEffect", wobble);
        return object;
    }

    // The item is identified by the name of a new object made for each call, so a repeated item is
    // refused by name and not because it is the same object.
    bool add(const std::string& item, GameObject& onto) {
        GameObject& food = world.createObject(item);
        return stages.updateDish(food, onto);
    }

    static TappableDish& state(GameObject& plate) { return mustGet<TappableDish>(plate); }
    static std::string picture(GameObject& plate) {
        return mustGet<engine::Image>(plate).spritePath();
    }
    static engine::Animator& animator(GameObject& plate) {
        return mustGet<engine::Animator>(plate);
    }
    // Index 0 is the burger, 1 the cola and 2 the cookie. The reference points into the catalogue,
    // so it must not be kept across an assignment to Restaurants.
    const Dish& dish(std::size_t index) const { return stages.Restaurants[0].dish[index]; }
};

TEST_F(FoodStagesTest, IsTheInstanceOnceEnabled) {
    EXPECT_TRUE(FoodStages::instance.refersTo(&stages));
}

TEST_F(FoodStagesTest, FirstItemStartsTheListAndTakesTheFirstStep) {
    GameObject& burger = plate("burgerDish");
    EXPECT_TRUE(add("Bun", burger));
    // The leading "" keeps the list one longer than the level number: two entries at level 1,
    // three at level 2.
    EXPECT_THAT(state(burger).lastLevelComboName, ElementsAre("", "Bun"));
    EXPECT_EQ(state(burger).levelNumber, 1);
    EXPECT_EQ(picture(burger), "Burger/Bun");
    EXPECT_EQ(state(burger).dish, dish(0));
    EXPECT_EQ(state(burger).foodStage, stage("Bun", "Burger/Bun"));
    EXPECT_TRUE(animator(burger).isPlaying("WobbleEffect"));
}

TEST_F(FoodStagesTest, EachItemRestartsTheWobble) {
    GameObject& burger = plate("burgerDish");
    ASSERT_TRUE(add("Bun", burger));
    run.seconds(0.25);
    // Without this check the zero expected below would also hold for a clip that had never moved.
    ASSERT_GT(animator(burger).normalizedTime(), 0.0f);
    ASSERT_TRUE(add("Meat", burger));
    EXPECT_EQ(animator(burger).normalizedTime(), 0.0f);
}

TEST_F(FoodStagesTest, FirstMatchingStageDecidesWhatIsAppended) {
    struct Case {
        bool combinationFirst;
        std::string appended;
        std::string shown;
    };
    for (const Case& c :
         {Case{true, "MeatBun", "Burger/BunMeat"}, Case{false, "Meat", "Burger/Meat"}}) {
        SCOPED_TRACE(c.appended);
        stages.Restaurants = {kitchen(c.combinationFirst)};
        GameObject& burger = plate("burgerDish");
        ASSERT_TRUE(add("Bun", burger));
        EXPECT_TRUE(add("Meat", burger));
        // The list takes the combination name of the stage and not the item's name, so adding Meat
        // can append "MeatBun".
        EXPECT_THAT(state(burger).lastLevelComboName, ElementsAre("", "Bun", c.appended));
        EXPECT_EQ(state(burger).levelNumber, 2);
        EXPECT_EQ(picture(burger), c.shown);
        EXPECT_EQ(state(burger).foodStage.stageImage, c.shown);
    }
}

// Each case: the items added first, then one that must be refused without changing the plate
// beyond the "" that starts its list.
struct Refusal {
    const char* what;
    std::vector<std::string> before;
    std::string item;
    // The default does nothing, so a case that needs no special state can end after its item.
    std::function<void(FoodStages&, TappableDish&)> setUp = [](FoodStages&, TappableDish&) {};
};

TEST_F(FoodStagesTest, RefusedItemsLeaveThePlateAsItWas) {
    // In the combination case the list ends in "MeatBun" and step 3 does have a Meat stage, so a
    // match exists and the refusal comes from Meat already being part of the last entry.
    const std::vector<Refusal> cases{
        {"the same item twice", {"Bun"}, "Bun"},
        {"an item in the last combination", {"Bun", "Meat"}, "Meat"},
        {"an item of a later step", {}, "Tomato"},
        {"a plate already at the item's step",
         {},
         "Bun",
         [](FoodStages&, TappableDish& p) { p.levelNumber = 1; }},
        {"a plate behind its list",
         {},
         "Meat",
         [](FoodStages&, TappableDish& p) {
             // Two entries mean that step 1 is done, but levelNumber is still 0, so Meat from step
             // 2 does not follow on.
             p.lastLevelComboName = {"", "Bun"};
         }},
        {"a dish the catalogue lacks",
         {},
         "Bun",
         [](FoodStages&, TappableDish& p) { p.foodID = "pizzaDish"; }},
        {"a restaurant the catalogue lacks",
         {},
         "Bun",
         [](FoodStages& s, TappableDish&) { s.Restaurants[0].RestaurantName = "Restaurant2"; }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may edit the catalogue, as the last one does, so each starts from a fresh one.
        stages.Restaurants = {kitchen(true)};
        GameObject& burger = plate("burgerDish");
        c.setUp(stages, state(burger));
        for (const auto& item : c.before) ASSERT_TRUE(add(item, burger));
        std::vector<std::string> list = state(burger).lastLevelComboName;
        // A refused item still starts an empty list with "", even if the dish or restaurant is not
        // found, so the expected list gets the same entry.
        if (list.empty()) list.emplace_back();
        const int level = state(burger).levelNumber;
        const ItemStage shownStage = state(burger).foodStage;
        const std::string shown = picture(burger);

        EXPECT_FALSE(add(c.item, burger));
        EXPECT_EQ(state(burger).lastLevelComboName, list);
        EXPECT_EQ(state(burger).levelNumber, level);
        EXPECT_EQ(state(burger).foodStage, shownStage);
        EXPECT_EQ(picture(burger), shown);
    }
}

TEST_F(FoodStagesTest, PlateWithoutPictureOrAnimationAssemblesAndNamesThePictureItLacks) {
    GameObject& bare = world.createObject("Bare");
    bare.addComponent<TappableDish>().foodID = "burgerDish";
    engine::log().clear();
    // The item is accepted and its stage stored although there is no Image to show it; the missing
    // Image costs one logged error.
    EXPECT_TRUE(add("Bun", bare));
    EXPECT_EQ(state(bare).foodStage.stageImage, "Burger/Bun");
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "engine::Image on \"Bare\""), 1u);

    EXPECT_FALSE(add("Bun", world.createObject("NoPlate")));
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "game::TappableDish on \"NoPlate\""),
              1u);
}

TEST_F(FoodStagesTest, SingleDishTakesTheLastStageNamedAfterIt) {
    GameObject& cookie = plate("CookieDish");
    stages.updateSingleDish(cookie);
    // Both steps have a stage named "CookieDish", and the one in step 2 wins although "Other"
    // stands before it there.
    EXPECT_EQ(state(cookie).levelNumber, 2);
    EXPECT_EQ(state(cookie).foodStage, stage("CookieDish", "Cookie/Two"));
    EXPECT_EQ(state(cookie).dish, dish(2));
    EXPECT_EQ(picture(cookie), "Cookie/Two");
    // This route never goes through the item list, so not even the leading "" is added.
    EXPECT_TRUE(state(cookie).lastLevelComboName.empty());
}

TEST_F(FoodStagesTest, SingleDishOnADrinkKeepsItsPicture) {
    GameObject& cup = plate("ColaDish");
    // The plate already holds its drink dish before the call. Level and stage still move on to
    // "Cola/Large"; only the picture stays.
    state(cup).dish = dish(1);
    stages.updateSingleDish(cup);
    EXPECT_EQ(state(cup).levelNumber, 2);
    EXPECT_EQ(state(cup).foodStage, stage("ColaDish", "Cola/Large"));
    EXPECT_EQ(picture(cup), kEmptyPlate);
}

TEST_F(FoodStagesTest, SingleDishOutsideTheCatalogueChangesNothing) {
    GameObject& unknown = plate("pizzaDish");
    stages.updateSingleDish(unknown);
    EXPECT_EQ(state(unknown).levelNumber, 0);
    EXPECT_EQ(state(unknown).foodStage, ItemStage{});
    EXPECT_EQ(picture(unknown), kEmptyPlate);
}

TEST_F(FoodStagesTest, UpdateSingleDishActsEachTimeThePlateIsShown) {
    GameObject& cookie = plate("CookieDish");
    // Hiding the plate first makes setActive(true) the moment the component is enabled, not
    // addComponent.
    cookie.setActive(false);
    cookie.addComponent<UpdateSingleDish>();
    cookie.setActive(true);
    EXPECT_EQ(picture(cookie), "Cookie/Two");

    cookie.setActive(false);
    // Stage and picture are wiped while the plate is hidden, otherwise the results of the first
    // showing would satisfy the checks below.
    state(cookie).foodStage = {};
    mustGet<engine::Image>(cookie).setSprite(kEmptyPlate);
    cookie.setActive(true);
    EXPECT_EQ(state(cookie).foodStage, stage("CookieDish", "Cookie/Two"));
    EXPECT_EQ(picture(cookie), "Cookie/Two");
}

TEST_F(FoodStagesTest, UpdateSingleDishWithoutCatalogueLogsIt) {
    world.destroy(stages.gameObject());
    // The destroyed object is gone only after a frame, and instance must be empty before the
    // component is added. From here on the fixture's stages reference must not be used.
    run.frames(1);
    ASSERT_FALSE(FoodStages::instance);
    engine::log().clear();
    GameObject& cookie = plate("CookieDish");
    // The plate is active, so the component acts as soon as it is added and the error is there
    // without running a frame.
    cookie.addComponent<UpdateSingleDish>();
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "UpdateSingleDish: no FoodStages"), 1u);
    EXPECT_EQ(picture(cookie), kEmptyPlate);
}

}  // namespace
}  // namespace game
