#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/ScratchStore.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The game's own program, as a player or a script starts it, with the dynamic loader naming
// every library it maps.
ProgramRun runProgram(const std::string& arguments) {
    const std::string command =
        "LD_DEBUG=files '" + std::string(BRASOVA_PROGRAM) + "' " + arguments + " 2>&1";
    ProgramRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe.get())) run.output += chunk.data();
    run.status = pclose(pipe.release());
    return run;
}

TEST(Program, AHeadlessBotRunMapsNoSdlAndAScreenshotLoadsTheMediaLibrary) {
    const std::filesystem::path dir = testing_support::freshScratchDir();
    const ProgramRun bot =
        runProgram("--headless --autoplay 1 1 --save-dir '" + (dir / "bot").string() + "'");
    ASSERT_EQ(bot.status, 0) << bot.output;
    EXPECT_NE(bot.output.find("\"result\":\"won\""), std::string::npos) << bot.output;
    EXPECT_EQ(bot.output.find("libSDL2"), std::string::npos)
        << "SDL mapped for a run that draws nothing";
    EXPECT_EQ(bot.output.find("librsvg"), std::string::npos);

    const std::filesystem::path shot = dir / "shot.png";
    const ProgramRun picture =
        runProgram("--headless --start 1 1 --size 320x180 --screenshot '" + shot.string() +
                   "' --save-dir '" + (dir / "shot").string() + "'");
    ASSERT_EQ(picture.status, 0) << picture.output;
    EXPECT_NE(picture.output.find("libbrasova_media.so"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "an empty picture";
}

}  // namespace
