/*
 * Follows food through the kitchen: a tap on a station puts raw food on a pan or starts a batch
 * clock, the clock marks the food done or burnt, and a tap on the food moves it to a plate or
 * throws it in the bin. Apart from the bin, these taps leave an action that runs when the chef
 * arrives, so tests look before and after arrive(). Many of them set the clock's flags by hand to
 * skip the cooking time. Coins, the no-burn booster and the game state are static members of
 * GameSetting, which the tests write directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/CoinLoss.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/kitchen/TappableItems.h"
#include "game/kitchen/UnlockItem.h"
#include "game/level/GameTopBar.h"
#include "game/ui/WidgetFactory.h"
#include "support/HandMadeKitchen.h"

namespace game {
namespace {

using engine::GameObject;
using State = GameSetting::GameState;
using testing::ElementsAre;
using testing_support::mustFind;
using testing_support::mustGet;
using testing_support::recipeStep;

constexpr const char* kTapFood = "Sound/sound_tap_food";
constexpr const char* kRecycleBin = "Sound/sound_RecycleBin";
constexpr const char* kRawMeat = "Meat/raw";
constexpr float kNeverDone = 1000.0f;  // a clock that does not finish during a test

// A burger (the patty, then its bun) and a box of fries.
Restaurant kitchenRecipes() {
    // The patty comes before the bun, so an empty burger plate takes only Meat, and Bun fits only
    // a plate that already has its patty. Fries complete their dish in a single step.
    return {"Restaurant1",
            {{"burgerDish",
              Dish::FoodType::Food,
              {recipeStep(1, {{"Meat", "Burger/Patty"}}), recipeStep(2, {{"Bun", "Burger/Bun"}})}},
             {"FriesDish", Dish::FoodType::Food, {recipeStep(1, {{"Fries", "Fries/Box"}})}}}};
}

// Stations, pans and portions each test builds a few steps away from the chef.
class TappableItemsTest : public testing_support::HandMadeKitchenTest {
protected:
    TappableItemsTest() : HandMadeKitchenTest(kitchenRecipes()) {}

    // A burger plate holding its patty.
    GameObject& burgerWithPatty() {
        GameObject& object = plate("burgerDish");
        auto& dish = mustGet<TappableDish>(object);
        // The list, the level and the stage have to agree, as they do after a real patty was
        // collected; the next item this plate takes is Bun.
        dish.lastLevelComboName = {"", "Meat"};
        dish.levelNumber = 1;
        dish.foodStage = {"Meat", "Burger/Patty"};
        return object;
    }

    // A clock on `owner`, hidden until its owner shows it, as the scene builds them.
    CookingTimer& clock(GameObject& owner, float seconds, CookingTimer::FoodOption option) {
        // The name matters, because timerOf() finds an item's clock by looking for a child called
        // kClockName.
        GameObject& node = widgets::makeNode(owner, CookingTimer::kClockName, {0, -60}, {60, 68});
        node.setActive(false);  // hidden until its owner shows it
        auto& timer = node.addComponent<CookingTimer>();
        const auto dial = [&](const char* name) {
            return widgets::makeImage(node, name, name, {0, 0}, {60, 68}).handleAs<engine::Image>();
        };
        timer.imgClock = dial("Face");
        timer.imgClockEmpty = dial("Empty");
        timer.imgClockFull = dial("Full");
        timer.audio = node.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
        if (auto* picture = owner.getComponent<engine::Image>()) {  // food has one, stations not
            timer.imgFood = picture->handleAs<engine::Image>();
        }
        timer._timeNum = seconds;
        timer._foodOption = option;
        return timer;
    }

    // A hidden piece of food named `item` under `parent`, with its clock.
    TappableCookedItem& food(GameObject& parent, const std::string& item, float seconds) {
        // The object's name doubles as the item that a recipe step asks for, which is why one test
        // can turn a patty into fries by renaming it.
        GameObject& object = widgets::makeNode(parent, item, {0, 0}, {100, 60});
        object.setActive(false);  // a station puts it on
        // The Image has to be there before clock() is called at the end, since clock() links
        // imgFood only if its owner already has one.
        object.addComponent<engine::Image>().setSprite(kRawMeat);
        auto& cooked = object.addComponent<TappableCookedItem>();
        cooked.initialImage = kRawMeat;
        cooked.DishContainer = plates->handle();
        clock(object, seconds, CookingTimer::FoodOption::CookedFood);
        return cooked;
    }

    // A slot `xPx` beside the chef: shown, unlocked, holding food and its no-burn badge.
    GameObject& pan(float xPx, float seconds = kNeverDone) {
        GameObject& slot = widgets::makeNode(*kitchen, "Pan", {xPx, -100}, {180, 120});
        auto& marker = slot.addComponent<UnlockItem>();
        marker.Unlocked = true;
        marker.WithChildrenToUnlock = true;
        // The food has to be the first child, because foodOn() takes child 0. The badge is
        // therefore added after it.
        food(slot, "Meat", seconds);
        widgets::makeNode(slot, "noBurn", {60, -40}, {44, 44}).setActive(false);
        return slot;
    }

    // Starts with nothing in ItemsToShow; the caller adds the pans or portions.
    TappableItems& station(const std::string& name, float xPx) {
        GameObject& object = widgets::makeNode(*kitchen, name, {xPx, 0}, {200, 150});
        return object.addComponent<TappableItems>();
    }
    // A station with its own clock and smoke, and `count` portions (hidden, unlocked).
    TappableItems& batchStation(float xPx, int count) {
        // The clock here belongs to the whole batch and hangs on the station, while each portion
        // still carries a clock of its own from food(). The station's clock and smoke both start
        // hidden, so a test can tell that a batch has started by seeing them shown.
        TappableItems& items = station("Fryer", xPx);
        items.Clock =
            clock(items.gameObject(), kNeverDone, CookingTimer::FoodOption::FoodWithChildren)
                .gameObject()
                .handle();
        GameObject& smoke = widgets::makeNode(items.gameObject(), "Smoke", {0, -80});
        smoke.setActive(false);
        items.smokeEffect = smoke.handle();
        for (int i = 0; i < count; ++i) {
            // Portions stand 60 apart: with xPx 324 and a count of 2 they are at 324 and 384.
            GameObject& holder = widgets::makeNode(*kitchen, "Portion", {xPx + 60.0f * i, 100});
            TappableCookedItem& portion = food(holder, "Fries", kNeverDone);
            portion.gameObject().addComponent<UnlockItem>().Unlocked = true;
            // The list holds the food itself, while the grill's list holds pans with the food as a
            // child. So slot() returns a portion for a batch station but a pan for the grill,
            // where foodOn() is needed to reach the food.
            items.ItemsToShow.push_back(portion.gameObject().handle());
        }
        return items;
    }

    static GameObject& slot(TappableItems& items, std::size_t index) {
        return *items.ItemsToShow.at(index).get();
    }
    // One entry per item in ItemsToShow, in list order. It reads the item's own flag, so a hidden
    // parent makes no difference.
    static std::vector<bool> shown(const TappableItems& items) {
        std::vector<bool> result;
        for (const auto& s : items.ItemsToShow) result.push_back(s.get()->activeSelf());
        return result;
    }
    static TappableCookedItem& foodOn(GameObject& pan) {
        return mustGet<TappableCookedItem>(pan.child(0));
    }
    static CookingTimer& timerOf(const TappableCookedItem& item) {
        return mustGet<CookingTimer>(item.gameObject(), CookingTimer::kClockName);
    }
    // Food shown on its pan with its clock running, as the grill puts it.
    void putOn(TappableCookedItem& item) {
        // Food and clock are both built hidden, so both have to be switched on before the frame
        // runs.
        item.gameObject().setActive(true);
        mustFind(item.gameObject(), CookingTimer::kClockName).setActive(true);
        run.frames(1);
    }
    void cook(TappableCookedItem& item) {
        putOn(item);
        // Sets the result directly and so works with a kNeverDone clock, which would not get there
        // by itself during a test.
        timerOf(item).isDone = true;
    }
    // Cooked, with the smoke its clock makes rising from it.
    void cookWithSmoke(TappableCookedItem& item) {
        cook(item);
        CookingTimer& timer = timerOf(item);
        // Smoke is made only when the clock has none, so cooking the same item again does not
        // leave a second cloud behind.
        if (!timer.burnSmoke) {
            timer.burnSmoke = widgets::makeNode(item.gameObject(), "Smoke", {0, -30}).handle();
        }
    }
    // Burnt, the way its clock leaves it.
    void burn(TappableCookedItem& item) {
        cookWithSmoke(item);
        // Burnt is recorded twice, on the clock and on the food. Both are set here, and the bin
        // test expects both to be cleared.
        timerOf(item).isBurned = true;
        item.isBurned = true;
    }
};

// The grill: three unlocked pans, the first already cooking.
class ItemsGrillTest : public TappableItemsTest, public testing::WithParamInterface<bool> {};

TEST_P(ItemsGrillTest, RawFoodGoesOnTheFirstFreePanWithItsBadgeUnderTheBooster) {
    const bool noBurnBooster = GetParam();
    GameSetting::burnBoostActive = noBurnBooster;
    TappableItems& grill = station("Grill", 324);
    for (float x : {200.0f, 400.0f, 600.0f}) grill.ItemsToShow.push_back(pan(x).handle());
    // The first pan is taken, which makes the second the first free one.
    putOn(foodOn(slot(grill, 0)));
    TappableCookedItem& second = foodOn(slot(grill, 1));
    // Stands for a picture left over from earlier food, so finding kRawMeat later proves that
    // placing food resets the sprite to initialImage.
    mustGet<engine::Image>(second.gameObject()).setSprite("Meat/burnt");

    grill.triggerShowItems();
    EXPECT_FALSE(second.gameObject().activeSelf()) << "placed before the chef came";
    arrive();

    EXPECT_TRUE(chefIsAt(grill.gameObject()));
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(picture(second.gameObject()), kRawMeat);
    EXPECT_TRUE(mustFind(second.gameObject(), "Clock").activeSelf()) << "not cooking";
    EXPECT_TRUE(second.gameObject().compareTag(TappableCookedItem::kTag));
    EXPECT_EQ(mustFind(slot(grill, 1), "noBurn").activeSelf(), noBurnBooster);
    // The badge belongs to the pan that was just filled. The first pan's food was put on without
    // the station, so its badge stays hidden even under the booster.
    EXPECT_FALSE(mustFind(slot(grill, 0), "noBurn").activeSelf());
    // One tap fills one pan, although the third is free as well.
    EXPECT_FALSE(foodOn(slot(grill, 2)).gameObject().activeSelf()) << "more than one placed";
}

INSTANTIATE_TEST_SUITE_P(NoBurnBooster, ItemsGrillTest, testing::Bool(), [](const auto& testCase) {
    return std::string(testCase.param ? "InForce" : "NotInForce");
});

// Bowl 1 is full, bowl 2 is free and bowl 3 is locked. The full one alone holds back the whole
// batch, unlike the fryer below, which needs just one free portion.
TEST_F(TappableItemsTest, PotStartsOnlyOnceEveryUnlockedBowlIsEmpty) {
    TappableItems& pot = batchStation(-324, 3);
    mustGet<UnlockItem>(slot(pot, 2)).Unlocked = false;  // locked: never counts
    slot(pot, 0).setActive(true);                        // still full

    pot.triggerprocessAllItems();
    arrive();
    EXPECT_FALSE(pot.Clock.get()->activeSelf());
    EXPECT_FALSE(pot.smokeEffect.get()->activeSelf());

    slot(pot, 0).setActive(false);  // collected
    pot.triggerprocessAllItems();
    arrive();
    // Bowl 3 is still locked here, so the start shows that a locked bowl does not hold the pot
    // back.
    EXPECT_TRUE(pot.Clock.get()->activeSelf());
    EXPECT_TRUE(pot.smokeEffect.get()->activeSelf());
}

TEST_F(TappableItemsTest, FryerStartsWithRoomAndRestartsItsAnimation) {
    TappableItems& fryer = batchStation(324, 2);
    fryer.StopAnimationFromBeginning = true;
    engine::AnimationClip bubbling;
    bubbling.loop = true;
    bubbling.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, 1}, {1, 1.1f}}});
    auto& animation = fryer.gameObject().addComponent<engine::Animator>();
    animation.addState("Bubbling", bubbling);
    animation.play("Bubbling");
    for (std::size_t i = 0; i < 2; ++i) slot(fryer, i).setActive(true);
    // Gives the station time to stop the animator that was just set playing;
    // StopAnimationFromBeginning asks for it to rest until a batch starts.
    run.seconds(0.5);
    ASSERT_FALSE(animation.enabled()) << "the animation runs from the start";

    fryer.triggerprocessFriedItems();
    arrive();
    EXPECT_FALSE(fryer.Clock.get()->activeSelf()) << "started with every portion out";

    // One free portion out of two is enough for the fryer.
    slot(fryer, 1).setActive(false);
    fryer.triggerprocessFriedItems();
    // There is no arrive() this time: the chef still stands at the fryer from the tap before, so
    // the action runs within the call.
    EXPECT_TRUE(fryer.Clock.get()->activeSelf());
    EXPECT_TRUE(fryer.smokeEffect.get()->activeSelf());
    EXPECT_TRUE(animation.enabled());
    EXPECT_EQ(animation.normalizedTime(), 0.0f);
}

TEST_F(TappableItemsTest, BatchClockShowsTheFirstFreePortionWhenDone) {
    TappableItems& fryer = batchStation(324, 2);
    // Shortened before the batch starts, so that the 0.6 s run below outlasts it and the clock
    // finishes by itself.
    CookingTimer::of(fryer.gameObject())->_timeNum = 0.5f;

    fryer.triggerprocessFriedItems();
    arrive();
    ASSERT_TRUE(fryer.Clock.get()->activeSelf());
    run.seconds(0.6);

    // Only the first free portion comes out, because showAllItemsAfterCooking was not switched on.
    EXPECT_THAT(shown(fryer), ElementsAre(true, false));
    EXPECT_FALSE(fryer.Clock.get()->activeSelf());
}

struct Showing {
    const char* name;
    bool allAfterCooking;
    // A pointer to the member function under test, so that one test body can cover both ways of
    // showing portions.
    void (TappableItems::*show)();
    // Whether each of the four portions is shown after the call, in list order.
    std::vector<bool> expected;
};

void PrintTo(const Showing& c, std::ostream* out) {
    *out << c.name << ": shown";
    for (bool shown : c.expected) *out << (shown ? " yes" : " no");
}

class ItemsPortionsTest : public TappableItemsTest, public testing::WithParamInterface<Showing> {};

// Portions: locked, free, full, free.
TEST_P(ItemsPortionsTest, FreePortionsAreShownWithTheirClocks) {
    TappableItems& fryer = batchStation(324, 4);
    fryer.showAllItemsAfterCooking = GetParam().allAfterCooking;
    mustGet<UnlockItem>(slot(fryer, 0)).Unlocked = false;
    putOn(mustGet<TappableCookedItem>(slot(fryer, 2)));

    (fryer.*GetParam().show)();

    EXPECT_EQ(shown(fryer), GetParam().expected);
    // The second portion is the first free one, so its clock has to come out with it in both
    // single modes.
    if (GetParam().show == &TappableItems::showSingleItems) {
        EXPECT_TRUE(mustFind(slot(fryer, 1), "Clock").activeSelf());
    }
}

// Starting from locked, free, full, free, Single adds just the second portion and gives no, yes,
// yes, no. The other two modes fill the last one as well and give no, yes, yes, yes. The locked
// portion stays hidden in all of them.
INSTANTIATE_TEST_SUITE_P(
    Modes, ItemsPortionsTest,
    testing::Values(
        Showing{"Single", false, &TappableItems::showSingleItems, {false, true, true, false}},
        Showing{
            "SingleShowingAll", true, &TappableItems::showSingleItems, {false, true, true, true}},
        Showing{"All", false, &TappableItems::showAllItems, {false, true, true, true}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TappableItemsTest, SmokeFollowsTheGameStateWhileTheClockRuns) {
    TappableItems& pot = batchStation(324, 1);
    // Called directly and not through its trigger, so the clock and the smoke start without a
    // walk.
    pot.processAllItems();
    GameObject& smoke = *pot.smokeEffect.get();
    struct Step {
        State state;
        bool clockShown;
        bool smokeShown;
    };
    // While the clock is shown, isPause and isGameover hide the smoke, and isGameWin and isPlaying
    // bring it back. In the last step the clock is hidden, so the pause is ignored and the smoke
    // stays shown, as isPlaying left it.
    for (const Step s : {Step{State::isPause, true, false}, Step{State::isGameWin, true, true},
                         Step{State::isGameover, true, false}, Step{State::isPlaying, true, true},
                         Step{State::isPause, false, true}}) {
        SCOPED_TRACE(static_cast<int>(s.state));
        GameSetting::_gameState = s.state;
        pot.Clock.get()->setActive(s.clockShown);
        run.frames(1);
        EXPECT_EQ(smoke.activeSelf(), s.smokeShown);
    }
}

TEST_F(TappableItemsTest, BurntFoodGoesInTheBinForTwoCoinsOnceWithoutAWalk) {
    // The coins label shows the coins held against STAR1, which is where the 50 in "8/50" comes
    // from.
    GameSetting::STAR1 = 50;
    GameSetting::STAR2 = 100;
    GameSetting::STAR3 = 150;
    GameSetting::TIME_LEVEL = 0;
    GameObject& bar = world.createObject("TopBar");
    auto& topBar = bar.addComponent<GameTopBar>();
    engine::Label& coins = widgets::makeLabel(bar, "Coins", "", 30, {0, 0}, {200, 40});
    topBar.txtCoins = coins.handleAs<engine::Label>();
    GameObject& grill = pan(324);
    TappableCookedItem& patty = foodOn(grill);
    burn(patty);
    // Gives the food a picture of its own, so the scrap can be told from the patty, which is back
    // to its raw picture as soon as the tap is handled.
    mustGet<engine::Image>(patty.gameObject()).setSprite("Meat/burnt");
    GameSetting::Current_Coins = 10;
    // Kept so the test can show that the bin leaves the chef's current target alone as well as the
    // chef's feet.
    const auto target = chef->itemClicked;

    patty.triggerServing();

    EXPECT_FALSE(chef->isWalking());
    EXPECT_TRUE(chef->itemClicked == target);
    // Ten coins less the two that burnt food costs.
    EXPECT_EQ(GameSetting::Current_Coins, 8);
    EXPECT_EQ(coins.text, "8/50");
    EXPECT_EQ(sounds->count(kRecycleBin), 1u);
    EXPECT_EQ(sounds->count(kTapFood), 1u);
    EXPECT_FALSE(patty.gameObject().activeSelf());
    EXPECT_FALSE(patty.isBurned);
    EXPECT_FALSE(timerOf(patty).isBurned);
    EXPECT_FALSE(timerOf(patty).isDone);
    EXPECT_EQ(picture(patty.gameObject()), kRawMeat);
    // The burnt food flies into the bin; the loss rises from where the food was, then goes.
    GameObject& scrap = mustFind(*kitchen, "BurntScrap");
    EXPECT_EQ(mustGet<engine::Image>(scrap).spritePath(), "Meat/burnt");
    GameObject& loss = mustFind(*kitchen, "CoinLoss");
    EXPECT_EQ(mustGet<engine::Label>(loss).text, "-2");
    const engine::Vec2 at = patty.transform().position();
    EXPECT_LT(engine::distance(loss.transform().position(), at), 0.01f);
    // A handle and not a reference, because the scrap is destroyed when its flight ends; the
    // handle then tests false where a reference would dangle.
    const engine::Handle<GameObject> flying = scrap.handle();
    // Stops 0.05 s before the flight ends: the scrap must still exist and have covered more than
    // half of the way to the bin.
    run.seconds(TappableCookedItem::kBinFlightSeconds - 0.05);
    ASSERT_TRUE(flying);
    EXPECT_LT(engine::distance(flying->transform().position(),
                               mustFind(*kitchen, "Bin").transform().position()),
              engine::distance(at, mustFind(*kitchen, "Bin").transform().position()) * 0.5f);
    // This passes the end of the flight but not the end of the coin loss, so the scrap is gone
    // while the label is still there and has risen straight up.
    run.seconds(coinLoss::kSeconds * 0.5);
    EXPECT_FALSE(flying) << "it went into the bin";
    EXPECT_GT(loss.transform().position().y, at.y);
    EXPECT_LT(std::abs(loss.transform().position().x - at.x), 0.01f);
    // With the time already passed this is well over kSeconds in total. The label is looked up by
    // name from here on, since the reference to it no longer holds.
    run.seconds(coinLoss::kSeconds);
    EXPECT_EQ(kitchen->find("CoinLoss"), nullptr);
    EXPECT_TRUE(timerOf(patty).burnSmoke.expired()) << "the smoke stays";

    // Thrown away: a second tap is a tap on raw food.
    patty.triggerServing();
    arrive();
    run.frames(5);
    // The flags were cleared by the first tap, so this one costs nothing and makes no second bin
    // sound.
    EXPECT_EQ(GameSetting::Current_Coins, 8);
    EXPECT_EQ(sounds->count(kRecycleBin), 1u);
}

TEST_F(TappableItemsTest, TheBinCanTakeTheLevelsCoinsBelowZero) {
    TappableCookedItem& patty = foodOn(pan(324));
    burn(patty);
    // One coin less two gives -1; the count is not held at zero.
    GameSetting::Current_Coins = 1;

    patty.triggerServing();

    EXPECT_EQ(GameSetting::Current_Coins, -1);
}

// Ways for the chef to have no free hand. Left is Hands[0] and right is Hands[1].
struct BusyHands {
    const char* name;
    bool leftShown;
    bool rightShown;
    // A hand can be hidden and still count as taken, when its hasDishOver flag is set.
    bool rightUnderAPlate;
};

void PrintTo(const BusyHands& c, std::ostream* out) {
    *out << c.name << ": left hand " << (c.leftShown ? "shown" : "hidden") << ", right hand "
         << (c.rightShown ? "shown" : "hidden") << (c.rightUnderAPlate ? " under a plate" : "");
}

class CookedItemBusyHandsTest : public TappableItemsTest,
                                public testing::WithParamInterface<BusyHands> {};

TEST_P(CookedItemBusyHandsTest, CookedFoodIsNotCollectedWithoutAFreeHand) {
    GameObject& burger = plate("burgerDish");
    // A hidden plate is what cooked food would claim and show, so finding it still hidden
    // afterwards proves that nothing was collected.
    burger.setActive(false);
    TappableCookedItem& patty = foodOn(pan(324));
    cook(patty);
    chef->Hands[0].get()->setActive(GetParam().leftShown);
    chef->Hands[1].get()->setActive(GetParam().rightShown);
    mustGet<TappableDish>(*chef->Hands[1].get()).hasDishOver = GetParam().rightUnderAPlate;

    patty.triggerServing();
    // The tap still brings the chef over; what the busy hands prevent is the action on arrival.
    EXPECT_TRUE(chef->isWalking());
    arrive();

    EXPECT_TRUE(chefIsAt(patty.gameObject()));
    EXPECT_TRUE(patty.gameObject().activeSelf());
    EXPECT_TRUE(timerOf(patty).isDone);
    EXPECT_FALSE(burger.activeSelf());
    EXPECT_EQ(dish(burger).levelNumber, 0);
    EXPECT_EQ(sounds->count(kTapFood), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hands, CookedItemBusyHandsTest,
                         testing::Values(BusyHands{"BothCarrying", true, true, false},
                                         BusyHands{"RightUnderAPlate", true, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TappableItemsTest, CookedFoodClaimsAnEmptyPlateButNotOneInUse) {
    // Three plates, one for each outcome: one without a dish that can become any, one hidden but
    // in use as a burger, and one that would suit the fries but is already shown.
    GameObject& empty = plate("");
    GameObject& used = burgerWithPatty();
    GameObject& onShow = plate("FriesDish");  // takes fries, but is already out
    empty.setActive(false);
    used.setActive(false);
    GameObject& holder = pan(324);
    mustFind(holder, "noBurn").setActive(true);
    TappableCookedItem& fries = foodOn(holder);
    // The recipe step asks for "Fries", so the object has to carry that name; pan() made it as
    // Meat.
    fries.gameObject().setName("Fries");
    // Names the dish that a plate without one turns into when it takes this food.
    fries.dishMatchingName = "FriesDish";
    cookWithSmoke(fries);

    fries.triggerServing();
    arrive();

    EXPECT_EQ(dish(used).foodID, "burgerDish");
    // The burger plate was waiting for Bun, so the offered fries must leave its dish, level and
    // readiness alone.
    EXPECT_FALSE(dish(used).isReadyToServe);
    EXPECT_EQ(dish(used).levelNumber, 1);
    EXPECT_TRUE(used.activeSelf()) << "a plate that was offered the food stays shown";
    EXPECT_EQ(dish(onShow).levelNumber, 0);
    EXPECT_EQ(dish(empty).foodID, "FriesDish");
    // The dish has a single step, so one item makes it ready to serve.
    EXPECT_TRUE(dish(empty).isReadyToServe);
    EXPECT_THAT(dish(empty).lastLevelComboName, ElementsAre("", "Fries"));
    EXPECT_EQ(picture(empty), "Fries/Box");
    EXPECT_TRUE(empty.activeSelf());
    EXPECT_FALSE(fries.gameObject().activeSelf());
    EXPECT_FALSE(timerOf(fries).isDone);
    // The badge belongs to the food on the pan and goes when the food is collected.
    EXPECT_FALSE(mustFind(holder, "noBurn").activeSelf());
    EXPECT_EQ(sounds->count(kTapFood), 1u);
    run.frames(1);
    EXPECT_TRUE(timerOf(fries).burnSmoke.expired()) << "the smoke stays";
}

TEST_F(TappableItemsTest, RawPattyStaysOnItsPanAndIsCollectedOnceItsClockIsDone) {
    GameObject& burger = plate("burgerDish");
    burger.setActive(false);
    TappableItems& grill = station("Grill", -324);
    // Three seconds on a real clock: this test lets the food cook through and does not set isDone
    // by hand.
    grill.ItemsToShow.push_back(pan(-200, 3.0f).handle());
    TappableCookedItem& patty = foodOn(slot(grill, 0));
    grill.triggerShowItems();
    arrive();
    ASSERT_TRUE(patty.gameObject().activeSelf());

    // The clock is still running, so the chef walks over but takes nothing.
    patty.triggerServing();
    arrive();
    EXPECT_TRUE(patty.gameObject().activeSelf()) << "raw food collected";
    EXPECT_FALSE(burger.activeSelf());

    // Stops on the first frame with the clock done, before the patty has time to go on towards
    // burning. The limit of 240 frames keeps a clock that does not finish from hanging the test,
    // and the ASSERT below then reports it.
    for (int frame = 0; frame < 240 && !timerOf(patty).isDone; ++frame) run.frames(1);
    ASSERT_TRUE(timerOf(patty).isDone);
    patty.triggerServing();
    arrive();
    EXPECT_FALSE(patty.gameObject().activeSelf());
    // The hidden plate is brought out by the food that claims it.
    EXPECT_TRUE(burger.activeSelf());
    EXPECT_THAT(dish(burger).lastLevelComboName, ElementsAre("", "Meat"));
    EXPECT_EQ(picture(burger), "Burger/Patty");
    // The clock is reset on collection, so the next patty on this pan does not start out as done.
    EXPECT_FALSE(timerOf(patty).isDone);
}

TEST_F(TappableItemsTest, AnActionLeftForOneSpotNeverRunsAtAnother) {
    // This plate would take Bun next, so a bun action run at the wrong place would show as level
    // 2.
    GameObject& burger = burgerWithPatty();
    TappableCookedItem& patty = foodOn(pan(324));
    cook(patty);
    TappableIngredient& bun = ingredient("Bun", -324);

    patty.triggerServing();  // a free hand: collect on arrival
    run.frames(2);
    // Replaces both the chef's target and the action waiting for the arrival.
    bun.triggerProcessIngredientFood();
    run.frames(2);
    for (auto& hand : chef->Hands) hand.get()->setActive(true);
    // The walk back to the grill has no action of its own, so it must also clear the one the bun
    // station left. If it changed only the target, the bun would go on the burger when the chef
    // reached the pan.
    patty.triggerServing();  // no free hand now: a plain walk
    arrive();

    EXPECT_TRUE(chefIsAt(patty.gameObject()));
    EXPECT_EQ(dish(burger).levelNumber, 1) << "the bun station's action ran at the grill";
    // The collect action of the first tap must not come back either, although the chef ends up at
    // the very spot it was meant for.
    EXPECT_TRUE(patty.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
