/*
 * Plays the automatic tour in a simulated world, tapping what it asks for until it says it is
 * finished, and compares the scenes passed through with the expected route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowPlayer.h"
#include "game/level/LevelStart.h"
#include "game/scenes/LoadScreenScene.h"
#include "support/LevelSceneTest.h"

namespace {

class TourTest : public testing_support::LevelSceneTest {};

// The measuring run must really show every restaurant and the map between them.
TEST_F(TourTest, PlaysTheFirstLevelOfEachRestaurantWithTheMapBetweenThenCloses) {
    ASSERT_TRUE(game::startLevel(world, 1, 1));
    app::Tour tour(world);
    std::vector<std::string> shown;
    bool closed = false;
    constexpr int kLimit = 60 * 60 * 10;  // ten simulated minutes
    for (int frame = 0; frame < kLimit && !closed; ++frame) {
        // Without a target the world still has to advance a frame, or loads and waits would never
        // end.
        if (engine::GameObject* target = tour.nextTap()) {
            run.tap(*target);
        } else {
            run.frames(1);
        }
        const std::string& scene = world.scenes().activeSceneName();
        // Loading screens are left out and a scene that stays active counts once, so the list
        // holds only changes of scene.
        if (scene != game::kLoadScreenScene && (shown.empty() || shown.back() != scene))
            shown.push_back(scene);
        closed = tour.finished(run.frameSeconds());
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, (std::vector<std::string>{"Restaurant1", "Map", "Restaurant2", "Map",
                                               "Restaurant3", "Map", "Restaurant4", "Map"}));
}

}  // namespace
