/*
 * Checks the bot that plays levels by naming one object at a time to tap. The splitting of dish
 * names is tested alone, then the places where a kitchen's items come from, and then the bot plays
 * real level scenes. nextTap() only names a target or gives null; the test does the tapping, or
 * runs a frame when there is nothing to tap, and that is what moves the game on. To make the
 * outcome predictable, most play tests overwrite the customer's order after it arrives and read
 * the hands back as item chains to compare with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "game/bot/LevelBot.h"
#include "game/core/GameSetting.h"
#include "game/customers/PlayerController.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/DishItemStage.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/ui/PopupPresenter.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using game::itemChain;
using game::ItemSource;
using game::PlayerController;
using testing_support::mustFind;
using testing_support::mustGet;
using Chain = std::vector<std::string>;

// The base stands last in the name and first in the chain: "SaladTomatoMeat" is Meat, then Tomato,
// then Salad. Items may be several words long, as "WhippedCream" and "TubeCream" show. A name that
// cannot be split completely gives an empty chain, not a partial one.
TEST(ItemChain, SplitsAComboNameIntoItsItemsInTheOrderTheyGoOn) {
    const struct {
        const char* combo;
        int restaurant;
        Chain chain;
    } cases[] = {
        {"Meat", 1, {"Meat"}},
        {"SaladTomatoMeat", 1, {"Meat", "Tomato", "Salad"}},
        {"TomatoSaladMeat", 1, {"Meat", "Salad", "Tomato"}},
        {"ColaDish", 1, {"ColaDish"}},
        {"ChilliCheesePasta", 2, {"Pasta", "Cheese", "Chilli"}},
        {"ChineseMayoTomatoSauceSpringRolls", 3, {"SpringRolls", "TomatoSauce", "ChineseMayo"}},
        {"BroccoliChineseSoup", 3, {"ChineseSoup", "Broccoli"}},
        {"TubeCreamWhippedCreamHoneyStrawberrySquareWaffle",
         4,
         {"SquareWaffle", "Strawberry", "Honey", "WhippedCream", "TubeCream"}},
        {"WhippedCreamShake", 4, {"Shake", "WhippedCream"}},
        // Another restaurant's items, a stray letter, nothing, no such restaurant.
        {"TomatoMeat", 2, {}},
        {"MeatX", 1, {}},
        {"", 1, {}},
        {"Meat", 5, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(itemChain(c.combo, c.restaurant), c.chain)
            << c.combo << " in restaurant " << c.restaurant;
    }
}

// The real level scenes, with the bot reading them.
class LevelBotTest : public testing_support::LevelSceneTest {
protected:
    engine::GameObject& kitchen() { return object("Canvas/Kitchen"); }

    game::PlayerController* firstCustomer() {
        engine::GameObject& customers = object("Canvas/Customers");
        for (std::size_t i = 0; i < customers.childCount(); ++i) {
            // Children without a controller are passed over, so "first" means first in child
            // order, not first to arrive.
            if (auto* customer = customers.child(i).getComponent<game::PlayerController>())
                return customer;
        }
        return nullptr;
    }

    // The first customer, once it stands at its place with its order.
    game::PlayerController& waitForCustomer() {
        secondsUntil([this] { return firstCustomer() && firstCustomer()->isOrder; }, 30);
        game::PlayerController* customer = firstCustomer();
        // The wait may have ended by running out of time, so the result is checked again. It
        // throws because a gtest ASSERT cannot be used in a function that returns a value; gtest
        // reports the exception as a failure of the test.
        if (!customer || !customer->isOrder) throw std::runtime_error("no customer came");
        return *customer;
    }

    // Gives `customer` an order of our own, and only that: each dish at the stage named, shown in
    // its bubble too.
    void order(game::PlayerController& customer,
               const std::vector<std::pair<std::string, std::string>>& dishes) {
        const game::Restaurant* menu = game::findRestaurant(game::FoodStages::instance->Restaurants,
                                                            GameSetting::currentRestaurant);
        ASSERT_NE(menu, nullptr);
        // The two lists run in parallel: entry i of one is the dish whose stage is entry i of the
        // other. They are therefore cleared together and filled in the same step.
        customer.randomDish.clear();
        customer.randomFoodStage.clear();
        for (const auto& [name, combo] : dishes) {
            for (const game::Dish& dish : menu->dish) {
                for (const game::Levels& step : dish.LevelsNumber) {
                    for (const game::ItemStage& stage : step.FoodStages) {
                        if (dish.DishName != name || stage.comboName != combo) continue;
                        customer.randomDish.push_back(dish);
                        customer.randomFoodStage.push_back(stage);
                    }
                }
            }
        }
        // A pair that matches no stage of the menu, or more than one, makes the count differ and
        // stops here, before the bubble is filled from lists of the wrong length.
        ASSERT_EQ(customer.randomDish.size(), dishes.size());
        customer.smallOrderBanner->setActive(false);
        customer.hideSmallOrderBanner = true;
        customer.dishesNbr = static_cast<int>(dishes.size());
        engine::GameObject& bubble = *customer._OrderBanner.get();
        // Just the group whose size equals the number of dishes is switched on and filled. For two
        // dishes, group 2 gets slots 1 and 2 while groups 1 and 3 go dark. An order of more than
        // three dishes would leave the bubble without any group.
        for (int size = 1; size <= 3; ++size) {
            engine::GameObject& group = mustFind(bubble, PlayerController::orderGroupName(size));
            group.setActive(size == customer.dishesNbr);
            for (int slot = 1; slot <= size && size == customer.dishesNbr; ++slot) {
                engine::GameObject& place = mustFind(group, PlayerController::orderSlotName(slot));
                const game::ItemStage& stage =
                    customer.randomFoodStage[static_cast<std::size_t>(slot - 1)];
                // Slots count from 1 and stages from 0, hence the - 1 above. Picture and stage
                // data are set together, so what is shown and what the slot carries stay the same
                // dish.
                mustGet<engine::Image>(place).setSprite(stage.stageImage);
                mustGet<game::DishItemStage>(place).itemStage = stage;
                place.setActive(true);
            }
        }
    }

    // Taps what the bot names until `done` holds, at most `limit` seconds; `afterTap` looks on.
    void play(game::LevelBot& bot, const std::function<bool()>& done, double limit,
              const std::function<void()>& afterTap = {}) {
        // Game seconds, not real ones: a tap is charged two frames and an idle turn one. Running
        // out of time is not reported, so callers must check afterwards that what they waited for
        // has happened.
        double spent = 0;
        while (!done() && spent < limit) {
            if (engine::GameObject* target = bot.nextTap()) {
                run.tap(*target);
                spent += 2 * run.frameSeconds();
                // Called after taps only, not after idle frames. The default is an empty function,
                // which would throw if called, hence the test.
                if (afterTap) afterTap();
            } else {
                run.frames(1);
                spent += run.frameSeconds();
            }
        }
    }

    // The next tap the bot names within `limit` seconds, tapped.
    engine::GameObject* tapNext(game::LevelBot& bot, double limit) {
        // Returns at the first tap, or null when the limit passes without one. The object returned
        // has already been tapped, so it may be inactive by now.
        for (double spent = 0; spent < limit; spent += run.frameSeconds()) {
            if (engine::GameObject* target = bot.nextTap()) {
                run.tap(*target);
                return target;
            }
            run.frames(1);
        }
        return nullptr;
    }

    // What each hand holds, as the chain of its items.
    std::vector<Chain> carried() {
        std::vector<Chain> chains;
        for (const auto& hand : game::mainCharacter::instance->Hands) {
            // An empty hand is inactive and adds nothing, so the size of the result is the number
            // of hands in use. The order follows Hands, which the comparisons below depend on.
            if (!hand->activeSelf()) continue;
            const auto& dish = mustGet<game::TappableDish>(*hand.get());
            // When the hand's dish points to another through DishOver, the food stage is read from
            // that one; otherwise from the hand's own dish.
            const engine::GameObject* over = dish.DishOver.get();
            const auto& held = over ? mustGet<game::TappableDish>(*over) : dish;
            chains.push_back(itemChain(held.foodStage.comboName, GameSetting::currentRestaurant));
        }
        return chains;
    }
};

TEST_F(LevelBotTest, EveryStageOfTheMenuIsMadeOfItemsItsKitchenHas) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        openLevel(restaurant, 1);
        const game::Restaurant* menu =
            game::findRestaurant(game::FoodStages::instance->Restaurants, restaurant);
        ASSERT_NE(menu, nullptr);
        for (const game::Dish& dish : menu->dish) {
            for (const game::Levels& step : dish.LevelsNumber) {
                for (const game::ItemStage& stage : step.FoodStages) {
                    const Chain chain = itemChain(stage.comboName, restaurant);
                    // Ties the name to the menu: a stage at level 3 must split into three items.
                    // It also catches a name that does not split, whose empty chain would
                    // otherwise slip through the loop below unchecked.
                    ASSERT_EQ(chain.size(), static_cast<std::size_t>(step.levelNumber))
                        << stage.comboName;
                    // The first item is cooked or stands ready; every later one is added at a
                    // station.
                    for (std::size_t i = 0; i < chain.size(); ++i) {
                        const auto source = game::findItemSource(kitchen(), chain[i]);
                        ASSERT_TRUE(source) << chain[i] << " of " << stage.comboName;
                        if (i == 0) {
                            EXPECT_NE(source->kind, ItemSource::Kind::Ingredient)
                                << stage.comboName;
                        } else {
                            EXPECT_EQ(source->kind, ItemSource::Kind::Ingredient)
                                << stage.comboName;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(LevelBotTest, FindsWhereEachItemComesFrom) {
    const struct {
        int restaurant;
        const char* item;
        ItemSource::Kind kind;
        const char* station;  // "" for none
        std::size_t pieces;
    } cases[] = {
        {1, "Meat", ItemSource::Kind::Cooked, "Canvas/Kitchen/Back/BurgerStation", 3},
        {1, "Fries", ItemSource::Kind::Cooked, "Canvas/Kitchen/Back/FriedTap", 3},
        {1, "Tomato", ItemSource::Kind::Ingredient, "Canvas/Kitchen/Front/Tomato", 0},
        {1, "ColaDish", ItemSource::Kind::Ready, "", 3},
        {1, "CookieDish", ItemSource::Kind::Ready, "", 1},
        {3, "ChineseSoup", ItemSource::Kind::Cooked, "Canvas/Kitchen/Front/ChineseSoupTap", 3},
        {4, "Shake", ItemSource::Kind::Cooked, "Canvas/Kitchen/Back/ShakeBlender", 3},
        {4, "WhippedCream", ItemSource::Kind::Ingredient, "Canvas/Kitchen/Back/WhippedCream", 0},
    };
    for (const auto& c : cases) {
        openLevel(c.restaurant, 1);
        const auto source = game::findItemSource(kitchen(), c.item);
        ASSERT_TRUE(source) << c.item;
        EXPECT_EQ(source->kind, c.kind) << c.item;
        // Cooked items and ingredients name a station; ready ones name none and must come back
        // with a null station.
        EXPECT_EQ(source->station.get(), *c.station ? &object(c.station) : nullptr) << c.item;
        EXPECT_EQ(source->pieces.size(), c.pieces) << c.item;
    }
    // Asked in the kitchen opened last, that of restaurant 4. An unknown item gives an empty
    // result.
    EXPECT_FALSE(game::findItemSource(kitchen(), "Pizza"));
}

TEST_F(LevelBotTest, PressesPlayFirstAndLeavesItsReactionTimeBetweenTaps) {
    openLevel(1, 1);
    game::LevelBot bot(world, {});
    EXPECT_EQ(bot.nextTap(), nullptr) << "the mission popup is still coming in";
    run.seconds(game::PopupPresenter::kOpenSeconds);
    EXPECT_EQ(bot.nextTap(), &object("Canvas/MissionPopup/btn-play"));
    // The popup's play button was the bot's first answer, so its time opens the list and the gap
    // to the second tap is checked too. Unscaled time is used, so slowing or pausing the game
    // cannot distort the gaps.
    std::vector<double> tapTimes{world.time().unscaledTime()};
    run.tap("Canvas/MissionPopup/btn-play");
    const auto decided = [] {
        return GameSetting::_gameState == GameSetting::GameState::isGameWin ||
               GameSetting::_gameState == GameSetting::GameState::isGameover;
    };
    // Ask every frame; note when it answers.
    for (double spent = 0; !decided() && spent < 120; spent += run.frameSeconds()) {
        // The loop charges one frame a turn whether or not it taps, so the 120 seconds are a bound
        // on turns and not an exact duration.
        if (engine::GameObject* target = bot.nextTap()) {
            tapTimes.push_back(world.time().unscaledTime());
            run.tap(*target);
        } else {
            run.frames(1);
        }
    }
    EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isGameWin);
    // Makes sure there are gaps to measure; with a single tap the loop below would check nothing.
    ASSERT_GT(tapTimes.size(), 5u);
    // The tiny allowance absorbs rounding in the summed frame times: a gap of 0.2999999 passes,
    // one of 0.28 does not.
    for (std::size_t i = 1; i < tapTimes.size(); ++i)
        EXPECT_GE(tapTimes[i] - tapTimes[i - 1], 0.3 - 1e-6);
    // The bot counts its answers as taps, the very first included, so a caller should tap whatever
    // it is given.
    EXPECT_EQ(bot.taps(), static_cast<int>(tapTimes.size()));
}

TEST_F(LevelBotTest, MakesATwoDishOrderInBothHandsWithEachToppingOnItsOwnDish) {
    // The pan upgrade and the customer count are written before the level is opened. With one
    // customer, the two dishes ordered below are all that has to be made.
    world.preferences()->setInt("PastaPanUpgrade", 2);
    levelRecord(2, 3).customerNbr = 1;
    openLevel(2, 3);
    game::LevelBot bot(world, {});
    play(
        bot, [this] { return !world.find("Canvas/MissionPopup"); }, 2);
    game::PlayerController& customer = waitForCustomer();
    order(customer, {{"pastaDish", "HerbsCheesePasta"}, {"pastaDish", "MayoPasta"}});

    const Chain cheeseAndHerbs{"Pasta", "Cheese", "Herbs"};
    const Chain mayo{"Pasta", "Mayo"};
    bool bothHandsFull = false;
    play(
        bot, [] { return GameSetting::customersServed == 1; }, 60,
        [&] {
            const std::vector<Chain> hands = carried();
            // Remembered once seen, because the hands are empty again when the order has been
            // served.
            bothHandsFull = bothHandsFull || hands.size() == 2;
            for (const Chain& held : hands) {
                const auto onTheWay = [&](const Chain& wanted) {
                    // The length is compared first because std::equal with three iterators would
                    // read past the end of a shorter wanted chain. {"Pasta", "Cheese"} is on the
                    // way to cheese and herbs; {"Pasta", "Herbs"} is on the way to neither and
                    // fails, since herbs go on last.
                    return held.size() <= wanted.size() &&
                           std::equal(held.begin(), held.end(), wanted.begin());
                };
                EXPECT_TRUE(onTheWay(cheeseAndHerbs) || onTheWay(mayo)) << held.back();
            }
        });
    EXPECT_EQ(GameSetting::dishesServed, 2);
    EXPECT_EQ(GameSetting::customersServed, 1);
    EXPECT_TRUE(bothHandsFull);
    EXPECT_EQ(GameSetting::foodBurned, 0);
}

TEST_F(LevelBotTest, TapsAToppingOnlyWhenTheDishThatTakesItIsPlannedForIt) {
    world.preferences()->setInt("PastaPanUpgrade", 2);
    levelRecord(2, 3).customerNbr = 1;
    openLevel(2, 3);
    closeMission();
    game::mainCharacter& chef = *game::mainCharacter::instance.get();
    const auto tapAndWait = [&](const char* path) {
        ASSERT_TRUE(run.tap(path)) << path;
        // Each tap waits for the chef to arrive, so the next one meets a settled kitchen and the
        // hands fill in the order of the taps.
        secondsUntil([&] { return !chef.isWalking(); }, 5);
    };
    // As a player: two pastas, one in each hand, cheese on the right hand's (a topping goes on
    // the last hand that takes it).
    tapAndWait("Canvas/Kitchen/Back/PastaStation");
    tapAndWait("Canvas/Kitchen/Back/PastaStation");
    // The pasta in the second pan was started last, so once it is done the first can be taken as
    // well.
    const game::CookingTimer& second =
        *game::CookingTimer::of(object("Canvas/Kitchen/Back/PastaPan2/Pasta"));
    secondsUntil([&] { return second.isDone; }, 15);
    tapAndWait("Canvas/Kitchen/Back/PastaPan2/Pasta");
    tapAndWait("Canvas/Kitchen/Back/PastaPan1/Pasta");
    tapAndWait("Canvas/Kitchen/Front/Cheese");
    // Pins down the starting point: if the cheese had landed on the other pasta, the choice tested
    // below would not arise.
    ASSERT_EQ(carried(), (std::vector<Chain>{{"Pasta"}, {"Pasta", "Cheese"}}));

    // Herbs for the plain pasta is nearer, but it would land on the cheese pasta, which waits
    // for mayonnaise: mayonnaise first.
    order(waitForCustomer(), {{"pastaDish", "HerbsPasta"}, {"pastaDish", "MayoCheesePasta"}});
    // Herbs now would make Pasta, Cheese, Herbs, which fits neither order. Mayonnaise completes
    // the second dish, and the plain pasta is left alone until then.
    game::LevelBot bot(world, {});
    EXPECT_EQ(tapNext(bot, 1), &object("Canvas/Kitchen/Front/Mayo"));
    secondsUntil([&] { return !chef.isWalking(); }, 5);
    EXPECT_EQ(carried(), (std::vector<Chain>{{"Pasta"}, {"Pasta", "Cheese", "Mayo"}}));
}

TEST_F(LevelBotTest, ThrowsAwayADishNobodyWantsAnyMore) {
    game::LevelDB& record = levelRecord(2, 3);
    record.customerNbr = 1;
    record.star1 = 1;
    openLevel(2, 3);
    game::LevelBot bot(world, {});
    play(
        bot, [this] { return !world.find("Canvas/MissionPopup"); }, 2);
    game::PlayerController& customer = waitForCustomer();
    order(customer, {{"pastaDish", "Pasta"}});
    play(
        bot, [this] { return carried() == std::vector<Chain>{{"Pasta"}}; }, 30);
    // Asserted again because play() also ends when its time is up. The comparison covers all
    // hands: exactly one is in use, and it holds plain pasta.
    ASSERT_EQ(carried(), std::vector<Chain>{{"Pasta"}});

    // The customer changes its mind: the pasta goes in the bin (two quick taps on the hand)
    // and the salmon is made instead.
    order(customer, {{"fishDish", "Salmon"}});
    // Looks for the pasta in either hand instead of waiting for empty hands, since the bot may
    // already be carrying salmon in the other.
    const auto holdsPasta = [this] {
        const std::vector<Chain> hands = carried();
        return std::find(hands.begin(), hands.end(), Chain{"Pasta"}) != hands.end();
    };
    play(
        bot, [&] { return !holdsPasta(); }, 8);
    EXPECT_FALSE(holdsPasta());
    play(
        bot, [] { return GameSetting::_gameState == GameSetting::GameState::isGameWin; }, 30);
    EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isGameWin);
    // The salmon alone is counted; the pasta thrown away was not served.
    EXPECT_EQ(GameSetting::dishesServed, 1);
}

TEST_F(LevelBotTest, TapsBurntFoodCoinsAndTheDeclineOfExtraTimeWithoutWaitingForTheChef) {
    openLevel(1, 1);
    closeMission();
    game::LevelBot bot(world, {});
    // Meat left on the grill until it burns.
    ASSERT_TRUE(run.tap("Canvas/Kitchen/Back/BurgerStation"));
    // The reference stays usable after the tap below, which switches the object off; that is why
    // activeSelf() can still be asked of it.
    auto& meat = component<game::TappableCookedItem>("Canvas/Kitchen/Back/BurgerPan1/Meat");
    secondsUntil([&] { return meat.isBurned; }, 30);
    ASSERT_TRUE(meat.isBurned);
    EXPECT_EQ(tapNext(bot, 1), &meat.gameObject());
    EXPECT_FALSE(meat.gameObject().activeSelf());

    // The coins, like the offer after them, are switched on by hand, so neither a served customer
    // nor a lost one is needed to bring them up.
    engine::GameObject& coins = object("Canvas/OrderPlaces/OrderPlace3/Coins");
    coins.setActive(true);
    EXPECT_EQ(tapNext(bot, 1), &coins);
    EXPECT_FALSE(coins.activeSelf());

    engine::GameObject& offer = object("Canvas/CustomerBuyTime");
    offer.setActive(true);
    // The target must be the declining button inside the offer, not the offer itself. Tapping it
    // closes the window and leaves the flag checked below set.
    EXPECT_EQ(tapNext(bot, 1), &object("Canvas/CustomerBuyTime/Window/LoseAndHide"));
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_TRUE(GameSetting::customerBuyTimeActivated);
}

}  // namespace
