/*
 * Tests customers inside an opened level scene: how orders are drawn, how patience runs out and
 * what a served order pays. A test either takes an unplaced customer and calls its drawing methods
 * directly, or stands one at an order place and lets frames run so that it orders, waits, is
 * served or leaves. The rules under test go in through static GameSetting fields, set once the
 * level is open and before the customer is made. Results are read from the customer, its order
 * place, the coin pile there and the shared counters.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/Space.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/customers/CoinsEffect.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "game/customers/TutorialOrders.h"
#include "game/kitchen/TappableDish.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using game::PlayerController;
using testing_support::mustFind;
using testing_support::mustGet;

// A level with its own release chain held, so each test sends the customers it needs.
class PlayerControllerTest : public testing_support::LevelSceneTest {
protected:
    // Dismisses the level's mission panel first, then puts a plain object in the manager's mission
    // slot. Nothing in these tests closes that object, so the hold lasts until another level is
    // opened or the test ends.
    void open(int restaurant, int level) {
        openLevel(restaurant, level);
        closeMission();
        // A mission panel shown holds the controller's releases for good.
        engine::GameObject& hold = world.createObject("HoldReleases");
        manager()->_gameMission = hold.handle();
    }

    engine::GameObject& place(int index) {
        return object("Canvas/OrderPlaces/OrderPlace" + std::to_string(index));
    }

    // A customer standing at place `index`: it orders at its next frame.
    PlayerController& customerAt(int index) {
        engine::GameObject& p = place(index);
        engine::GameObject& customer =
            world.instantiate("Game/Customers/Customer1", &object("Canvas/Customers"));
        // Put straight onto its target, so there is no walk to wait for before it orders.
        customer.transform().setPosition(p.transform().position());
        auto& controller = mustGet<PlayerController>(customer);
        auto& orderPlace = mustGet<game::OrderPlace>(p);
        controller._target = p.handle();
        controller.invisiblePosition = orderPlace.invisiblePosition;
        // Marks the place as taken by hand, since this customer did not come through a release.
        // The patience test reads the same flag to see whether the place was given up.
        orderPlace.customerInPlace = true;
        // The order exists by the time the caller gets the customer; the tests read isOrder or
        // dishesTotalCoins right after this returns.
        run.frames(2);
        return controller;
    }

    // A fresh customer's draw, not shown anywhere.
    PlayerController& drawer() {
        // No target is set and no frame is run here, so the caller asks for dishes itself, through
        // methods such as calculateDishes or getSingleDish.
        engine::GameObject& customer =
            world.instantiate("Game/Customers/Customer2", &object("Canvas/Customers"));
        return mustGet<PlayerController>(customer);
    }

    // The order bubble shows its group for an order of `dishes` dishes.
    static bool showsGroup(const PlayerController& customer, int dishes) {
        return mustFind(*customer._OrderBanner.get(), PlayerController::orderGroupName(dishes))
            .activeSelf();
    }

    // A plate showing exactly what `customer` wants first.
    engine::GameObject& plateFor(const PlayerController& customer) {
        // The picture, dish and stage come from the front of the customer's two matching lists. At
        // least one dish must still be waiting, because front() on an empty list is undefined.
        engine::GameObject& plate = world.createObject("TestPlate", &object("Canvas"));
        plate.addComponent<engine::Image>().setSprite(customer.randomFoodStage.front().stageImage);
        auto& dish = plate.addComponent<game::TappableDish>();
        dish.dish = customer.randomDish.front();
        dish.foodStage = customer.randomFoodStage.front();
        return plate;
    }
    // Ends because getDishPoints takes the served dish off the lists. Stage and dish are copied
    // before the call, as references to the front entries would not survive their removal.
    void serveAll(PlayerController& customer) {
        while (!customer.randomDish.empty()) {
            const game::ItemStage stage = customer.randomFoodStage.front();
            const game::Dish dish = customer.randomDish.front();
            customer.getDishPoints(stage, dish, plateFor(customer));
        }
    }
    game::CoinsEffect& pileOf(int index) {
        return component<game::CoinsEffect>("Canvas/OrderPlaces/OrderPlace" +
                                            std::to_string(index) + "/Coins");
    }
};

TEST_F(PlayerControllerTest, OrderSizesFollowTheLevel) {
    open(1, 1);
    GameSetting::maxFoodId = 1;
    GameSetting::maxDishesPerCustomer = 1;
    // With a cap of one, the size has a single possible value, so a few draws are enough.
    for (int i = 0; i < 20; ++i) {
        PlayerController& c = drawer();
        c.calculateDishes();
        EXPECT_EQ(c.dishesNbr, 1);
        EXPECT_TRUE(showsGroup(c, 1));
        EXPECT_FALSE(showsGroup(c, 2));
    }
    GameSetting::maxDishesPerCustomer = 3;
    std::map<int, int> sizes;
    // An even draw puts about 200 of 600 orders on each size, with a standard deviation near 11.5.
    // The bounds of 150 and 250 lie more than four deviations out, so chance alone very rarely
    // fails this.
    for (int i = 0; i < 600; ++i) {
        PlayerController& c = drawer();
        c.calculateDishes();
        ++sizes[c.dishesNbr];
        EXPECT_TRUE(showsGroup(c, c.dishesNbr));
        // Removed in each round so that 600 customers do not pile up in the scene.
        world.destroy(c.gameObject());
    }
    for (int size = 1; size <= 3; ++size) {
        EXPECT_GT(sizes[size], 150) << size << " dishes";
        EXPECT_LT(sizes[size], 250) << size << " dishes";
    }
}

struct CapCase {
    // Also becomes the test's name suffix, which GoogleTest requires to be unique and free of
    // spaces and punctuation.
    const char* name;
    game::ExcludedFood rule;
};

// GoogleTest finds this overload through the argument's namespace and prints the case in failure
// messages with it, instead of dumping the struct's bytes.
void PrintTo(const CapCase& c, std::ostream* out) {
    *out << c.name << " (" << c.rule.DishName << ")";
}

class OrderCaps : public PlayerControllerTest, public testing::WithParamInterface<CapCase> {};

TEST_P(OrderCaps, TheLevelsRulesShapeEveryDraw) {
    open(1, 30);
    const game::ExcludedFood& rule = GetParam().rule;
    // Replaces the whole rule list, so the one rule under test acts alone.
    GameSetting::excludedFood = {rule};
    GameSetting::maxDishesPerCustomer = 1;
    // Draws are random and other dishes are not checked against the rule, so many rounds are run
    // to let the named dish come up.
    for (int i = 0; i < 200; ++i) {
        PlayerController& c = drawer();
        ASSERT_TRUE(c.getRandomDish(3));
        const game::Dish& dish = c.randomDish.front();
        if (rule.removeAllLevels) {
            EXPECT_NE(dish.DishName, rule.DishName);
        } else if (dish.DishName == rule.DishName) {
            // A cap of 0 means no cap, which leaves the step 3 asked of getRandomDish. With a cap
            // of 2 the step is 2, found at index 1 because steps count from one and the list from
            // zero.
            const int step = rule.maxLevelNumber > 0 ? rule.maxLevelNumber : 3;
            const game::Levels& level = dish.LevelsNumber[static_cast<std::size_t>(step - 1)];
            // The customer is fresh and has drawn one dish, so its total is that dish's price
            // alone.
            EXPECT_EQ(c.dishesTotalCoins, level.levelCoins);
            // With a stage cap of 1 just the first stage may come up; with no cap, any stage of
            // the expected step will do.
            if (rule.maxFoodStageNumber == 1) {
                EXPECT_EQ(c.randomFoodStage.front(), level.FoodStages.front());
            } else {
                EXPECT_NE(std::find(level.FoodStages.begin(), level.FoodStages.end(),
                                    c.randomFoodStage.front()),
                          level.FoodStages.end());
            }
        }
        world.destroy(c.gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(ExcludedFood, OrderCaps,
                         testing::Values(CapCase{"RemovedFromTheLevel", {"burgerDish", 0, 0, true}},
                                         CapCase{"CappedAtStepTwo", {"burgerDish", 2, 0, false}},
                                         CapCase{"FirstStageOnly", {"burgerDish", 0, 1, false}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Each level above 1 of a dish upgrade adds its coins to every such dish; other dishes keep
// the menu price.
TEST_F(PlayerControllerTest, ADishUpgradeAddsItsCoinsToThatDishOnly) {
    const int burger = 10;  // burgerDish step 1 in data/recipes.json
    const int hotdog = 10;  // hotdogDish step 1
    // Two coins for each level above the first: level 3 gives (3 - 1) * 2 = 4.
    for (const auto& [level, extra] : {std::pair{1, 0}, {2, 2}, {3, 4}}) {
        SCOPED_TRACE("BurgerDishUpgrade " + std::to_string(level));
        // Stored before the level opens, so anything that reads upgrades while the scene starts
        // sees this value.
        world.preferences()->setInt(game::keys::burgerDishUpgrade, level);
        open(1, 5);
        PlayerController& c = drawer();
        ASSERT_TRUE(c.getSingleDish(1, "burgerDish", 0));
        EXPECT_EQ(c.dishesTotalCoins, burger + extra);
        // getSingleDish adds to the running total, so both prices are expected here: at level 3,
        // 10 + 4 + 10 = 24.
        ASSERT_TRUE(c.getSingleDish(1, "hotdogDish", 0));
        EXPECT_EQ(c.dishesTotalCoins, burger + extra + hotdog);
    }
}

struct PatienceCase {
    int restaurant;
    int level;
    bool leaves;
};

void PrintTo(const PatienceCase& c, std::ostream* out) {
    *out << "restaurant " << c.restaurant << " level " << c.level << ": the customer "
         << (c.leaves ? "leaves" : "stays");
}

class Patience : public PlayerControllerTest, public testing::WithParamInterface<PatienceCase> {};

TEST_P(Patience, OnlyTheFirstDinerLevelsKeepEveryCustomer) {
    const PatienceCase& c = GetParam();
    open(c.restaurant, c.level);
    GameSetting::TIME_CUS = 4;
    PlayerController& customer = customerAt(2);
    ASSERT_TRUE(customer.isOrder);
    run.seconds(8);  // patience, or a small order's 7 s, whichever is longer
    EXPECT_EQ(customer.hideOrderBanner, c.leaves);
    EXPECT_EQ(GameSetting::customersLeftUnserved, c.leaves ? 1 : 0);
    EXPECT_EQ(manager()->CustomersLeftTableNbr, c.leaves ? 1 : 0);
    // The place is free again as soon as the customer gives up, while its object still exists.
    EXPECT_EQ(mustGet<game::OrderPlace>(place(2)).customerInPlace, !c.leaves);
    // Enough time for a leaving customer to be removed as well. With releases held there is no
    // other customer, so the tag lookup speaks for this one.
    run.seconds(7);
    EXPECT_EQ(world.findWithTag(PlayerController::kTag) == nullptr, c.leaves);
}

// Levels 14 and 15 of restaurant 1 sit on either side of the change; the other restaurants lose
// customers even at level 1.
INSTANTIATE_TEST_SUITE_P(ByRestaurantAndLevel, Patience,
                         testing::Values(PatienceCase{1, 1, false}, PatienceCase{1, 14, false},
                                         PatienceCase{1, 15, true}, PatienceCase{2, 1, true},
                                         PatienceCase{4, 3, true}),
                         [](const auto& param) {
                             return "Restaurant" + std::to_string(param.param.restaurant) +
                                    "Level" + std::to_string(param.param.level);
                         });

TEST_F(PlayerControllerTest, ACustomerWhoLeavesIsOutOfTheRoomWhenRemovedSixSecondsLater) {
    open(2, 1);
    GameSetting::TIME_CUS = 2;
    PlayerController& customer = customerAt(1);  // the place furthest from the door
    // A handle instead of a reference, because the object is destroyed during the test and get()
    // then gives null.
    const engine::Handle<engine::GameObject> body = customer.gameObject().handle();
    // Stops at the moment of giving up, so the six seconds are counted from there and not from the
    // order.
    secondsUntil([&] { return customer.hideOrderBanner; }, 5.0);
    ASSERT_TRUE(customer.hideOrderBanner);
    // 5.8 s is just inside the six seconds, and the 0.4 s further down ends at 6.2 s, so the
    // removal has to fall between the two checks.
    run.seconds(5.8);
    ASSERT_NE(body.get(), nullptr) << "removed before its leaving time";
    const float rightEdge = engine::space::canvasToWorld({engine::space::kCanvasWidth, 0}).x;
    EXPECT_GT(body->transform().position().x, rightEdge + engine::space::pixels(100))
        << "still in the room just before it is removed";
    run.seconds(0.4);
    EXPECT_EQ(body.get(), nullptr);
}

TEST_F(PlayerControllerTest, PatienceStartsOverWithEveryServedDish) {
    open(2, 1);
    GameSetting::TIME_CUS = 10;
    GameSetting::maxDishesPerCustomer = 1;
    PlayerController& customer = customerAt(1);
    customer.getRandomDish(1);  // a second dish on the same order
    // Kept equal to the two dishes now waiting, so that serving one does not complete the order.
    customer.dishesNbr += 1;
    run.seconds(8);
    const game::ItemStage stage = customer.randomFoodStage.front();
    const game::Dish dish = customer.randomDish.front();
    customer.getDishPoints(stage, dish, plateFor(customer));
    // Serving puts the clock back to zero at once, before another frame runs.
    EXPECT_EQ(customer._timeLeft, 0.0f);
    run.seconds(8);  // 16 s in all: more than its patience, but not since the last dish
    EXPECT_FALSE(customer.hideOrderBanner);
    // 8 + 3 = 11 s since the last dish, now past the patience of 10.
    run.seconds(3);
    EXPECT_TRUE(customer.hideOrderBanner);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 1);
}

TEST_F(PlayerControllerTest, ATipOnlyForACustomerServedBeforeHalfItsPatience) {
    open(2, 1);
    GameSetting::TIME_CUS = 10;
    GameSetting::maxDishesPerCustomer = 1;
    PlayerController& quick = customerAt(1);
    PlayerController& slow = customerAt(3);
    const int quickCoins = quick.dishesTotalCoins;
    const int slowCoins = slow.dishesTotalCoins;
    // Half of the 10 s patience is 5 s. The first customer is served after 1 s and the second
    // after 1 + 5 = 6 s, so one falls on each side.
    run.seconds(1);
    serveAll(quick);
    run.seconds(5);
    serveAll(slow);
    // Serving the last dish does not pay by itself; the pile is filled in the frames that follow.
    run.frames(2);
    EXPECT_EQ(pileOf(1).bonusValue, 1);  // no TV bought: the standard tip
    EXPECT_EQ(pileOf(1).coinValue, quickCoins + 1);
    EXPECT_TRUE(quick.Expressions->activeSelf());
    // The bubble says the word its picture is drawn for, and the tip stays below the top bar.
    const std::map<std::string, std::string> words{
        {"Graphics/CharacterExpressions/good", "Good!"},
        {"Graphics/CharacterExpressions/tasty", "Tasty!"},
        {"Graphics/CharacterExpressions/yummy", "Yummy!"}};
    const auto& face =
        mustGet<engine::Image>(*quick.Expressions.get(), PlayerController::kReaction);
    // Must hold before words.at() below, which throws for a picture missing from the map.
    ASSERT_TRUE(words.contains(face.spritePath())) << face.spritePath();
    EXPECT_EQ(
        mustGet<engine::Label>(*quick.Expressions.get(), PlayerController::kReactionWord).text,
        words.at(face.spritePath()));
    const engine::Transform& tip =
        mustFind(*quick.Expressions.get(),
                 std::string(PlayerController::kTip) + "/" + PlayerController::kTipCoins)
            .transform();
    const engine::Transform& bar = object("Canvas/GameTopBar").transform();
    // Compares the tip's top edge with the bar's bottom edge: centre plus or minus half the
    // height, with lossyScale bringing both heights to world units.
    EXPECT_LT(tip.position().y + tip.size().y * tip.lossyScale().y * 0.5f,
              bar.position().y - bar.size().y * bar.lossyScale().y * 0.5f);
    EXPECT_EQ(pileOf(3).bonusValue, 0);
    EXPECT_EQ(pileOf(3).coinValue, slowCoins);
    EXPECT_FALSE(slow.Expressions->activeSelf());
    EXPECT_EQ(GameSetting::customersServed, 2);
}

TEST_F(PlayerControllerTest, TheProfitBoosterTriplesTheDishCoins) {
    open(2, 1);
    GameSetting::TIME_CUS = 10;
    GameSetting::profitBoostActive = true;
    PlayerController& customer = customerAt(2);
    run.seconds(6);  // past half its patience: no tip
    serveAll(customer);
    // Set after serving but before the frames that pay, so the result does not depend on which
    // dishes were drawn: 10 * 3 = 30.
    customer.dishesTotalCoins = 10;  // the dishes' coins, as paid at the end of the order
    run.frames(2);
    EXPECT_EQ(pileOf(2).coinValue, 30);
    EXPECT_TRUE(object("Canvas/OrderPlaces/OrderPlace2/Coins").activeSelf());
}

TEST_F(PlayerControllerTest, NoSmallOrderInALevelOne) {
    std::map<int, int> smallOrders;
    for (int level : {1, 2}) {
        open(1, level);
        for (int i = 1; i <= 24; ++i) {
            // Goes round places 2, 3, 4, 1 and so on; each customer is destroyed before its place
            // comes up again.
            PlayerController& c = customerAt(1 + i % 4);
            smallOrders[level] += c.smallOrderBanner->activeSelf() ? 1 : 0;
            world.destroy(c.gameObject());
        }
    }
    EXPECT_EQ(smallOrders[1], 0);
    // One small order among 24 customers is enough here, while level 1 must show none at all.
    EXPECT_GT(smallOrders[2], 0);
}

TEST(TutorialOrders, FollowTheTutorialsSteps) {
    const struct {
        int restaurant, level, step;
        // No value means that the tutorial step has no scripted order; the remaining columns are
        // then ignored.
        std::optional<std::string_view> dish;
        // The dish step counts from one and the stage from zero, so pastaDish with 3 and 2 means
        // LevelsNumber[2].FoodStages[2].
        int dishStep, stage;
        bool small;
    } cases[] = {
        {1, 1, 2, "burgerDish", 1, 0, false},      {1, 1, 3, "ColaDish", 1, 0, false},
        {1, 1, 7, std::nullopt, 0, 0, false},      {1, 2, 10, "FryDish", 1, 0, true},
        {1, 6, 1, std::nullopt, 0, 0, false},      {1, 9, 1, "hotdogDish", 1, 0, false},
        {1, 12, 1, "burgerDish", 1, 0, false},     {2, 3, 1, "pastaDish", 3, 2, false},
        {3, 4, 1, "SpringRollsDish", 3, 3, false}, {4, 2, 9, "RoundWafflesDish", 2, 0, true},
        {4, 2, 10, std::nullopt, 0, 0, false},     {4, 5, 1, "SquaredWafflesDish", 4, 6, false},
    };
    for (const auto& c : cases) {
        const auto order = game::tutorialOrder(c.restaurant, c.level, c.step);
        SCOPED_TRACE(std::to_string(c.restaurant) + "/" + std::to_string(c.level) + " step " +
                     std::to_string(c.step));
        // Stops the test on a mismatch, since the checks below dereference both optionals.
        ASSERT_EQ(order.has_value(), c.dish.has_value());
        if (!order) continue;
        EXPECT_EQ(order->dish, *c.dish);
        EXPECT_EQ(order->step, c.dishStep);
        EXPECT_EQ(order->stage, c.stage);
        EXPECT_EQ(order->small, c.small);
    }
}

TEST_F(PlayerControllerTest, ATutorialOrderIsTheScriptedDishUntilThatTutorialIsDone) {
    world.preferences()->deleteKey("TutRes2Level3");  // the fixture finished every tutorial
    open(2, 3);
    PlayerController& c = drawer();
    ASSERT_TRUE(c.checkTutorialLevel(1));
    EXPECT_EQ(c.randomDish.front().DishName, "pastaDish");
    EXPECT_EQ(c.randomFoodStage.front(), c.randomDish.front().LevelsNumber[2].FoodStages[2]);
    world.preferences()->setInt("TutRes2Level3", 1);
    // A new customer is used, so the dish already drawn by the first one cannot affect the answer.
    EXPECT_FALSE(drawer().checkTutorialLevel(1));
}

}  // namespace
