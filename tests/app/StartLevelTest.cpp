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

// Runs the game headless with `options`' own script.
int run(app::Options options, const std::filesystem::path& saveDir) {
    options.headless = true;
    options.saveDir = saveDir;
    const testing_support::QuietLogGuard quiet;
    return app::GameApp(options).run();
}

// Opens a level as --start R L or --scene NAME does, past its mission popup.
int play(app::Options options, const std::filesystem::path& saveDir) {
    options.script = {{"Canvas/MissionPopup/btn-play", 0.0}};
    options.seconds = 1.0;
    return run(std::move(options), saveDir);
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
    ASSERT_NE(goal(1, 11), goal(2, 11));
    const std::filesystem::path saveDir = testing_support::freshScratchDir();
    app::Options scene;
    scene.scene = "Restaurant2";

    ASSERT_EQ(play(scene, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 2);
    EXPECT_EQ(game::GameSetting::currentLevel, 1);
    EXPECT_EQ(game::GameSetting::STAR1, goal(2, 1));

    app::Options start;
    // Past the tutorial levels, whose lessons stand over the mission popup.
    start.start = app::Options::LevelChoice{1, 11};
    ASSERT_EQ(play(start, saveDir), 0);
    ASSERT_EQ(play(scene, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 2);
    EXPECT_EQ(game::GameSetting::currentLevel, 11);
    EXPECT_EQ(game::GameSetting::STAR1, goal(2, 11));
}

// Without a level or scene asked for, the game opens the map: a new player goes on into the
// first level from there, once; a returning one stays on the map.
TEST(StartLevel, ThePlainGameOpensTheMapAndANewPlayerGoesIntoTheFirstLevelOnce) {
    const std::filesystem::path saveDir = testing_support::freshScratchDir();
    game::GameSetting::resetLevelState();
    app::Options first;
    first.script = {{"", 6.0}, {"Canvas/MissionPopup/btn-play", 0.0}};
    ASSERT_EQ(run(first, saveDir), 0);
    EXPECT_EQ(game::GameSetting::currentRestaurant, 1);
    EXPECT_EQ(game::GameSetting::currentLevel, 1);

    app::Options later;
    later.script = {{"", 6.0}, {"Canvas/ScrollView/Content/LevelsContainer/Level1", 0.0}};
    EXPECT_EQ(run(later, saveDir), 0) << "still on the map";
}

}  // namespace
