/*
 * Drives the game's level, map and interior scenes without a display and checks where a tutorial
 * starts, what moves it on, what it leaves in the preference store and where its hand and text
 * lie. The TutorialTest fixture supplies the steps shared by the tests: opening a level, tapping a
 * step's overlay, finding what a step points at and waiting for a customer. The store outlasts
 * scene loads, which is why several tests set or earn a mark and then load a scene to see its
 * effect. Ordinary levels must have their mission popup closed and a few frames run before a step
 * is up, whereas the booster lessons begin under it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Space.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterRig.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/level/GameTopBar.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialOverlays.h"
#include "game/tutorial/TutorialStep.h"
#include "support/LevelSceneTest.h"

namespace {

using game::TutorialClick;
using game::TutorialController;
using testing_support::mustFind;
using testing_support::mustGet;

// The real scenes, for a player who has seen no tutorial yet.
class TutorialTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        withTutorials = true;
        LevelSceneTest::SetUp();
    }

    TutorialController& controller() {
        EXPECT_TRUE(TutorialController::instance) << "the scene has no tutorial controller";
        return *TutorialController::instance.get();
    }
    int step() { return TutorialController::currentStep(); }
    engine::PreferenceStore& prefs() { return *world.preferences(); }

    // Level 1 of the diner past its mission popup, its first step up.
    void startDinerLevel1() {
        // A failed ASSERT in this helper leaves the helper, not the calling test, which carries on
        // with the failure recorded.
        openLevel(1, 1);
        closeMission();
        run.frames(2);
        ASSERT_EQ(step(), 0);
    }
    // Taps the catcher in the step's overlay, not the object the step explains: tapStep(22) looks
    // for Canvas/Tutorial/Step22/TapCatcher. The frame afterwards lets the tap take effect before
    // the caller reads step().
    void tapStep(int number) {
        ASSERT_TRUE(run.tap("Canvas/Tutorial/Step" + std::to_string(number) + "/TapCatcher"))
            << "step " << number << " cannot be tapped";
        run.frames(1);
    }
    // Gives null while the step has nothing to point at, so it can serve as a condition to wait
    // on. Use pointedAt() once the target has to be there, as it throws instead.
    engine::GameObject* pointed(int number) {
        return mustGet<game::TutorialStep>(object("Canvas/Tutorial/Step" + std::to_string(number)))
            .pointedAt();
    }
    engine::GameObject& pointedAt(int number) {
        engine::GameObject* target = pointed(number);
        if (!target)
            throw std::runtime_error("step " + std::to_string(number) + " points at nothing");
        return *target;
    }
    // The patty's object can be looked up before the chef has put it on; whether it lies on the
    // grill is told by activeInHierarchy().
    engine::GameObject& patty() { return object("Canvas/Kitchen/Back/BurgerPan1/Meat"); }
    // Food without a cooking timer counts as not cooked.
    bool cooked(engine::GameObject& food) {
        const game::CookingTimer* clock = game::CookingTimer::of(food);
        return clock && clock->isDone;
    }
    game::PlayerController& firstCustomer() {
        // The wait only needs a yes or no, so the customer is searched for again afterwards. If
        // none has come by then, the exception stops the test before a null is dereferenced.
        secondsUntil([] { return game::TutorialController::instance && findCustomer(); }, 5);
        game::PlayerController* customer = findCustomer();
        if (!customer) throw std::runtime_error("no customer came");
        return *customer;
    }

private:
    // Takes the first child that has a player controller and has placed its order; customers still
    // on their way are passed over. Without a customer parent the loop body never runs and the
    // result is null.
    static game::PlayerController* findCustomer() {
        engine::GameObject* customers = game::RestaurantManager::instance->CustomerParent.get();
        for (std::size_t i = 0; customers && i < customers->childCount(); ++i) {
            if (auto* c = customers->child(i).getComponent<game::PlayerController>()) {
                if (c->isOrder) return c;
            }
        }
        return nullptr;
    }
};

TEST_F(TutorialTest, TheFirstLevelStartsAtStepZeroOnceTheMissionPopupClosesAndNeverAgainWhenDone) {
    openLevel(1, 1);
    run.frames(5);
    EXPECT_FALSE(TutorialController::running()) << "not behind the mission popup";
    closeMission();
    run.frames(2);
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(shown("Canvas/Tutorial/Step0/Hand"));

    // Ends the tutorial directly instead of playing it through, which is enough to have the done
    // mark written for the second opening.
    controller().hideTutorial();
    EXPECT_TRUE(prefs().hasKey("TutRes1Level1"));
    openLevel(1, 1);
    closeMission();
    run.frames(2);
    EXPECT_FALSE(controller().isTutorial);
    // Checked as well because isTutorial being false could also mean that the controller has not
    // got as far as deciding.
    EXPECT_TRUE(controller().initTutComplete);
}

TEST_F(TutorialTest, TheBoosterLessonsStartUnderTheOpenMissionPopup) {
    for (const auto& [level, first] : {std::pair{5, 17}, {6, 18}, {7, 19}}) {
        openLevel(1, level);
        EXPECT_EQ(step(), first) << "level " << level;
        EXPECT_TRUE(shown("Canvas/MissionPopup")) << "level " << level;
        EXPECT_TRUE(controller().forceTutorialShow);
        // The lesson's booster is the way on; the play button waits under it.
        EXPECT_FALSE(run.tap("Canvas/MissionPopup/btn-play"));
        // These lessons have a single step, so this one tap must both end the tutorial and write
        // the level's done mark. The three levels run in one store, each under its own key.
        tapStep(first);
        EXPECT_FALSE(TutorialController::running());
        EXPECT_TRUE(prefs().hasKey(game::keys::tutorialDone(1, level)));
    }
}

TEST_F(TutorialTest, ALevelWithoutATutorialHidesTheController) {
    openLevel(2, 5);
    closeMission();
    run.frames(2);
    EXPECT_FALSE(controller().isTutorial);
    EXPECT_FALSE(controller().gameObject().activeSelf());
    // A level that has no tutorial must not be marked as if one had been completed.
    EXPECT_FALSE(prefs().hasKey("TutRes2Level5"));
}

// While a tutorial runs nothing hurries the player: no patience, no clock, no burning, and
// one customer at a time.
TEST_F(TutorialTest, WhileATutorialRunsNothingDrainsNorBurnsAndOneCustomerWaits) {
    levelRecord(1, 1).levelTime = 20;  // a clock that would run out meanwhile
    startDinerLevel1();
    game::PlayerController& customer = firstCustomer();
    tapStep(0);
    // Three times the 20 seconds on the level clock, spent standing at step 1 with the patty on
    // the grill.
    run.seconds(60);
    EXPECT_EQ(step(), 1);
    // Zero belongs with the full order banner checked next: here it means that no patience has
    // been used, not that none remains.
    EXPECT_FLOAT_EQ(customer._timeLeft, 0.0f);
    EXPECT_FLOAT_EQ(mustGet<game::CountTimeOrder>(*customer._OrderBanner.get()).fill(), 1.0f);
    EXPECT_EQ(game::GameSetting::currentTimeLevel, 20);
    EXPECT_EQ(manager()->CountCus, 1);
    // The patty must really be on the grill, or the check that it has not burned would prove
    // nothing.
    EXPECT_TRUE(patty().activeInHierarchy());
    EXPECT_FALSE(mustGet<game::TappableCookedItem>(patty()).isBurned);
}

TEST_F(TutorialTest, RawFoodDoesNotMoveTheTutorialOnAndCollectingItCookedDoes) {
    startDinerLevel1();
    tapStep(0);
    secondsUntil([&] { return patty().activeInHierarchy(); }, 5);  // the chef puts it on
    ASSERT_FALSE(cooked(patty()));
    auto& guided = mustGet<TutorialClick>(patty());
    // The step is asked to move on directly first and through a real tap next; raw food has to
    // refuse both.
    guided.ShowHideTutorial();
    EXPECT_EQ(step(), 1);
    ASSERT_TRUE(run.tap(patty()));
    run.seconds(2);
    EXPECT_EQ(step(), 1) << "the chef went over, but raw food stays on the grill";
    secondsUntil([&] { return cooked(patty()); }, 20);
    ASSERT_TRUE(run.tap(patty()));
    // Waits for the step to leave 1 rather than to reach 2, so that a jump to a wrong step is
    // reported with its number.
    secondsUntil([&] { return step() != 1; }, 5);
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(shown("Canvas/Tutorial/Step2/Hand"));
}

TEST_F(TutorialTest, AnAutoHideStepMovesOnByItselfAfterThreeSeconds) {
    openLevel(1, 3);
    closeMission();
    run.frames(2);
    ASSERT_EQ(step(), 15);
    // The two checks sit about 0.2 seconds either side of the delay. The frames already run since
    // the step came up use part of the first margin, so it must not be made much smaller.
    run.seconds(TutorialClick::kAutoHideSeconds - 0.2);
    EXPECT_EQ(step(), 15);
    run.seconds(0.4);
    EXPECT_EQ(step(), 16);
}

TEST_F(TutorialTest, AutoHideAfterNextStepEndsTheTutorialOneTapLaterAndDeletesItsKey) {
    startDinerLevel1();
    // Set by hand on the first step, before its tap. That tap then stores the value 2 under the
    // key, and the following advance ends the tutorial where step 2 would otherwise have come.
    mustGet<TutorialClick>(object("Canvas/Tutorial/Step0")).AutoHideAfterNextStep = true;
    tapStep(0);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(prefs().getInt(game::keys::autoHideAfterNextStep), 2);
    secondsUntil([&] { return cooked(patty()); }, 20);
    mustGet<TutorialClick>(patty()).ShowHideTutorial();  // the tap that leads to step 2
    EXPECT_FALSE(TutorialController::running());
    // The key must go with the tutorial, or it would still be there for the next one to find.
    EXPECT_FALSE(prefs().hasKey(game::keys::autoHideAfterNextStep));
    EXPECT_TRUE(prefs().hasKey("TutRes1Level1"));
}

// The plain hot dog lesson: a topping too many makes a wrong plate, which single taps leave
// and a double tap throws away, moving the tutorial on.
TEST_F(TutorialTest, ADoubleTapStepIgnoresSingleTapsAndMovesOnWithTheDoubleTap) {
    openLevel(1, 9);
    closeMission();
    secondsUntil([&] { return step() == 22; }, 5);
    tapStep(22);
    // Step 23 has no target until the sausage lies on the grill, so the lookup is repeated until
    // it gives one.
    secondsUntil([&] { return pointed(23); }, 5);  // the chef puts it on
    engine::GameObject& sausage = pointedAt(23);
    secondsUntil([&] { return cooked(sausage); }, 20);
    ASSERT_TRUE(run.tap(sausage));
    secondsUntil([&] { return step() == 24; }, 5);
    tapStep(24);
    ASSERT_EQ(step(), 25);
    engine::GameObject& plate = pointedAt(25);
    auto& dish = mustGet<game::TappableDish>(plate);
    // The topping arrives a while after the tap that ordered it. Tapping the plate earlier would
    // test a plate that is not yet the wrong one.
    secondsUntil([&] { return dish.levelNumber == 2; }, 5);  // the ketchup is on

    run.tap(plate);
    // The pause keeps this tap from pairing with the next one; the two taps further down follow
    // each other directly and so form the double tap.
    run.seconds(1);
    EXPECT_EQ(step(), 25) << "a single tap";
    ASSERT_TRUE(plate.activeInHierarchy());
    run.tap(plate);
    run.tap(plate);
    run.frames(2);
    EXPECT_EQ(step(), 26);
    EXPECT_FALSE(plate.activeInHierarchy()) << "thrown away";
    // Throwing the plate away must also reset its contents, not just hide it, so that it can be
    // filled afresh.
    EXPECT_EQ(dish.levelNumber, dish.initialLevelNumber);
}

// The chef raises a hand while the first step explains and lowers it when the step goes,
// but never stops a walk the step's tap started.
TEST_F(TutorialTest, TheChefPointsThroughTheFirstStepOnly) {
    // Looks the chef up anew on each call, because opening another level replaces the scene and
    // with it the chef.
    const auto pose = [&] {
        const engine::GameObject& chef = testing_support::mustFindTagged(world, "mainCharacter");
        return mustGet<engine::SkeletonAnimation>(chef, game::characters::kChefName)
            .currentAnimationName();
    };
    openLevel(1, 8);  // a lesson the chef only explains
    closeMission();
    run.frames(2);
    ASSERT_EQ(step(), 20);
    EXPECT_EQ(pose(), "OneHand");
    // This lesson's one step hides itself, so passing the delay ends the tutorial and the chef
    // must fall back to Idle.
    run.seconds(TutorialClick::kAutoHideSeconds + 0.2);
    ASSERT_FALSE(TutorialController::running());
    EXPECT_EQ(pose(), "Idle");

    startDinerLevel1();
    EXPECT_EQ(pose(), "OneHand");
    tapStep(0);
    // Here the first step goes because of a tap that also sends the chef off. Lowering the hand
    // must not put Idle over the walk that has just begun.
    EXPECT_EQ(pose(), "walking");
}

TEST_F(TutorialTest, LeavingALevelWhileTheChefPointsLogsNoError) {
    openLevel(1, 8);
    closeMission();
    run.frames(2);
    // Without a running tutorial there would be no raised hand when the scene is torn down, and
    // the load below would exercise nothing.
    ASSERT_TRUE(TutorialController::running());
    load(game::names::mapScene);  // the chef may go before the hand it raised
}

// The world map: the first visit from step 0, the second from step 3 or, past its resume
// point, step 5, each of those with the kitchen upgrade screen open.
struct MapVisit {
    const char* name;
    std::vector<const char*> marks;
    int step;  // -1: no tutorial
    bool kitchenScreen;
};
void PrintTo(const MapVisit& v, std::ostream* os) {
    *os << v.name;
}

class MapTutorialTest : public TutorialTest, public testing::WithParamInterface<MapVisit> {};

TEST_P(MapTutorialTest, StartsWhereTheMarksSay) {
    // All marks have to be stored before the load, as the starting step is chosen during it: the
    // checks follow with no frame run in between.
    prefs().setInt(game::keys::alreadyStarted, 1);
    for (const char* mark : GetParam().marks) prefs().setInt(mark, 1);
    load(game::names::mapScene);
    EXPECT_EQ(step(), GetParam().step);
    EXPECT_EQ(world.findObjectOfType<game::KitchenUpgrades>() != nullptr, GetParam().kitchenScreen);
    // With no tutorial to show, the controller's object must be switched off, as on a level
    // without one.
    EXPECT_EQ(controller().gameObject().activeSelf(), GetParam().step >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, MapTutorialTest,
    testing::Values(MapVisit{"First", {}, 0, false}, MapVisit{"Second", {"TutMap1"}, 3, true},
                    MapVisit{"SecondResumed", {"TutMap1", "TutMap_startFromNext5"}, 5, true},
                    MapVisit{"AfterBoth", {"TutMap1", "TutMap2"}, -1, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TutorialTest, TheMapsFirstTutorialWritesItsMarkAndTheNextVisitStartsAtTheSecond) {
    prefs().setInt(game::keys::alreadyStarted, 1);
    load(game::names::mapScene);
    ASSERT_EQ(step(), 0);
    // Steps 0 and 1 move on by themselves, so two delays and half a second of slack lead to step
    // 2. That step waits for a tap, so the slack cannot carry the tutorial further.
    run.seconds(2 * TutorialClick::kAutoHideSeconds + 0.5);
    ASSERT_EQ(step(), 2);
    tapStep(2);
    EXPECT_TRUE(prefs().hasKey("TutMap1"));
    EXPECT_FALSE(prefs().hasKey("TutMap2"));
    // The second visit differs from the first just by the mark written above; nothing else in the
    // store is changed by hand.
    load(game::names::mapScene);
    EXPECT_EQ(step(), 3);
    run.seconds(TutorialClick::kAutoHideSeconds + 0.2);
    EXPECT_EQ(step(), 4);
    run.seconds(TutorialClick::kAutoHideSeconds + 0.2);
    EXPECT_EQ(step(), 5);
    // The resume point is stored on reaching step 5, while the second tutorial is still under way,
    // so that leaving now would not send the player back to step 3.
    EXPECT_TRUE(prefs().hasKey("TutMap_startFromNext5")) << "its resume point is passed";
}

// Where an object lies on the canvas: its corners in canvas pixels (a hand turned on its side
// lies across).
struct Box {
    engine::Vec2 low, high;
};
// Takes half the scaled size in pixels around the object's centre. Absolute values keep low below
// high when an object is mirrored by a negative scale. At 100 pixels per unit, an unscaled 2 by 1
// object has half sizes 100 and 50; turned by 90 degrees they become 50 and 100.
Box boxOf(const engine::GameObject& o) {
    const engine::Vec2 scale = o.transform().lossyScale();
    engine::Vec2 half{std::abs(o.transform().size().x * scale.x),
                      std::abs(o.transform().size().y * scale.y)};
    half = half * (engine::space::kPixelsPerUnit * 0.5f);
    // The sine passes 0.7 from roughly 45 to 135 degrees, and likewise on the opposite side. Such
    // an object is treated as lying across and others as upright, so the box is exact at quarter
    // turns and approximate between them.
    if (std::abs(std::sin(o.transform().localRotation() * 3.14159265f / 180.0f)) > 0.7f) {
        half = {half.y, half.x};
    }
    const engine::Vec2 centre = engine::canvasCentreOf(o);
    return {centre - half, centre + half};
}
// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and
// another from 10 to 20 along x are apart.
bool overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// A kitchen upgrade card and an interior item: the hand leaves the price or dots beside the
// target in sight, the text those, the target and every button around.
struct Explained {
    // Names a scene and the marks that lead to a given step there, whose overlay is then measured.
    const char* name;
    const char* scene;
    std::vector<const char*> marks;
    int step;
};
void PrintTo(const Explained& e, std::ostream* os) {
    *os << e.name;
}

class StepPlacementTest : public TutorialTest, public testing::WithParamInterface<Explained> {};

TEST_P(StepPlacementTest, LeavesWhatItExplainsInSight) {
    world.preferences()->setInt(game::keys::alreadyStarted, 1);
    for (const char* mark : GetParam().marks) prefs().setInt(mark, 1);
    load(GetParam().scene);
    // The wanted step may come after others that move on by themselves: with TutMap1 set the map
    // starts at step 3, and step 4 follows after the delay.
    secondsUntil([&] { return step() == GetParam().step; }, 10);
    run.seconds(1);  // the screen has come in
    const std::string overlay = "Canvas/Tutorial/Step" + std::to_string(GetParam().step);
    const Box hand = boxOf(object(overlay + "/Hand"));
    const Box bubble = boxOf(object(overlay + "/Bubble"));
    engine::GameObject& target = pointedAt(GetParam().step);
    EXPECT_FALSE(overlap(bubble, boxOf(target)));
    // The target's siblings on the card are searched one level down, since the prices and dots to
    // be kept visible are children of those siblings.
    engine::GameObject& card = *target.parent();
    for (std::size_t i = 0; i < card.childCount(); ++i) {
        engine::GameObject& beside = card.child(i);
        if (&beside == &target || !beside.activeInHierarchy()) continue;
        for (std::size_t j = 0; j < beside.childCount(); ++j) {
            const engine::GameObject& part = beside.child(j);  // a price, a dot
            if (!part.activeInHierarchy()) continue;
            // The hand may lie over parts of a neighbouring button, but the text may not, so the
            // second check is made in both cases.
            if (!beside.getComponent<engine::Button>()) {
                EXPECT_FALSE(overlap(hand, boxOf(part)))
                    << "the hand covers " << engine::pathOf(part);
            }
            EXPECT_FALSE(overlap(bubble, boxOf(part)))
                << "the text covers " << engine::pathOf(part);
        }
    }
    // Held in a std::function because a lambda has no name by which to call itself. It must be
    // captured by reference, as the variable is still being initialised when the capture is made.
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
        // Returning here skips the whole branch: hidden objects cover nothing that can be seen,
        // and the tutorial's own overlays would otherwise be measured against their own text.
        if (!o.activeInHierarchy() || o.name() == game::tutorialOverlays::kObjectName) return;
        if (o.getComponent<engine::Button>()) {
            EXPECT_FALSE(overlap(bubble, boxOf(o))) << "the text covers " << engine::pathOf(o);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(o.child(i));
    };
    // Starts at the canvas root, so buttons far from the explained card are checked too, the
    // target among them if it is one.
    visit(object("Canvas"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepPlacementTest,
    testing::Values(Explained{"KitchenUpgradeButton", game::names::mapScene, {"TutMap1"}, 4},
                    Explained{"InteriorDots", game::names::interiorScene, {}, 0},
                    Explained{"InteriorUpgradeButton", game::names::interiorScene, {}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The same idea as for the map visits, with a step of -1 where the tutorial is already done.
struct InteriorVisit {
    const char* name;
    std::vector<const char*> marks;
    int step;
};
void PrintTo(const InteriorVisit& v, std::ostream* os) {
    *os << v.name;
}

class InteriorTutorialTest : public TutorialTest,
                             public testing::WithParamInterface<InteriorVisit> {};

TEST_P(InteriorTutorialTest, StartsAtItsResumePointOncePassed) {
    // Written ahead of the load for the same reason as on the map: the step is read straight after
    // it, with no frames run.
    for (const char* mark : GetParam().marks) prefs().setInt(mark, 1);
    load(game::names::interiorScene);
    EXPECT_EQ(step(), GetParam().step);
}

// The resume mark alone skips to step 2, while the finished mark alone is enough to keep the
// tutorial from starting.
INSTANTIATE_TEST_SUITE_P(Visits, InteriorTutorialTest,
                         testing::Values(InteriorVisit{"First", {}, 0},
                                         InteriorVisit{
                                             "Resumed", {"TutInteriorUpgrade_startFromNext2"}, 2},
                                         InteriorVisit{"Done", {"TutInteriorUpgrade"}, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
