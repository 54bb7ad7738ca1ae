/*
 * Checks what a tap on an ingredient station leads to: the chef walks over, and on arrival the tap
 * sound plays and the item goes on a plate whose next recipe step asks for it. The tests put
 * plates and stations in a small hand-made kitchen, trigger a tap, let the chef arrive and then
 * compare the plates with their untouched state. A later tap replaces the action an earlier one
 * left for the arrival.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/ui/WidgetFactory.h"
#include "support/HandMadeKitchen.h"

namespace game {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::recipeStep;

constexpr const char* kTapFood = "Sound/sound_materialOther";

// A burger (bun, then meat) and a hot dog (bun, sausage, then ketchup).
Restaurant kitchenRecipes() {
    // The two dishes start with different buns, so an empty plate of one never wants the other's
    // first item. Ketchup is the hot dog's third step, so no empty plate in this kitchen can take
    // it.
    return {"Restaurant1",
            {{"burgerDish",
              Dish::FoodType::Food,
              {recipeStep(1, {{"Bun", "Burger/Bun"}}), recipeStep(2, {{"Meat", "Burger/Meat"}})}},
             {"hotdogDish",
              Dish::FoodType::Food,
              {recipeStep(1, {{"HotDogBun", "HotDog/Bun"}}),
               recipeStep(2, {{"Sausage", "HotDog/Sausage"}}),
               recipeStep(3, {{"Ketchup", "HotDog/Ketchup"}})}}}};
}

// Ingredient stations a few steps to either side of the chef, for the plates in the row.
class TappableIngredientTest : public testing_support::HandMadeKitchenTest {
protected:
    TappableIngredientTest() : HandMadeKitchenTest(kitchenRecipes()) {}

    // No item went on it: at most the "" that starts every list.
    static void expectUntouched(GameObject& plate) {
        SCOPED_TRACE(plate.name());
        EXPECT_EQ(dish(plate).levelNumber, 0);
        EXPECT_EQ(picture(plate), kEmptyPlate);
        EXPECT_EQ(dish(plate).foodStage, ItemStage{});
        EXPECT_LE(dish(plate).lastLevelComboName.size(), 1u);
    }
};

// The parameter says whether the later plate is shown.
class IngredientLaterPlateTest : public TappableIngredientTest,
                                 public testing::WithParamInterface<bool> {};

// Both empty burger plates ask for Bun as their first step. The one made second must get it even
// while hidden, so being shown plays no part in the choice.
TEST_P(IngredientLaterPlateTest, TheLaterOfTwoPlatesThatTakeTheBunGetsItShownOrNot) {
    GameObject& earlier = plate("burgerDish");
    GameObject& later = plate("burgerDish");
    later.setActive(GetParam());
    TappableIngredient& bun = ingredient("Bun", 324);

    bun.triggerProcessIngredientFood();
    EXPECT_TRUE(chef->isWalking());
    EXPECT_THAT(dish(later).lastLevelComboName, IsEmpty()) << "added before the chef came";
    arrive();

    // The first item leaves two entries, the empty one that opens the list and then the item's own
    // name.
    EXPECT_THAT(dish(later).lastLevelComboName, ElementsAre("", "Bun"));
    EXPECT_EQ(picture(later), "Burger/Bun");
    expectUntouched(earlier);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
}

INSTANTIATE_TEST_SUITE_P(LaterPlate, IngredientLaterPlateTest, testing::Bool(),
                         [](const auto& testCase) {
                             // GoogleTest puts this text into the test's name, so it must be
                             // unique for each value and hold no spaces.
                             return std::string(testCase.param ? "Shown" : "Hidden");
                         });

TEST_F(TappableIngredientTest, KetchupNoPlateCanTakeYetWalksAndSoundsButChangesNothing) {
    GameObject& burger = plate("burgerDish");
    GameObject& hotdog = plate("hotdogDish");
    TappableIngredient& ketchup = ingredient("Ketchup", -324);

    // The hot dog plate is at level 0 and needs HotDogBun first. The refused item still costs the
    // walk and plays the sound.
    ketchup.triggerProcessIngredientFood();
    EXPECT_TRUE(chef->isWalking());
    arrive();

    EXPECT_TRUE(chefIsAt(ketchup.gameObject()));
    EXPECT_EQ(sounds->count(kTapFood), 1u);
    expectUntouched(burger);
    expectUntouched(hotdog);
}

struct OneOff {
    const char* item;
    // Whether an empty hot dog plate takes the item, and so whether the station hides.
    bool served;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages
// in place of the raw bytes.
void PrintTo(const OneOff& c, std::ostream* out) {
    *out << c.item << (c.served ? ", which a plate takes" : ", which no plate takes");
}

class IngredientHidingStationTest : public TappableIngredientTest,
                                    public testing::WithParamInterface<OneOff> {};

TEST_P(IngredientHidingStationTest, HidesOnceItServedAndOnlyThen) {
    GameObject& hotdog = plate("hotdogDish");
    TappableIngredient& oneOff = ingredient(GetParam().item, 432);

    oneOff.triggerProcessIngredientFoodWithHide();
    // A couple of frames pass with the walk under way, so a station that hid at the tap would be
    // caught.
    run.frames(2);
    ASSERT_TRUE(chef->isWalking());
    EXPECT_TRUE(oneOff.gameObject().activeSelf()) << "hidden before the chef came";
    arrive();

    // HotDogBun is taken, so the plate reaches level 1 and the station hides; Ketchup is refused,
    // so the plate stays at 0 and the station remains to be tapped again.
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
    TappableIngredient& bun = ingredient("Bun", 324);
    TappableIngredient& hotdogBun = ingredient("HotDogBun", -324);

    bun.triggerProcessIngredientFood();
    // The chef is already on the way to the first station when the second tap comes.
    run.frames(3);
    hotdogBun.triggerProcessIngredientFood();
    arrive();

    EXPECT_TRUE(chefIsAt(hotdogBun.gameObject()));
    EXPECT_THAT(dish(hotdog).lastLevelComboName, ElementsAre("", "HotDogBun"));
    expectUntouched(burger);
    // One sound for two taps shows that the first station's action was dropped and not just
    // delayed.
    EXPECT_EQ(sounds->count(kTapFood), 1u);
}

TEST_F(TappableIngredientTest, ChefWalksToTheStandingSpotAndTheTapEffectStartsOver) {
    GameObject& burger = plate("burgerDish");
    // The station stands at 540 and its spot at 216, far enough apart to tell which of them the
    // chef walked to.
    TappableIngredient& bun = ingredient("Bun", 540);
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
    // The effect is taken half a second into its clip and then hidden, so a normalized time of 0
    // after the tap can only come from a restart.
    run.seconds(0.5);
    effect.setActive(false);

    bun.triggerProcessIngredientFood();
    EXPECT_TRUE(effect.activeSelf());
    // Compared exactly, which works because no frame has run since the tap.
    EXPECT_EQ(effectAnimation.normalizedTime(), 0.0f);
    EXPECT_TRUE(wobble.isPlaying("WobbleEffect"));
    arrive();

    EXPECT_TRUE(chefIsAt(standHere));
    EXPECT_EQ(dish(burger).levelNumber, 1);
}

}  // namespace
}  // namespace game
