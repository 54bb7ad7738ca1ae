/*
 * Follows the map's first launch: with the already-started flag deleted, opening the map stores it
 * and leads into the first restaurant, and the next opening stays on the map. MapTest::SetUp()
 * stores the flag, so a test must delete it before openMap().
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "game/core/SceneNames.h"
#include "game/progress/StoreKeys.h"
#include "support/Lookups.h"

namespace {

class InitialLoadingTest : public map_test::MapTest {};

// A new player, who has seen no tutorial either.
class FirstLaunchTest : public map_test::MapTest {
protected:
    // Set in the constructor because gtest runs SetUp() after it, so the choice is already made
    // there.
    FirstLaunchTest() { withTutorials = true; }
};

TEST_F(InitialLoadingTest, ANewInstallGoesIntoTheFirstRestaurantOnce) {
    prefs().deleteKey(game::keys::alreadyStarted);
    openMap();
    EXPECT_EQ(prefs().getInt(game::keys::alreadyStarted), 1);
    run.seconds(6.0);
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant1");

    // The flag is now 1, so this opening takes the returning player's path.
    openMap();
    EXPECT_EQ(world.find("InitialLoading"), nullptr) << "it removes itself";
    run.seconds(6.0);
    EXPECT_EQ(world.scenes().activeSceneName(), game::names::mapScene);
}

TEST_F(FirstLaunchTest, TheMapsFirstTutorialStepWaitsUnderTheLoadingOverlay) {
    prefs().deleteKey(game::keys::alreadyStarted);
    openMap();
    run.seconds(1.0);
    const engine::GameObject& canvas = testing_support::mustFind(world, game::names::canvas);
    const engine::GameObject& overlay = testing_support::mustFind(world, "Canvas/Loading");
    EXPECT_EQ(&canvas.child(canvas.childCount() - 1), &overlay)
        << "the overlay covers the map and its tutorial";
    EXPECT_TRUE(testing_support::mustFind(world, "Canvas/Tutorial").activeSelf());
}

}  // namespace
