/*
 * Lets a bot play levels that have a tutorial from opening to decision and checks that the
 * tutorial ends, its orders are served and the level is won. The list of levels and the expected
 * numbers of taps and servings are both derived from the game's tutorial scripts, so a changed
 * script changes the test with it. The played loop gathers the actual numbers, keeping time in
 * simulated seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/bot/LevelBot.h"
#include "game/core/GameSetting.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialScripts.h"
#include "support/LevelSceneTest.h"

namespace {

using game::TutorialController;

struct TutorialLevel {
    int restaurant;
    int level;
};
void PrintTo(const TutorialLevel& l, std::ostream* os) {
    *os << "restaurant " << l.restaurant << " level " << l.level;
}

// GoogleTest calls this while registering tests, before a fixture or world exists. Within a
// restaurant the scan stops at the first level whose first step is negative, so it relies on
// tutorial levels following one another from level 1.
std::vector<TutorialLevel> tutorialLevels() {
    std::vector<TutorialLevel> levels;
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        for (int level = 1; game::firstTutorialStep(restaurant, level) >= 0; ++level) {
            levels.push_back({restaurant, level});
        }
    }
    return levels;
}

// How many of a level's tutorial steps the player must tap, and how many of those serve.
struct StepCounts {
    int taps = 0;
    int servings = 0;
};
// Steps that merely wait are left out, as the player does nothing for them. A script with one
// waiting step, one tap on a pan and one tap on a customer gives 2 taps and 1 serving.
StepCounts countSteps(const TutorialLevel& l) {
    StepCounts counts;
    for (const game::StepScript& step : game::levelTutorialScript(l.restaurant, l.level).steps) {
        if (step.advance == game::TutorialStep::Advance::Wait) continue;
        ++counts.taps;
        if (step.target.pick == game::StepTarget::Pick::Customer) ++counts.servings;
    }
    return counts;
}

constexpr double kPayingSeconds = 2.5;

class TutorialPlayed : public testing_support::LevelSceneTest,
                       public testing::WithParamInterface<TutorialLevel> {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that the setup already sees it.
        withTutorials = true;
        LevelSceneTest::SetUp();
    }
};

// A player who taps only what each step points at gets through the tutorial, serving every
// scripted order on the way, and wins the level.
TEST_P(TutorialPlayed, ByFollowingItsStepsTheBotFinishesItAndWinsTheLevel) {
    const auto [restaurant, level] = GetParam();
    openLevel(restaurant, level);
    game::LevelBot bot(world, {});
    const std::string done = game::keys::tutorialDone(restaurant, level);
    int tutorialTaps = 0;
    // Stays -1 if the level is decided before the sample below is taken, which makes the check on
    // servings fail even where none are expected.
    int servedInTutorial = -1;
    double endedAt = -1;
    double spent = 0;
    // The limit of 600 simulated seconds keeps a stuck bot from looping forever; the check for a
    // win then reports it.
    while (!game::GameSetting::levelDecided() && spent < 600) {
        // Read before tapping, because the tap may itself end the tutorial and must still count as
        // one of its taps.
        const bool during = TutorialController::running();
        if (engine::GameObject* target = bot.nextTap()) {
            if (during) {
                ++tutorialTaps;
                // During the tutorial the tapped target must be reachable. Afterwards a tap that
                // misses is tolerated and its result ignored.
                ASSERT_TRUE(run.tap(*target)) << engine::pathOf(*target) << " is covered";
            } else {
                run.tap(*target);
            }
            // A tap is booked as two frames, an idle turn as one.
            spent += 2 * run.frameSeconds();
        } else {
            run.frames(1);
            spent += run.frameSeconds();
        }
        // The last serving tap ends the tutorial as the chef sets off: the customers it
        // served have paid a moment later, before any other can be.
        if (endedAt < 0 && world.preferences()->hasKey(done)) endedAt = spent;
        // Sampled once, on the first turn more than 2.5 seconds after the end: with the end at 40,
        // that is the first turn past 42.5. Later servings then stay out of the number.
        if (servedInTutorial < 0 && endedAt >= 0 && spent > endedAt + kPayingSeconds) {
            servedInTutorial = game::GameSetting::customersServed;
        }
    }
    EXPECT_TRUE(world.preferences()->hasKey(done)) << "the tutorial never ended";
    const StepCounts steps = countSteps(GetParam());
    // A lower bound, since a tap made during the tutorial is counted whether or not it moves the
    // step on.
    EXPECT_GE(tutorialTaps, steps.taps);
    EXPECT_GE(servedInTutorial, steps.servings) << "a scripted order went unserved";
    EXPECT_EQ(game::GameSetting::customersLeftUnserved, 0);
    EXPECT_EQ(game::GameSetting::_gameState, game::GameSetting::GameState::isGameWin);
}

INSTANTIATE_TEST_SUITE_P(EveryTutorialLevel, TutorialPlayed, testing::ValuesIn(tutorialLevels()),
                         [](const auto& testCase) {
                             return "Restaurant" + std::to_string(testCase.param.restaurant) +
                                    "Level" + std::to_string(testCase.param.level);
                         });

}  // namespace
