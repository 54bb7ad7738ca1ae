#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "support/QuietLogGuard.h"

namespace {

int startLevel(int restaurant, int level) {
    app::Options options;
    options.headless = true;
    options.saveDir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "StartLevel";
    options.start = app::Options::LevelChoice{restaurant, level};
    options.script = {{"Canvas/MissionPopup/btn-play", 0.0}};
    options.seconds = 1.0;
    const testing_support::QuietLogGuard quiet;
    return app::GameApp(options).run();
}

TEST(StartLevel, OpensAnExistingLevelAndRefusesOneThatIsNot) {
    EXPECT_EQ(startLevel(2, 30), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(startLevel(2, 31), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("there is no level 31 in restaurant 2"), std::string::npos) << said;
}

}  // namespace
