/*
 * Taps plates, cups and cookies on a counter and checks where they end up: on the counter, in the
 * chef's first or second hand, or thrown away. A tap on something on the counter sends the chef
 * walking and the pick-up is checked after the walk, while two quick taps on something already in
 * hand throw it away. The hands are TappableDish objects themselves, tied to what they carry by a
 * link in each direction. What a thrown-away item goes back to depends on its kind: a plate is
 * hidden, a cookie is whole again and a cup starts to refill.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableDish.h"
#include "game/ui/WidgetFactory.h"
#include "support/KitchenFixtures.h"
#include "support/Lookups.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::TappableDish;
using testing_support::mustGet;

// The diner's counter behind the chef; each test puts plates, cups and cookie stands of its
// own on it.
class TappableDishTest : public testing_support::DinerCounterTest {
protected:
    void SetUp() override {
        DinerCounterTest::SetUp();
        run.frames(1);
    }

    // The cola cup, with the chef's spot in front of it.
    TappableDish& colaCup() {
        // The qualifier is needed: this function hides the base one of the same name and would
        // otherwise call itself. Each call also makes another ColaCupSpot node, so a test calls it
        // once and keeps the reference.
        TappableDish& cup = DinerCounterTest::colaCup();
        cup.invisiblePosition =
            game::widgets::makeNode(*counter, "ColaCupSpot", {-700, 240}).handle();
        return cup;
    }

    static std::string picture(const TappableDish& plate) {
        return mustGet<engine::Image>(plate.gameObject()).spritePath();
    }
    static game::CookingTimer& clockOf(const TappableDish& cup) {
        return mustGet<game::CookingTimer>(cup.gameObject(), game::CookingTimer::kClockName);
    }

    // A tap on the plate, and the chef's walk there.
    void tapAndWait(TappableDish& plate) {
        plate.triggerFeedCustomers();
        waitForChef();
    }
    // True only when the hand is shown and the link holds both ways: the plate's DishBeneath is
    // the hand, and the hand's DishOver is the plate.
    bool inHand(const TappableDish& plate, std::size_t index) {
        return plate.DishBeneath.refersTo(&hand(index)) && hand(index).activeSelf() &&
               mustGet<TappableDish>(hand(index)).DishOver.refersTo(&plate.gameObject());
    }
    // Allows one second beyond the fill time before giving up. A failed ASSERT in a helper leaves
    // only the helper, so the calling test still runs on after it.
    void waitUntilFull(const TappableDish& cup) {
        secondsUntil([&] { return clockOf(cup).isDone; }, kFillSeconds + 1.0);
        ASSERT_TRUE(clockOf(cup).isDone);
    }
    // Two taps on a plate in hand, `gap` seconds more than a frame apart.
    void tapTwice(TappableDish& plate, double gap) {
        plate.triggerFeedCustomers();
        run.frames(1);
        // A gap of 0.4 puts the taps 0.4 s and one frame apart, which is within the half second;
        // 0.6 puts them beyond it.
        run.seconds(gap);
        plate.triggerFeedCustomers();
        run.frames(1);
    }
};

TEST_F(TappableDishTest, ADrinkStillFillingIsOnlyWalkedToAndIsTakenOnceFull) {
    TappableDish& cup = colaCup();
    run.frames(1);
    // Guards the premise: a cup that was already full would be picked up by the first tap, and the
    // test would say nothing about filling.
    ASSERT_FALSE(clockOf(cup).isDone);
    ASSERT_TRUE(clockOf(cup).gameObject().activeSelf()) << "the cup fills once it is out";

    tapAndWait(cup);
    // The chef stops at the cup's standing spot, not at the cup itself.
    EXPECT_EQ(chef().transform().position(), cup.invisiblePosition->transform().position());
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_TRUE(onCounter(cup));

    waitUntilFull(cup);
    tapAndWait(cup);
    EXPECT_TRUE(inHand(cup, 0));
    EXPECT_TRUE(cup.isReadyToServe);
}

TEST_F(TappableDishTest, PlatesGoIntoTheFirstThenTheSecondHandAndAThirdStaysOnTheCounter) {
    TappableDish& first = plate("BurgerPlate1", "burgerDish", food("BurgerBun"), -560);
    TappableDish& second = plate("BurgerPlate2", "burgerDish", food("BurgerBun"), -400);
    TappableDish& third = plate("BurgerPlate3", "burgerDish", food("BurgerBun"), -240);
    run.frames(1);

    tapAndWait(first);
    EXPECT_TRUE(inHand(first, 0));
    EXPECT_FALSE(hand(1).activeSelf());
    // The plate becomes a sibling of the hand and not its child. That is why its place is compared
    // with the hand's position plus kRaiseInHand, and why it needs the higher sibling index to be
    // drawn on top.
    EXPECT_EQ(first.gameObject().parent(), hand(0).parent());
    const Vec2 raised = hand(0).transform().position() + Vec2{0, TappableDish::kRaiseInHand};
    EXPECT_NEAR(first.transform().position().x, raised.x, 1e-4);
    EXPECT_NEAR(first.transform().position().y, raised.y, 1e-4);
    EXPECT_GT(first.gameObject().siblingIndex(), hand(0).siblingIndex()) << "drawn over the hand";

    tapAndWait(second);
    EXPECT_TRUE(inHand(second, 1));
    EXPECT_TRUE(inHand(first, 0));

    // With both hands taken the tap may move the chef, but the third plate and the two carried
    // ones must stay as they were.
    tapAndWait(third);
    EXPECT_TRUE(onCounter(third));
    EXPECT_TRUE(third.gameObject().activeSelf());
    EXPECT_TRUE(inHand(first, 0));
    EXPECT_TRUE(inHand(second, 1));
}

struct DoubleTapCase {
    double gap;  // seconds between the taps beyond one frame
    bool thrown;
};

TEST_F(TappableDishTest, TwoTapsWithinHalfASecondThrowAPlateInHandAway) {
    // One burger goes through all the cases in turn, so each pass has to end with it back on the
    // counter, ready to be picked up again.
    const DoubleTapCase cases[] = {{0.0, true}, {0.4, true}, {0.6, false}};
    TappableDish& burger = plate("BurgerPlate1", "burgerDish", food("BurgerBun"), -560);
    run.frames(1);
    for (const DoubleTapCase& c : cases) {
        SCOPED_TRACE("taps " + std::to_string(c.gap) + " s apart");
        tapAndWait(burger);
        ASSERT_TRUE(inHand(burger, 0));
        // What the grill would have put on it.
        burger.levelNumber = 1;
        // These fields are moved away from their empty values, so the checks after the throw prove
        // a reset and do not just see a plate that was never used.
        burger.lastLevelComboName = {"", "Meat"};
        burger.foodStage = burger.dish.LevelsNumber.at(0).FoodStages.at(0);
        mustGet<engine::Image>(burger.gameObject()).setSprite(burger.foodStage.stageImage);

        // Without this pause the pick-up tap could count as the first of a quick pair.
        run.seconds(1.0);  // well after the tap that picked it up
        tapTwice(burger, c.gap);
        if (c.thrown) {
            EXPECT_TRUE(onCounter(burger));
            // A plate goes back hidden and waits to be brought out again, unlike the cookie and
            // the cup further down.
            EXPECT_FALSE(burger.gameObject().activeSelf());
            EXPECT_EQ(picture(burger), food("BurgerBun"));
            EXPECT_EQ(burger.levelNumber, 0);
            EXPECT_TRUE(burger.lastLevelComboName.empty());
            EXPECT_EQ(burger.foodStage, game::ItemStage{});
            // The throw clears the progress but keeps the recipe, so the same object can serve as
            // the next burger plate.
            EXPECT_EQ(burger.dish, dishNamed("burgerDish"));
            EXPECT_FALSE(hand(0).activeSelf());
            // The flag and the link are separate members, and both have to be cleared for the hand
            // to be free again.
            EXPECT_FALSE(mustGet<TappableDish>(hand(0)).hasDishOver);
            EXPECT_FALSE(mustGet<TappableDish>(hand(0)).DishOver);
            EXPECT_FALSE(burger.DishTapped);
        } else {
            EXPECT_TRUE(inHand(burger, 0));
            EXPECT_EQ(burger.levelNumber, 1);
            // The second tap was forgotten too; the next pair throws it away.
            run.seconds(0.6);
            tapTwice(burger, 0.0);
            EXPECT_TRUE(onCounter(burger));
        }
        burger.gameObject().setActive(true);  // the next plate comes out
        run.frames(1);
    }
}

TEST_F(TappableDishTest, ThrowingTheLeftPlateOfTwoAwayLeavesTheChefCarryingOnTheRight) {
    TappableDish& left = plate("BurgerPlate1", "burgerDish", food("BurgerBun"), -560);
    TappableDish& right = plate("BurgerPlate2", "burgerDish", food("BurgerBun"), -400);
    run.frames(1);
    tapAndWait(left);
    tapAndWait(right);
    engine::SkeletonAnimation& skeleton = *chef().skeletonAnimation.get();
    ASSERT_EQ(skeleton.currentAnimationName(game::mainCharacter::kHandsTrack), "BothHands");

    run.seconds(1.0);
    tapTwice(left, 0.0);
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_TRUE(inHand(right, 1));
    // The right plate is not moved over into the freed left hand; only the animation on the hands
    // track changes, from BothHands to OneHandRight.
    EXPECT_EQ(skeleton.currentAnimationName(game::mainCharacter::kHandsTrack), "OneHandRight");
}

TEST_F(TappableDishTest, FoodHeldInTheHandItselfIsThrownAwayWithTheHand) {
    // Food that needs no plate goes straight into a free hand.
    GameObject& left = hand(0);
    left.setActive(true);
    // There is no plate here: the hand's own TappableDish carries the food, so the taps go to the
    // hand and the throw has to empty it.
    auto& held = mustGet<TappableDish>(left);
    held.isReadyToServe = true;
    held.levelNumber = 1;
    mustGet<engine::Image>(left).setSprite(food("Fries"));
    run.seconds(1.0);

    tapTwice(held, 0.0);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(held.isReadyToServe);
    EXPECT_EQ(held.levelNumber, 0);
    // Hiding the hand is not enough, since a sprite left in place would show the old fries when
    // the hand is next shown.
    EXPECT_EQ(mustGet<engine::Image>(left).spritePath(), "");
}

TEST_F(TappableDishTest, ThrownAwayCookiesAndDrinksAreBackOnTheCounterAtOnce) {
    TappableDish& cookie = plate("Cookie", "CookieDish", food("Cookie"), 300, true);
    TappableDish& cup = colaCup();
    run.frames(1);
    // The cup can only be taken once full. The cookie is tapped first, so it gets hand 0 and the
    // cup hand 1.
    waitUntilFull(cup);
    ASSERT_EQ(picture(cup), food("Cola"));
    tapAndWait(cookie);
    tapAndWait(cup);
    ASSERT_TRUE(inHand(cookie, 0));
    ASSERT_TRUE(inHand(cup, 1));

    run.seconds(1.0);
    tapTwice(cookie, 0.0);
    tapTwice(cup, 0.0);
    EXPECT_TRUE(onCounter(cookie));
    EXPECT_TRUE(cookie.gameObject().activeSelf());
    // A cookie returns to the first stage of its recipe, where the thrown burger went back to an
    // empty ItemStage.
    EXPECT_EQ(cookie.foodStage, cookie.dish.LevelsNumber.at(0).FoodStages.at(0))
        << "a cookie again";
    EXPECT_EQ(picture(cookie), food("Cookie"));
    EXPECT_TRUE(onCounter(cup));
    EXPECT_TRUE(cup.gameObject().activeSelf());
    // The cup falls back to its empty picture and its clock runs from the start, so it cannot be
    // served again until it has refilled.
    EXPECT_EQ(picture(cup), food("ColaEmpty"));
    EXPECT_TRUE(clockOf(cup).gameObject().activeSelf());
    EXPECT_FALSE(clockOf(cup).isDone);
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_FALSE(hand(1).activeSelf());
    waitUntilFull(cup);  // and it fills again
}

}  // namespace
