/*
 * Checks what happens when the chef brings dishes to a customer: which plates are eaten, what they
 * pay, and what becomes of the order, the plate and the combo. The fixture builds a customer by
 * hand, order and orderCookie give it something to want, put sets a plate's state, and pickUp and
 * serve move it through the chef's hands. The tests then read the bubble's pictures, the
 * customer's counters and the shared totals in GameSetting. Those totals outlive a single test, so
 * the fixture resets the combo and the tests compare other totals with values taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameSetting.h"
#include "game/customers/ComboPlaque.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/PlayerController.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/DishItemStage.h"
#include "game/kitchen/TappableDish.h"
#include "game/ui/WidgetFactory.h"
#include "support/KitchenFixtures.h"

namespace {

using engine::GameObject;
using game::Dish;
using game::GameSetting;
using game::ItemStage;
using game::PlayerController;
using game::TappableDish;
using testing_support::mustFind;
using testing_support::mustGet;
namespace w = game::widgets;

// The diner's counter behind the chef, the real combo plaque, and a customer of our own at
// the second order place with its order bubble, small-order bubble and combo badge.
class PlayerControllerServingTest : public testing_support::DinerCounterTest {
protected:
    // Points to a component inside the world, which owns it. Set by buildCustomer.
    PlayerController* customer = nullptr;

    void SetUp() override {
        DinerCounterTest::SetUp();
        // The combo is shared state, so a combo left by an earlier test would change the counts
        // and payments here.
        GameSetting::countComboDishesServed = 0;
        GameSetting::countComboTimer = 0.0f;
        buildCustomer();
        run.frames(1);
    }

    // Builds the object tree the controller works on and hands it the parts as handles. Group,
    // slot, state and label names come from PlayerController itself, so the tree stays in step
    // with the names the controller uses.
    void buildCustomer() {
        GameObject& place = object("Canvas/OrderPlaces/OrderPlace2");
        GameObject& body = world.createObject("TestCustomer", &object("Canvas/Customers"));
        body.setTag(PlayerController::kTag);
        body.transform().setPosition(place.transform().position());
        auto& controller = body.addComponent<PlayerController>();
        // The spot in front of the order place where the chef stands to serve.
        controller.invisiblePosition = mustFind(place, "ServingSpot").handle();

        GameObject& bubble = w::makeNode(body, "OrderBanner", {0, -300}, {300, 160});
        // Patience for the main order, in seconds. The test of the patience bar relies on the 20.
        bubble.addComponent<game::CountTimeOrder>()._TimeWait = 20.0f;
        // One group for each order size, with 1, 2 and 3 slots. All start hidden, and order shows
        // the one that fits.
        for (int size = 1; size <= 3; ++size) {
            GameObject& group = w::makeNode(bubble, PlayerController::orderGroupName(size), {0, 0});
            for (int slot = 1; slot <= size; ++slot) {
                // Slots are 90 apart: x is -90, 0 and 90 for slots 1, 2 and 3.
                w::makeImage(group, PlayerController::orderSlotName(slot), food("BurgerBun"),
                             {90.0f * slot - 180, 0}, {80, 56})
                    .gameObject()
                    .addComponent<game::DishItemStage>();
            }
            group.setActive(false);
        }
        controller._OrderBanner = bubble.handle();

        // The second, smaller bubble holds a single cookie slot and has a waiting time of its own.
        // It stays hidden until orderCookie.
        GameObject& small = w::makeNode(body, "SmallOrderBanner", {150, -200}, {120, 100});
        small.addComponent<game::CountTimeOrder>()._TimeWait = 7.0f;
        w::makeImage(w::makeNode(small, PlayerController::orderGroupName(1), {0, 0}),
                     PlayerController::orderSlotName(1), food("Cookie"), {0, 0}, {80, 56})
            .gameObject()
            .addComponent<game::DishItemStage>();
        small.setActive(false);
        controller.smallOrderBanner = small.handle();

        GameObject& badge = w::makeNode(body, "Combo", {0, -420}, {260, 70});
        // The badge grows from half to full size in 0.3 seconds. The clip is registered under the
        // state name that the combo test later expects to be playing.
        engine::AnimationClip pop;
        pop.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0.0f, 0.5f}, {0.3f, 1.0f}}});
        badge.addComponent<engine::Animator>().addState(PlayerController::kComboState, pop);
        w::makeLabel(badge, PlayerController::kComboLabel, "", 40, {0, 0}, {260, 70});
        badge.setActive(false);
        controller.Combo = badge.handle();
        customer = &controller;
    }

    // The customer orders these stages of `dishName`, the bubble showing one slot each.
    void order(std::string_view dishName, const std::vector<ItemStage>& stages) {
        GameObject& bubble = *customer->_OrderBanner.get();
        // Shows just the group whose size is the number of stages, so an order must have one to
        // three of them.
        for (int size = 1; size <= 3; ++size) {
            mustFind(bubble, PlayerController::orderGroupName(size))
                .setActive(size == static_cast<int>(stages.size()));
        }
        // The two lists run in parallel: the dish and the stage at one index belong together, so
        // they are cleared and filled side by side.
        customer->randomDish.clear();
        customer->randomFoodStage.clear();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            GameObject& slot = orderSlot(stages.size(), i + 1);
            // The picture and scale are set again because the bubble is reused: a slot served in
            // an earlier order still shows the done picture.
            mustGet<engine::Image>(slot).setSprite(stages[i].stageImage);
            mustGet<game::DishItemStage>(slot).itemStage = stages[i];
            slot.transform().setLocalScale(1.0f);
            customer->randomDish.push_back(dishNamed(dishName));
            customer->randomFoodStage.push_back(stages[i]);
        }
        // Starts the order afresh: everything wanted, nothing served. This lets one customer take
        // several orders in a row.
        customer->dishesNbr = static_cast<int>(stages.size());
        customer->completedDishesNbr = 0;
        customer->isOrderDone = false;
        bubble.setActive(true);
    }
    // Places a small order beside the main one. The stage goes both into the bubble's slot and
    // into the customer's own fields, together with the coins the cookie will pay.
    void orderCookie(int coins) {
        const ItemStage& cookie = stageOf("CookieDish", 1);
        GameObject& small = *customer->smallOrderBanner.get();
        const std::string slot =
            PlayerController::orderGroupName(1) + "/" + PlayerController::orderSlotName(1);
        mustGet<game::DishItemStage>(small, slot).itemStage = cookie;
        customer->smallDish = dishNamed("CookieDish");
        customer->smallFoodStage = cookie;
        customer->smallOrderCoins = coins;
        small.setActive(true);
    }
    // Both numbers count from 1: `size` picks the group and `slot` the place in it. The group must
    // be named because every group has a slot 1.
    GameObject& orderSlot(std::size_t size, std::size_t slot) {
        return mustFind(*customer->_OrderBanner.get(),
                        PlayerController::orderGroupName(static_cast<int>(size)) + "/" +
                            PlayerController::orderSlotName(static_cast<int>(slot)));
    }
    // Tests tell a served slot from a waiting one, and an empty cup from a full one, by this path.
    static std::string picture(const GameObject& o) {
        return mustGet<engine::Image>(o).spritePath();
    }

    // The plate as the kitchen leaves it: at `stage`, showing `shown`.
    static void put(TappableDish& plate, int step, const ItemStage& stage,
                    const std::string& shown) {
        plate.levelNumber = step;
        plate.foodStage = stage;
        mustGet<engine::Image>(plate.gameObject()).setSprite(shown);
    }
    TappableDish& cookieStand() {
        TappableDish& cookie = plate("Cookie", "CookieDish", food("Cookie"), 300);
        cookie.foodStage = stageOf("CookieDish", 1);
        return cookie;
    }
    void pickUp(TappableDish& dish) {
        dish.triggerFeedCustomers();
        waitForChef();
        // A fatal failure leaves only this helper, and the calling test goes on from here.
        ASSERT_TRUE(dish.isReadyToServe) << dish.gameObject().name() << " was not picked up";
    }
    // A tap on the customer, and the chef's walk to its serving spot.
    void serve() {
        // Whatever the chef holds is offered when it arrives, so one call can deliver both hands.
        customer->ServeMe();
        waitForChef();
    }
};

struct MatchCase {
    const char* what;
    int step;
    const char* shown;
    bool eaten;
};

TEST_F(PlayerControllerServingTest, ABurgerIsEatenOnlyWhenItShowsTheOrderedStage) {
    const ItemStage& tomato = stageOf("burgerDish", 2);
    // The order is for step 2. The first plate fits in stage and picture, the second is a step
    // behind in both, and the third has the right stage but shows salad. Only the first is eaten,
    // so the stage alone is not enough.
    const MatchCase cases[] = {
        {"the ordered stage", 2, "BurgerTomato", true},
        {"a step short", 1, "Burger", false},
        {"the ordered stage, another picture", 2, "BurgerSalad", false},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        order("burgerDish", {tomato});
        // A patience clock that is not at zero, so that the check below can tell a reset from no
        // change.
        customer->_timeLeft = 5.0f;
        // Read anew for each case, since the case that is eaten raises it.
        const int combo = GameSetting::countComboDishesServed;
        TappableDish& burger = plate(c.what, "burgerDish", food("BurgerBun"), -560);
        run.frames(1);
        put(burger, c.step, c.step == 2 ? tomato : stageOf("burgerDish", 1), food(c.shown));
        pickUp(burger);
        serve();
        if (c.eaten) {
            EXPECT_EQ(picture(orderSlot(1, 1)), PlayerController::kDoneOrderImage);
            EXPECT_EQ(customer->completedDishesNbr, 1);
            EXPECT_TRUE(customer->isOrderDone);
            // The served entry leaves both lists. With one dish ordered they are then empty and
            // the order is done.
            EXPECT_TRUE(customer->randomDish.empty());
            EXPECT_TRUE(customer->randomFoodStage.empty());
            EXPECT_EQ(customer->_timeLeft, 0.0f) << "patience starts again";
            EXPECT_EQ(GameSetting::countComboDishesServed, combo + 1);
            // The eaten plate is back in its place on the counter but switched off.
            EXPECT_TRUE(onCounter(burger));
            EXPECT_FALSE(burger.gameObject().activeSelf());
            EXPECT_FALSE(hand(0).activeSelf());
        } else {
            EXPECT_EQ(picture(orderSlot(1, 1)), tomato.stageImage);
            EXPECT_EQ(customer->completedDishesNbr, 0);
            EXPECT_FALSE(customer->isOrderDone);
            EXPECT_EQ(customer->randomDish.size(), 1u);
            EXPECT_EQ(customer->_timeLeft, 5.0f);
            EXPECT_EQ(GameSetting::countComboDishesServed, combo);
            EXPECT_TRUE(burger.DishBeneath.refersTo(&hand(0))) << "it stays in hand";
            // Puts the refused plate back, so that the first hand is free for the next case.
            burger.ResetDish();
        }
    }
}

TEST_F(PlayerControllerServingTest, AServedDishRefillsThePatienceBar) {
    const ItemStage& burger = stageOf("burgerDish", 1);
    // Two burgers, so that one served dish leaves the order open and its patience bar in use.
    order("burgerDish", {burger, burger});
    auto& patience = mustGet<game::CountTimeOrder>(*customer->_OrderBanner.get());
    // 12 of the 20 seconds leave about 0.4 of the bar, below the half that `state50` refers to.
    run.seconds(12.0);
    ASSERT_LT(patience.fill(), 0.5f);
    TappableDish& dish = plate("BurgerPlate", "burgerDish", food("BurgerBun"), -560);
    run.frames(1);
    put(dish, 1, burger, burger.stageImage);
    pickUp(dish);
    serve();
    run.frames(1);
    // Not quite 1, because the bar is already running down again in the frames since the dish was
    // served.
    EXPECT_GT(patience.fill(), 0.99f);
    EXPECT_FALSE(patience.state50);
}

TEST_F(PlayerControllerServingTest, TwoIdenticalPlatesFillTwoSlotsOneAfterTheOther) {
    const ItemStage& burger = stageOf("burgerDish", 1);
    // The third slot wants another stage, which shows that the second burger fills slot 2 and does
    // not touch slot 3.
    order("burgerDish", {burger, burger, stageOf("burgerDish", 2)});
    TappableDish& first = plate("BurgerPlate1", "burgerDish", food("BurgerBun"), -560);
    TappableDish& second = plate("BurgerPlate2", "burgerDish", food("BurgerBun"), -400);
    run.frames(1);
    // Both plates are picked up before the single serve, one in each hand.
    for (TappableDish* dish : {&first, &second}) {
        put(*dish, 1, burger, burger.stageImage);
        pickUp(*dish);
    }
    serve();
    EXPECT_EQ(picture(orderSlot(3, 1)), PlayerController::kDoneOrderImage);
    EXPECT_EQ(picture(orderSlot(3, 2)), PlayerController::kDoneOrderImage);
    EXPECT_EQ(picture(orderSlot(3, 3)), stageOf("burgerDish", 2).stageImage);
    EXPECT_EQ(customer->completedDishesNbr, 2);
    EXPECT_FALSE(customer->isOrderDone);
    // The two burgers are gone from the list and the unserved stage is left.
    EXPECT_EQ(customer->randomFoodStage, (std::vector<ItemStage>{stageOf("burgerDish", 2)}));
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_FALSE(hand(1).activeSelf());
    EXPECT_TRUE(onCounter(first));
    EXPECT_TRUE(onCounter(second));
}

// What one dish of the combo is expected to add and show.
struct ComboStep {
    int coinsAdded;     // beyond the dish itself
    const char* badge;  // "" while hidden
    const char* plaqueCount;
};

TEST_F(PlayerControllerServingTest, TheComboBadgeShowsFromTheThirdDishAndTheSixthPaysSixPlusTwo) {
    const ItemStage& burger = stageOf("burgerDish", 1);
    // The first two dishes add nothing, the third to fifth add 2 each, and the sixth adds 6 + 2 =
    // 8. The badge goes on to X6, while the plaque's count stays at 5X.
    const ComboStep steps[] = {{0, "", "1X"},         {0, "", "2X"},         {2, "X3 COMBO", "3X"},
                               {2, "X4 COMBO", "4X"}, {2, "X5 COMBO", "5X"}, {8, "X6 COMBO", "5X"}};
    TappableDish& dish = plate("BurgerPlate", "burgerDish", food("BurgerBun"), -560);
    GameObject& plaque = object(std::string("Canvas/") + game::comboPlaque::container);
    GameObject& badge = *customer->Combo.get();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("dish " + std::to_string(i + 1));
        // An order holds three dishes, so a new one is placed before dishes 1 and 4. The combo
        // goes on across the two orders.
        if (i % 3 == 0) order("burgerDish", {burger, burger, burger});
        // The same plate is used six times, and an eaten plate is switched off.
        dish.gameObject().setActive(true);
        put(dish, 1, burger, burger.stageImage);
        const int coins = GameSetting::Current_Coins;
        // The chef hands plates over quicker than any walk: the combo cannot run out here.
        customer->getDishPoints(dish.foodStage, dish.dish, dish.gameObject());
        EXPECT_EQ(GameSetting::countComboDishesServed, static_cast<int>(i) + 1);
        // Measured around the single call. The 0 for the first two dishes shows that the price of
        // a main dish is not paid when it is served.
        EXPECT_EQ(GameSetting::Current_Coins - coins, steps[i].coinsAdded);
        // An expected text with no first character stands for a hidden badge.
        EXPECT_EQ(badge.activeSelf(), *steps[i].badge != '\0');
        if (badge.activeSelf()) {
            EXPECT_EQ(mustGet<engine::Label>(badge, PlayerController::kComboLabel).text,
                      steps[i].badge);
            EXPECT_TRUE(mustGet<engine::Animator>(badge).isPlaying(PlayerController::kComboState));
        }
        EXPECT_EQ(mustGet<engine::Label>(plaque, game::comboPlaque::count).text,
                  steps[i].plaqueCount);
        // Not checked for the sixth dish, which closes the combo instead of prolonging it.
        if (i + 1 < std::size(steps)) {
            EXPECT_EQ(GameSetting::countComboTimer, 4.0f)
                << "the combo runs 4 s from its last dish";
            EXPECT_EQ(mustGet<engine::Image>(plaque, game::comboPlaque::timerRing).fillAmount(),
                      1.0f);
        }
    }
    auto& gold = mustGet<engine::Label>(plaque, game::comboPlaque::gold);
    EXPECT_TRUE(gold.gameObject().activeSelf());
    // Only the extra 6 for the sixth dish is shown here, not the 8 it adds in all.
    EXPECT_EQ(gold.text, "+6");
    EXPECT_EQ(mustGet<engine::Label>(badge, PlayerController::kComboLabel).color(),
              (engine::Color{128 / 255.0f, 242 / 255.0f, 1.0f, 1.0f}));
    EXPECT_EQ(topBar().txtCoins->text, std::to_string(GameSetting::Current_Coins) + "/" +
                                           std::to_string(GameSetting::STAR1));
    // The count was still 6 right after the call, so the return to zero comes with the next frame.
    run.frames(1);
    EXPECT_EQ(GameSetting::countComboDishesServed, 0) << "the sixth dish ends the combo";
}

TEST_F(PlayerControllerServingTest, APlaqueMissingItsCountIsNamedInTheLogAndTheDishStillCounts) {
    GameObject& plaque = object(std::string("Canvas/") + game::comboPlaque::container);
    world.destroy(mustFind(plaque, game::comboPlaque::count));
    // A frame passes between the removal and the dish, so the label is gone when the plaque is
    // updated.
    run.frames(1);
    const char* missing = "Missing object \"Canvas/ComboTimerContainer/ComboCount\"";
    expectErrorLine(missing);
    const ItemStage& burger = stageOf("burgerDish", 1);
    order("burgerDish", {burger});
    TappableDish& dish = plate("BurgerPlate", "burgerDish", food("BurgerBun"), -560);
    put(dish, 1, burger, burger.stageImage);
    // Called directly, without the chef, as the walk plays no part in this check.
    customer->getDishPoints(dish.foodStage, dish.dish, dish.gameObject());
    // The line must appear exactly once, with the full path of the absent object.
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, missing), 1u);
    EXPECT_TRUE(customer->isOrderDone);
    EXPECT_EQ(GameSetting::countComboDishesServed, 1);
    // The timer ring is still filled, so the absent label does not stop the rest of the plaque's
    // update.
    EXPECT_EQ(mustGet<engine::Image>(plaque, game::comboPlaque::timerRing).fillAmount(), 1.0f);
}

TEST_F(PlayerControllerServingTest, AServedDrinkCupComesBackAndFillsAgain) {
    const ItemStage& cola = stageOf("ColaDish", 1);
    order("ColaDish", {cola});
    TappableDish& cup = colaCup();
    run.frames(1);
    game::CookingTimer& clock = *game::CookingTimer::of(cup.gameObject());
    // Waits for the cup to fill by itself, with one second to spare over the filling time. The cup
    // can only be served when it shows the full picture.
    secondsUntil([&] { return clock.isDone; }, kFillSeconds + 1.0);
    ASSERT_EQ(picture(cup.gameObject()), food("Cola"));
    pickUp(cup);
    serve();
    EXPECT_TRUE(customer->isOrderDone);
    EXPECT_TRUE(onCounter(cup));
    // Unlike a burger plate, the cup stays visible. It comes back empty with its clock already
    // running.
    EXPECT_TRUE(cup.gameObject().activeSelf());
    EXPECT_EQ(picture(cup.gameObject()), food("ColaEmpty"));
    EXPECT_TRUE(clock.gameObject().activeSelf());
    EXPECT_FALSE(clock.isDone);
    run.seconds(1.0);
    // The clock counts up in seconds from the refill. Slightly less than the full second is
    // accepted, to allow for the frame steps.
    EXPECT_GT(clock._timeCook, 0.9f) << "filling";
}

TEST_F(PlayerControllerServingTest, ACookieServedToTheSmallOrderPaysAtOnceAndTheStandIsRefilled) {
    // A main order stands open as well, to show that the cookie goes to the small one and leaves
    // this one alone.
    order("burgerDish", {stageOf("burgerDish", 1)});
    orderCookie(5);
    TappableDish& cookie = cookieStand();
    run.frames(1);
    // Totals carry over from earlier play, so the checks below look at the differences: 5 coins, 1
    // dish and 2 experience points.
    const int coins = GameSetting::Current_Coins;
    const int served = GameSetting::dishesServed;
    const int xp = GameSetting::Current_XP;
    pickUp(cookie);
    serve();
    EXPECT_TRUE(onCounter(cookie));
    // The stand shows a cookie again at once, where a served burger plate would be hidden.
    EXPECT_TRUE(cookie.gameObject().activeSelf());
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_FALSE(customer->smallOrderBanner->activeSelf());
    EXPECT_TRUE(customer->hideSmallOrderBanner);
    // Dish and stage are cleared together, so that a second cookie finds no small order to fill.
    EXPECT_FALSE(customer->smallDish.has_value());
    EXPECT_FALSE(customer->smallFoodStage.has_value());
    EXPECT_EQ(GameSetting::Current_Coins, coins + 5);
    EXPECT_EQ(GameSetting::dishesServed, served + 1);
    EXPECT_EQ(GameSetting::Current_XP, xp + 2);
    EXPECT_NE(object("Canvas").find("CoinEffect"), nullptr);
    EXPECT_NE(object("Canvas").find("XpEffect"), nullptr);
    EXPECT_TRUE(object("Canvas/GameTopBar/CoinsContainer/coinTopEffect").activeSelf());
    EXPECT_EQ(customer->completedDishesNbr, 0) << "the main order waits";
    EXPECT_EQ(customer->randomDish.size(), 1u);
}

TEST_F(PlayerControllerServingTest, ACookieIsNotTakenWithoutASmallOrder) {
    // Only a burger is wanted. The cookie is still picked up and carried over, but it fits nothing
    // and stays in the first hand without paying.
    order("burgerDish", {stageOf("burgerDish", 1)});
    TappableDish& cookie = cookieStand();
    run.frames(1);
    const int coins = GameSetting::Current_Coins;
    pickUp(cookie);
    serve();
    EXPECT_TRUE(cookie.DishBeneath.refersTo(&hand(0)));
    EXPECT_EQ(GameSetting::Current_Coins, coins);
    EXPECT_EQ(customer->completedDishesNbr, 0);
}

}  // namespace
