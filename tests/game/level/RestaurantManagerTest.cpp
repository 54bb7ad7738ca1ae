/*
 * Drives the restaurant level through its manager and top bar, checking how customers are
 * released, how the clock runs, how a win or loss is decided and how combos end. Most tests open a
 * level, close the mission popup to start play, then either let simulated time run or write
 * GameSetting's static fields directly and ask for a decision with checkGameWinGameLose. Changes
 * to a level's record come before openLevel, and changes to the running state come after it. Two
 * suites are parameterized, one by restaurant and kind of level, the other by the rule that is
 * broken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/customers/CoinsEffect.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using testing_support::mustGet;
using State = game::GameSetting::GameState;

// Time is measured in whole frames, so a gap may miss its nominal value slightly: 6.04 s passes
// for 6, while 6.1 s doesn't.
constexpr double kFrameSlack = 0.05;

class RestaurantManagerTest : public testing_support::LevelSceneTest {
protected:
    // Seconds between the releases of the first `count` customers after the popup closes.
    std::vector<double> releaseGaps(int count) {
        // The wait for the first customer isn't recorded, so a count of 4 gives three gaps.
        std::vector<double> gaps;
        secondsUntil([&] { return manager()->CountCus >= 1; }, 2.0);
        for (int i = 1; i < count; ++i) {
            // With i at 1 this waits for the second customer, and so on. The 20-second limit is
            // well above the longest gap a case allows, 8 s.
            gaps.push_back(secondsUntil([&] { return manager()->CountCus > i; }, 20.0));
        }
        return gaps;
    }

    bool offerShown() { return object("Canvas/CustomerBuyTime").activeSelf(); }
    std::size_t banners(const char* name) {
        std::size_t found = 0;
        engine::GameObject& canvas = object("Canvas");
        // Only direct children of the canvas are looked at. Destroyed ones are skipped, since a
        // banner may still be listed after its destruction.
        for (std::size_t i = 0; i < canvas.childCount(); ++i) {
            if (canvas.child(i).name() == name && !canvas.child(i).isDestroyed()) ++found;
        }
        return found;
    }
};

TEST_F(RestaurantManagerTest,
       MissionPopupHoldsTheLevelAndTheFirstCustomerComesWithinASecondOfPlay) {
    openLevel(1, 1);
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    // Ten seconds is far longer than the one second in which the first customer must come once
    // play starts, so a release behind the popup would show.
    run.seconds(10);
    EXPECT_EQ(manager()->CountCus, 0);
    closeMission();
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
    EXPECT_LE(secondsUntil([&] { return manager()->CountCus == 1; }, 3.0), 1.0);

    // The first customer goes to the first place and walks there.
    engine::GameObject& customer = testing_support::mustFindTagged(world, "Player");
    auto& controller = mustGet<game::PlayerController>(customer);
    EXPECT_EQ(controller._target.get(), &object("Canvas/OrderPlaces/OrderPlace1"));
    EXPECT_EQ(controller.invisiblePosition.get(),
              &object("Canvas/OrderPlaces/OrderPlace1/ServingSpot"));
    EXPECT_TRUE(component<game::OrderPlace>("Canvas/OrderPlaces/OrderPlace1").customerInPlace);
    secondsUntil([&] { return controller.isOrder; }, 20.0);
    EXPECT_TRUE(controller.isOrder);
    // Positions are floats reached by walking, so they are compared within a small distance rather
    // than for equality.
    EXPECT_LT(engine::distance(customer.transform().position(),
                               object("Canvas/OrderPlaces/OrderPlace1").transform().position()),
              1e-4f);
}

// One restaurant's pace. A gap passes if it matches any entry of allowedGaps, in seconds, and
// timed must agree with the level's own record.
struct ReleaseCase {
    int restaurant;
    int level;
    bool timed;
    std::vector<double> allowedGaps;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the case in
// failure messages.
void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << "restaurant " << c.restaurant << " level " << c.level << (c.timed ? ", timed" : "");
}

class ReleaseTiming : public RestaurantManagerTest,
                      public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTiming, CustomersComeAtTheRestaurantsPaceAndStopAfterTheLast) {
    const ReleaseCase& c = GetParam();
    game::LevelDB& record = levelRecord(c.restaurant, c.level);
    // A level is timed exactly when its record has a positive levelTime. Asserting it first stops
    // a changed record from quietly testing the wrong kind of level.
    ASSERT_EQ(record.levelTime > 0, c.timed);
    // Four customers give three gaps to measure, and make the count small enough to run out within
    // the test.
    record.customerNbr = 4;
    openLevel(c.restaurant, c.level);
    // The number beside it says whether it counts customers or seconds.
    EXPECT_EQ(topBar().txtCountCaption->text,
              c.timed ? game::GameTopBar::kSecondsCaption : game::GameTopBar::kCustomersCaption);
    if (!c.timed) {
        EXPECT_EQ(topBar().txtCUS_NUM->text, "4");
    }
    closeMission();
    for (double gap : releaseGaps(4)) {
        // For {6, 7}, a gap of 6.97 s passes because it is 0.03 from 7, while 6.5 s is 0.5 from
        // both and fails.
        const bool allowed = std::any_of(c.allowedGaps.begin(), c.allowedGaps.end(), [&](double a) {
            return std::abs(gap - a) <= kFrameSlack;
        });
        EXPECT_TRUE(allowed) << "a release came after " << gap << " s";
    }
    // The count of customers still to come reaches zero after four releases in both kinds of
    // level, though only an untimed one stops there.
    EXPECT_EQ(topBar().countCustomer, 0);
    if (c.timed) return;  // a timed level releases as long as its clock runs
    EXPECT_EQ(topBar().txtCUS_NUM->text, "0");
    // Free every place: only the customer count stops the releases now.
    for (auto& place : manager()->OrderPlace)
        mustGet<game::OrderPlace>(*place.get()).setEnabled(false);
    // Thirty seconds would hold at least four more releases at the slowest untimed pace of 7 s, so
    // an unchanged count shows that they really stopped.
    run.seconds(30);
    EXPECT_EQ(manager()->CountCus, 4);
}

INSTANTIATE_TEST_SUITE_P(ByRestaurantAndKind, ReleaseTiming,
                         testing::Values(ReleaseCase{1, 1, false, {6, 7}},
                                         ReleaseCase{2, 1, false, {4, 5}},
                                         ReleaseCase{1, 6, true, {8}},
                                         ReleaseCase{3, 6, true, {6}}),
                         [](const auto& param) {
                             // The suffix must be unique within the suite and made of plain
                             // characters. Restaurant 1 appears twice, so the kind is added:
                             // Restaurant1Count and Restaurant1Timed.
                             return "Restaurant" + std::to_string(param.param.restaurant) +
                                    (param.param.timed ? "Timed" : "Count");
                         });

TEST_F(RestaurantManagerTest, TimedClockRunsOnlyInPlayAndDecidesOnceAtZero) {
    levelRecord(1, 6).levelTime = 60;
    openLevel(1, 6);
    EXPECT_EQ(topBar().txtCUS_NUM->text, "60");
    run.seconds(5);  // behind the mission popup the clock waits
    EXPECT_EQ(GameSetting::currentTimeLevel, 60);
    closeMission();
    run.seconds(10);
    // The clock counts whole seconds, so 60 less ten seconds of play may read one off 50,
    // depending on where the tick falls.
    EXPECT_NEAR(GameSetting::currentTimeLevel, 50, 1);
    const int before = GameSetting::currentTimeLevel;
    ASSERT_TRUE(run.tap("Canvas/GameTopBar/PauseButton"));
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    // Frames go on while the time scale is zero, so twenty seconds of them would move a clock that
    // ignored the pause.
    run.seconds(20);
    EXPECT_EQ(GameSetting::currentTimeLevel, before);
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Continue"));
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
    EXPECT_FALSE(object("Canvas/PausePopup").activeSelf());

    // About 50 seconds are left, so the 70-second limit is reached only if the clock has stalled.
    secondsUntil([] { return GameSetting::currentTimeLevel == 0; }, 70.0);
    ASSERT_EQ(GameSetting::currentTimeLevel, 0);
    // One more frame lets the label and the decision catch up with the clock's zero.
    run.frames(1);
    EXPECT_EQ(topBar().txtCUS_NUM->text, "0");
    EXPECT_EQ(GameSetting::gameLoseType,
              GameSetting::LoseType::TimeOut);  // no coins: the offer comes
    EXPECT_TRUE(offerShown());
    // The clock's repeating call has to be cancelled, or it would go on counting below zero behind
    // the offer.
    EXPECT_FALSE(topBar().isInvoking(game::GameTopBar::kClock));
    run.seconds(5);
    EXPECT_EQ(GameSetting::currentTimeLevel, 0);
    // The loss banner waits for the player's answer to the offer, which is still open here.
    EXPECT_EQ(banners("PreLose"), 0u);
}

TEST_F(RestaurantManagerTest, CoinsAtExactlyTheSecondStarShowTwoStarsAndThreeQuartersOfTheBar) {
    openLevel(1, 3);
    // The two thresholds must differ, or the coins would reach both stars at once and the goal
    // text couldn't tell which one it shows.
    ASSERT_LT(GameSetting::STAR1, GameSetting::STAR2);
    GameSetting::Current_Coins = GameSetting::STAR2;
    topBar().updateProgressCoin();
    // The threshold itself counts as reached: at exactly STAR2 the second star is lit and the bar
    // stands at three quarters, with the third star unlit.
    EXPECT_FLOAT_EQ(topBar().CoinBar->fillAmount(), 0.75f);
    EXPECT_EQ(topBar().imgStar1->spritePath(), topBar().imgStarReplacer);
    EXPECT_EQ(topBar().imgStar2->spritePath(), topBar().imgStarReplacer);
    EXPECT_NE(topBar().imgStar3->spritePath(), topBar().imgStarReplacer);
    // Past a star the goal shown is still the level's, not the threshold just passed.
    EXPECT_EQ(topBar().txtCoins->text,
              std::to_string(GameSetting::STAR2) + "/" + std::to_string(GameSetting::STAR1));
    EXPECT_NE(object("Canvas/GameTopBar/CoinsContainer/imgStar2").find("StarParticles"), nullptr);
    // Coins beyond the last star are shown in full, not cut to STAR3, and the goal beside them
    // stays STAR1.
    GameSetting::Current_Coins = GameSetting::STAR3 + 4;
    topBar().updateProgressCoin();
    EXPECT_EQ(topBar().txtCoins->text,
              std::to_string(GameSetting::STAR3 + 4) + "/" + std::to_string(GameSetting::STAR1));

    GameSetting::Current_Coins = -8;  // burnt food took the level below nothing
    topBar().updateProgressCoin();
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(topBar().txtCoins->text, "0/" + std::to_string(GameSetting::STAR1));
}

TEST_F(RestaurantManagerTest, CustomersExhaustedDecideBeforeTheClockAndPendingCoinsCountFirst) {
    openLevel(1, 6);  // timed
    closeMission();
    // Both endings are made true at once: two of two customers have left with none to come, and
    // the clock is at zero. The lose type then tells which was tested first.
    GameSetting::CUS_NUM = 2;
    manager()->CustomersLeftTableNbr = 2;
    topBar().countCustomer = 0;
    GameSetting::currentTimeLevel = 0;
    manager()->checkGameWinGameLose();
    EXPECT_EQ(GameSetting::gameLoseType, GameSetting::LoseType::CustomersExhausted);
    EXPECT_TRUE(offerShown());

    // The same moment with a pile on the counter worth the goal is a win.
    object("Canvas/CustomerBuyTime").setActive(false);
    // The offer paused the level, so play is restored by hand before a second decision is asked
    // for.
    GameSetting::_gameState = State::isPlaying;
    engine::GameObject& pile = object("Canvas/OrderPlaces/OrderPlace2/Coins");
    // No coins have been earned yet, so a pile worth STAR1 brings the total to exactly the goal.
    // The check has to collect it before judging, or this would be another loss.
    mustGet<game::CoinsEffect>(pile).coinValue = GameSetting::STAR1;
    pile.setActive(true);
    manager()->checkGameWinGameLose();
    EXPECT_EQ(GameSetting::Current_Coins, GameSetting::STAR1);
    EXPECT_EQ(GameSetting::_gameState, State::isGameWin);
    EXPECT_FALSE(pile.activeSelf());
    EXPECT_EQ(banners("PreWin"), 1u);
    EXPECT_EQ(banners("fireworks"), 1u);
    // Two seconds outlast the banner, after which the win screen takes its place.
    run.seconds(2);
    EXPECT_EQ(banners("PreWin"), 0u);
    EXPECT_TRUE(object("Canvas/GameWin").activeSelf());
    manager()->checkGameWinGameLose();  // a decided level stays decided
    EXPECT_EQ(banners("PreWin"), 0u);
}

// One decision to make: what is written into the counters, and the lose type that must come out.
// The name also becomes the test's suffix, so it has to be unique and free of spaces.
struct RuleCase {
    const char* name;
    int level;  // of restaurant 1
    GameSetting::LevelType levelType;
    int burned;
    int leftUnserved;
    bool lastCustomerWithGoal;
    GameSetting::LoseType expectedLoseType;  // None: won
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name << " (level " << c.level << ")";
}

class LevelRules : public RestaurantManagerTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(LevelRules, RuleBreaksLoseUnlessTheLastCustomerEndsTheLevelFirst) {
    const RuleCase& c = GetParam();
    openLevel(1, c.level);
    // The case relies on the level having this rule; on another type of level the broken counter
    // might mean nothing.
    ASSERT_EQ(GameSetting::levelType, c.levelType);
    closeMission();
    GameSetting::foodBurned = c.burned;
    GameSetting::customersLeftUnserved = c.leftUnserved;
    // All customers gone, none to come and coins at the goal: together these make a win, set up
    // beside the broken rule to see which one decides.
    if (c.lastCustomerWithGoal) {
        manager()->CustomersLeftTableNbr = GameSetting::CUS_NUM;
        topBar().countCustomer = 0;
        GameSetting::Current_Coins = GameSetting::STAR1;
    }
    manager()->checkGameWinGameLose();
    // A won level has no lose type and no offer to check, so the case ends here.
    if (c.expectedLoseType == GameSetting::LoseType::None) {
        EXPECT_EQ(GameSetting::_gameState, State::isGameWin);
        return;
    }
    EXPECT_EQ(GameSetting::gameLoseType, c.expectedLoseType);
    EXPECT_TRUE(offerShown());
}

// The last two cases share level 16 and one unserved customer. They differ only in the finished
// level with its goal met, which turns CustomerLeft into a win.
INSTANTIATE_TEST_SUITE_P(ByLevelType, LevelRules,
                         testing::Values(RuleCase{"FoodBurned", 8, GameSetting::LevelType::NoBurn,
                                                  1, 0, false, GameSetting::LoseType::FoodBurned},
                                         RuleCase{"CustomerLeft", 16, GameSetting::LevelType::NoRun,
                                                  0, 1, false, GameSetting::LoseType::CustomerLeft},
                                         RuleCase{"LastCustomerLeftWithTheGoal", 16,
                                                  GameSetting::LevelType::NoRun, 0, 1, true,
                                                  GameSetting::LoseType::None}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RestaurantManagerTest, ExtraTimeIsOfferedOnceThenTheLevelIsLost) {
    openLevel(1, 8);  // no burning allowed
    closeMission();
    GameSetting::foodBurned = 1;
    manager()->checkGameWinGameLose();
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(GameSetting::_gameState, State::isPause);

    ASSERT_TRUE(run.tap("Canvas/CustomerBuyTime/Window/LoseAndHide"));
    // This flag records that the offer has been used; it is set by declining as well.
    EXPECT_TRUE(GameSetting::customerBuyTimeActivated);
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(GameSetting::_gameState, State::isGameover);
    EXPECT_EQ(banners("PreLose"), 1u);
    // Losing clears the customers away, so none is left to find by tag.
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    run.seconds(1.6);
    EXPECT_EQ(banners("PreLose"), 0u);
    EXPECT_TRUE(object("Canvas/GameLost").activeSelf());
    // The burnt food still breaks the rule, so asking again shows that a lost level opens neither
    // a second offer nor a second banner.
    manager()->checkGameWinGameLose();
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(banners("PreLose"), 0u);
}

TEST_F(RestaurantManagerTest, ComboEndsFourSecondsAfterItsLastDishOrTheFrameAfterTheSixth) {
    openLevel(1, 1);
    closeMission();
    auto label = [&] { return &component<engine::Label>("Canvas/ComboTimerContainer/ComboCount"); };
    GameSetting::countComboDishesServed = 2;
    GameSetting::countComboTimer = 4.0f;
    label()->text = "2X";
    // At 3.9 s the four-second timer still has 0.1 s left and the combo stands; another 0.2 s
    // takes it past the end.
    run.seconds(3.9);
    EXPECT_EQ(GameSetting::countComboDishesServed, 2);
    run.seconds(0.2);
    EXPECT_EQ(GameSetting::countComboDishesServed, 0);
    EXPECT_EQ(GameSetting::countComboTimer, 0.0f);
    EXPECT_EQ(label()->text, "0");

    GameSetting::countComboDishesServed = 6;
    GameSetting::countComboTimer = 4.0f;
    label()->text = "6X";
    // The timer is full here, so only the sixth dish can end the combo within a single frame.
    run.frames(1);
    EXPECT_EQ(GameSetting::countComboTimer, 0.0f);
    EXPECT_EQ(GameSetting::countComboDishesServed, 0);
    EXPECT_EQ(label()->text, "0");
    EXPECT_FLOAT_EQ(
        component<engine::Image>("Canvas/ComboTimerContainer/ComboLoadingBar").fillAmount(), 0.0f);
}

TEST_F(RestaurantManagerTest, FullCombosBonusStaysUpAMomentAfterItsComboEndsThenHides) {
    openLevel(1, 1);
    closeMission();
    engine::GameObject& gold = object("Canvas/ComboTimerContainer/ComboGold");
    // The second round shows that the hiding delay starts afresh with each full combo rather than
    // working once.
    for (int combo = 1; combo <= 2; ++combo) {
        SCOPED_TRACE("full combo " + std::to_string(combo));
        // The sixth dish as the serving leaves it: the bonus shown, the fifth dish's time
        // still running.
        GameSetting::countComboDishesServed = 6;
        GameSetting::countComboTimer = 2.0f;
        gold.setActive(true);
        run.frames(1);
        ASSERT_EQ(GameSetting::countComboDishesServed, 0) << "the combo is over";
        EXPECT_TRUE(gold.activeSelf());
        // The bonus is checked 0.1 s before its time is up, then 0.1 s after it, which leaves room
        // for whole frames.
        run.seconds(game::RestaurantManager::kComboGoldSeconds - 0.1);
        EXPECT_TRUE(gold.activeSelf());
        run.seconds(0.2);
        EXPECT_FALSE(gold.activeSelf());
    }
}

TEST_F(RestaurantManagerTest, RenamedPlaqueChildIsReportedWithItsPathAndWhatThePlaqueHas) {
    const std::string asked = "Missing object \"Canvas/ComboTimerContainer/ComboCount\"";
    // The error is announced as expected before the level runs, ahead of the moment it is logged.
    expectErrorLine(asked);
    openLevel(1, 1);
    closeMission();
    // The rename comes after the level has opened, so the lookup that fails is the one made when
    // the combo ends.
    object("Canvas/ComboTimerContainer/ComboCount").setName("ComboCounter");
    auto& bar = component<engine::Image>("Canvas/ComboTimerContainer/ComboLoadingBar");
    // A third of the bar is filled so that its reset to zero can be seen; an empty bar would pass
    // without one.
    bar.setFillAmount(2.0f / 6.0f);
    GameSetting::countComboDishesServed = 2;
    GameSetting::countComboTimer = 0.5f;
    run.seconds(0.6);  // the combo runs out and its end resets the plaque

    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : engine::log().entries()) {
        if (entry.text.find(asked) != std::string::npos) lines.push_back(entry.text);
    }
    // One line means the missing child is reported once, not again on each frame.
    ASSERT_EQ(lines.size(), 1u);
    // The message has to help find the rename: it names the parent and the children actually
    // there, including the new name.
    for (const char* present :
         {"\"Canvas/ComboTimerContainer\" has ", "\"ComboCounter\"", "\"ComboLoadingBar\""}) {
        EXPECT_NE(lines[0].find(present), std::string::npos) << present << " in: " << lines[0];
    }
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f) << "the rest of the plaque is reset all the same";
}

}  // namespace
