#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "game/core/DataRoot.h"

namespace {

int validate(const std::filesystem::path& dir) {
    app::Options options;
    options.validateData = dir;
    return app::GameApp(options).run();
}

TEST(ValidateData, PassesOnTheShippedDataAndFailsNamingTheFaultOnABrokenCopy) {
    EXPECT_EQ(validate(game::locateDataDirectory()), 0);

    const auto copy = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "ValidateData";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy(game::locateDataDirectory(), copy, std::filesystem::copy_options::recursive);
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(copy / "levels.json"));
    auto& level = levels["restaurantDB"][1]["levelDB"][13];
    level["star2"] = level["star1"].get<int>() - 30;
    std::ofstream(copy / "levels.json") << levels.dump(1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(validate(copy), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("levels.json: restaurant 2, level 14: star2 ("), std::string::npos) << said;
    EXPECT_NE(said.find("is below star1"), std::string::npos) << said;
}

}  // namespace
