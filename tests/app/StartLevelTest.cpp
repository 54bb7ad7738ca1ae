#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "game/GameData.h"
#include "game/core/DataRoot.h"
#include "game/core/GameSetting.h"
#include "support/QuietLogGuard.h"
#include "support/ScratchStore.h"
#include "support/TestSprites.h"

namespace {

// Opens a level as --start R L or --scene NAME does, past its mission popup.
int play(app::Options options, const std::filesystem::path& saveDir) {
    options.headless = true;
    options.saveDir = saveDir;
    options.script = {{"Canvas/MissionPopup/btn-play", 0.0}};
    options.seconds = 1.0;
    const testing_support::QuietLogGuard quiet;
    return app::GameApp(options).run();
}

int startLevel(int restaurant, int level) {
    app::Options options;
    options.start = app::Options::LevelChoice{restaurant, level};
    return play(options, std::filesystem::path(BRASOVA_TEST_SCRATCH) / "StartLevel");
}

TEST(StartLevel, OpensAnExistingLevelAndRefusesOneThatIsNot) {
    EXPECT_EQ(startLevel(2, 30), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(startLevel(2, 31), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("there is no level 31 in restaurant 2"), std::string::npos) << said;
}

// The scene of a restaurant plays one of its own levels: the stored level, or the first while
// none is stored, whichever restaurant the store last had.
TEST(StartLevel, ARestaurantsScenePlaysTheStoredLevelOfThatRestaurant) {
    const game::GameDataResult data =
        game::loadGameData(game::locateDataDirectory(), testing_support::gameAssetDirectory());
    ASSERT_TRUE(data.ok());
    const auto goal = [&](int restaurant, int level) {
        return data.data.levels.at(restaurant - 1).levelDB.at(level - 1).star1;
    };
    ASSERT_NE(goal(1, 1), goal(2, 1));
    ASSERT_NE(goal(1, 5), goal(2, 5));
    const std::filesystem::path saveDir = testing_support::freshScratchDir();
    app::Options scene;
    scene.scene = "Restaurant2";

    ASSERT_EQ(play(scene, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 2);
    EXPECT_EQ(game::GameSetting::currentLevel, 1);
    EXPECT_EQ(game::GameSetting::STAR1, goal(2, 1));

    app::Options start;
    start.start = app::Options::LevelChoice{1, 5};
    ASSERT_EQ(play(start, saveDir), 0);
    ASSERT_EQ(play(scene, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 2);
    EXPECT_EQ(game::GameSetting::currentLevel, 5);
    EXPECT_EQ(game::GameSetting::STAR1, goal(2, 5));
}

// Without a level or scene asked for, the game opens where the player left off: a new player
// in the first level, a returning one in the level they last played.
TEST(StartLevel, ThePlainGameContinuesWhereThePlayerLeftOff) {
    const std::filesystem::path saveDir = testing_support::freshScratchDir();
    game::GameSetting::resetLevelState();
    ASSERT_EQ(play({}, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 1);
    EXPECT_EQ(game::GameSetting::currentLevel, 1);

    app::Options start;
    start.start = app::Options::LevelChoice{3, 7};
    ASSERT_EQ(play(start, saveDir), 0);
    game::GameSetting::resetLevelState();
    ASSERT_EQ(play({}, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 3);
    EXPECT_EQ(game::GameSetting::currentLevel, 7);
}

}  // namespace
