/*
 * Plays the whole campaign with tutorials switched on, then looks in the store for the mark each
 * tutorial leaves when it is done. The list of marks is built from the tutorial table, so it
 * follows changes there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Campaign.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "support/LevelSceneTest.h"

namespace {

class TutorialCampaign : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        // Set before the base SetUp() so that the choice is already in place while the scene is
        // prepared.
        withTutorials = true;
        LevelSceneTest::SetUp();
    }
};

// From a fresh store the whole game, map and interior scene included, goes through every
// tutorial and finishes each.
TEST_F(TutorialCampaign, AFreshGamePassesThroughEveryTutorial) {
    app::CampaignSettings settings;
    const app::CampaignReport report = app::playCampaign(world, settings);
    ASSERT_TRUE(report.finished) << report.stoppedBecause;
    std::vector<std::string> marks = {game::keys::tutMap1, game::keys::tutMap2,
                                      game::keys::tutInteriorUpgrade};
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        // Stops at the first level without a tutorial, so a restaurant's tutorials must run
        // unbroken from level 1.
        for (int level = 1; game::firstTutorialStep(restaurant, level) >= 0; ++level) {
            marks.push_back(game::keys::tutorialDone(restaurant, level));
        }
    }
    for (const std::string& mark : marks) {
        EXPECT_TRUE(world.preferences()->hasKey(mark)) << mark;
    }
}

}  // namespace
