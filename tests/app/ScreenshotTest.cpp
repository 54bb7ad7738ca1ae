/*
 * Runs the game headless with a screenshot path that cannot be opened and checks exit code 1, a
 * silent stdout and an error on stderr with the path and the system's reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "support/QuietLogGuard.h"
#include "support/ScratchStore.h"

namespace {

TEST(Screenshot, OneThatCannotBeWrittenFailsNamingThePathAndTheReason) {
    const testing_support::QuietLogGuard quiet;
    app::Options options;
    options.headless = true;
    options.saveDir = testing_support::freshScratchDir();
    // Nothing creates the folder "missing", so the write fails with "No such file or directory".
    options.screenshot = *options.saveDir / "missing" / "shot.png";
    options.width = options.height = 64;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::GameApp(options).run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(said.find("cannot write the screenshot to \"" + options.screenshot->string() +
                        "\": No such file or directory"),
              std::string::npos)
        << said;
}

}  // namespace
