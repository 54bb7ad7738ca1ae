/*
 * Runs the game's data validation on the shipped data and on copies broken on purpose, then reads
 * the exit code and the message on stderr. Each test damages its own scratch copy, so the shipped
 * files stay untouched and the tests cannot disturb each other.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/GameApp.h"
#include "game/core/DataRoot.h"
#include "support/QuietLogGuard.h"

namespace {

namespace fs = std::filesystem;

int validate(const fs::path& dir) {
    const testing_support::QuietLogGuard quiet;
    app::Options options;
    options.validateData = dir;
    return app::GameApp(options).run();
}

// A copy of the shipped data in the scratch folder `name`.
fs::path shippedCopy(const std::string& name) {
    const auto copy = fs::path(BRASOVA_TEST_SCRATCH) / name;
    // A copy left by an earlier run may hold broken files, so it goes first. Only the parent is
    // then created; the recursive copy makes the folder itself.
    fs::remove_all(copy);
    fs::create_directories(copy.parent_path());
    fs::copy(game::locateDataDirectory(), copy, fs::copy_options::recursive);
    return copy;
}

TEST(ValidateData, PassesOnTheShippedDataAndFailsNamingTheFaultOnABrokenCopy) {
    EXPECT_EQ(validate(game::locateDataDirectory()), 0);

    const auto copy = shippedCopy("ValidateData");
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(copy / "levels.json"));
    // Indexes count from 0, the message from 1: [1] and [13] are restaurant 2, level 14.
    auto& level = levels["restaurantDB"][1]["levelDB"][13];
    level["star2"] = level["star1"].get<int>() - 30;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before validation reads it.
    std::ofstream(copy / "levels.json") << levels.dump(1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(validate(copy), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("levels.json: restaurant 2, level 14: star2 ("), std::string::npos) << said;
    EXPECT_NE(said.find("is below star1"), std::string::npos) << said;
}

// A directory named settings.json used to abort the game, a FIFO to hang it.
TEST(ValidateData, ASettingsFileThatIsNoRegularFileIsNamed) {
    const auto copy = shippedCopy("ValidateDataSettings");
    const fs::path settings = copy / "settings.json";
    const std::pair<const char*, void (*)(const fs::path&)> kinds[] = {
        {"a directory", [](const fs::path& file) { fs::create_directory(file); }},
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // Clears the name for the next kind: first the copied regular file, then the directory
        // made in the round before.
        fs::remove_all(settings);
        make(settings);
        testing::internal::CaptureStderr();
        EXPECT_EQ(validate(copy), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("settings.json: cannot be read from " + settings.string() + ": it is " +
                            kind + ", not a regular file"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
