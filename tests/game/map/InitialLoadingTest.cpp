#include <gtest/gtest.h>

#include "MapFixture.h"
#include "game/core/SceneNames.h"
#include "game/progress/StoreKeys.h"

namespace {

class InitialLoadingTest : public map_test::MapTest {};

TEST_F(InitialLoadingTest, ANewInstallGoesIntoTheFirstRestaurantOnce) {
    prefs().deleteKey(game::keys::alreadyStarted);
    openMap();
    EXPECT_EQ(prefs().getInt(game::keys::alreadyStarted), 1);
    run.seconds(6.0);
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant1");

    openMap();
    EXPECT_EQ(world.find("InitialLoading"), nullptr) << "it removes itself";
    run.seconds(6.0);
    EXPECT_EQ(world.scenes().activeSceneName(), game::names::mapScene);
}

}  // namespace
