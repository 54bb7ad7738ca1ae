/*
 * Runs the built game as a separate process and judges it by its exit status, what it printed and
 * the files it left. The runs go through runProgram, which builds a shell command and collects its
 * output. Tests work in a scratch folder, and runs that play or draw keep their saves there. When
 * the dynamic loader is told to list its files, its lines land in the same output, so searching
 * for a library's name shows whether it was mapped.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "support/ScratchStore.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Stays -1 when the command could not be started, which exitedWith does not take for an exit.
    int status = -1;     // as waitpid gives it
    std::string output;  // stdout and stderr together
};

// A program of the game as a player or a script starts it, with `environment` set
// ("NAME=value ..."), its media library sought beside `program`.
ProgramRun runProgram(const fs::path& program, const std::string& environment,
                      const std::string& arguments) {
    // The variables stand before the program, so the shell sets them for it alone. For example:
    // LD_DEBUG=files '/path/brasova' --headless 2>&1. The quotes keep a path with spaces in one
    // piece.
    const std::string command = environment + " '" + program.string() + "' " + arguments + " 2>&1";
    ProgramRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe.get())) run.output += chunk.data();
    // The status comes from pclose, so the pipe is released from its owner first; otherwise it
    // would be closed a second time on return.
    run.status = pclose(pipe.release());
    return run;
}

ProgramRun runGame(const std::string& environment, const std::string& arguments) {
    return runProgram(BRASOVA_PROGRAM, environment, arguments);
}

// The raw status is not the exit code: on Linux a program that exits with 1 gives 256.
bool exitedWith(const ProgramRun& run, int code) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

// The leading space lets callers append this straight to their other arguments.
std::string saveDir(const fs::path& dir, const std::string& name) {
    return " --save-dir '" + (dir / name).string() + "'";
}

// With the dynamic loader naming every library it maps.
constexpr const char* kListLibraries = "LD_DEBUG=files";
// SDL's stand-in drivers: a window and a mixer without a display or a sound card.
constexpr const char* kNoDevices = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(Program, AHeadlessBotRunMapsNoSdlAndAScreenshotLoadsTheMediaLibrary) {
    const fs::path dir = testing_support::freshScratchDir();
    const ProgramRun bot =
        runGame(kListLibraries, "--headless --autoplay 1 1" + saveDir(dir, "bot"));
    ASSERT_EQ(bot.status, 0) << bot.output;
    EXPECT_NE(bot.output.find("\"result\":\"won\""), std::string::npos) << bot.output;
    EXPECT_EQ(bot.output.find("libSDL2"), std::string::npos)
        << "SDL mapped for a run that draws nothing";
    EXPECT_EQ(bot.output.find("librsvg"), std::string::npos);

    const fs::path shot = dir / "shot.png";
    const ProgramRun picture =
        runGame(kListLibraries, "--headless --start 1 1 --size 320x180 --screenshot '" +
                                    shot.string() + "'" + saveDir(dir, "shot"));
    ASSERT_EQ(picture.status, 0) << picture.output;
    // Also proves that the loader's list reaches the output, without which the missing names above
    // would mean nothing.
    EXPECT_NE(picture.output.find("libbrasova_media.so"), std::string::npos);
    // file_size throws when the picture was not written, which fails the test as well.
    EXPECT_GT(fs::file_size(shot), 1000u) << "an empty picture";
}

// --verbose turns on the echo of the program's log alone: a log of the library's own would
// keep the window's info lines to itself.
TEST(Program, TheMediaLibraryWritesToTheProgramsLog) {
    const fs::path dir = testing_support::freshScratchDir();
    const ProgramRun window = runGame(kNoDevices, "--verbose --frames 2" + saveDir(dir, "w"));
    ASSERT_EQ(window.status, 0) << window.output;
    EXPECT_NE(window.output.find("Window: renderer"), std::string::npos) << window.output;
    EXPECT_NE(window.output.find("First frame presented"), std::string::npos) << window.output;
}

TEST(Program, WithoutItsMediaLibraryTheProgramNamesWhereItLookedAndStillPlaysHeadless) {
    const fs::path dir = testing_support::freshScratchDir();
    const fs::path program = dir / fs::path(BRASOVA_PROGRAM).filename();
    std::error_code linkError;
    // A hard link is a full name for the same file, so the program appears to live in the scratch
    // folder, where no media library lies beside it. Linking fails across file systems, and then
    // the program is copied.
    fs::create_hard_link(BRASOVA_PROGRAM, program, linkError);
    if (linkError) fs::copy_file(BRASOVA_PROGRAM, program);
    const std::string missing = (dir / "libbrasova_media.so").string();

    // The two ways to need drawing, a screenshot without a window and a window, must fail with the
    // same message.
    for (const std::string& drawing : std::array<std::string, 2>{
             "--headless --start 1 1 --screenshot '" + (dir / "shot.png").string() + "'",
             "--frames 1"}) {
        const ProgramRun run = runProgram(program, kNoDevices, drawing + saveDir(dir, "s"));
        EXPECT_TRUE(exitedWith(run, 1)) << drawing << ": " << run.output;
        EXPECT_NE(run.output.find("the media library is missing: neither " + missing),
                  std::string::npos)
            << drawing << ": " << run.output;
    }
    const ProgramRun bot = runProgram(program, "", "--headless --autoplay 1 1" + saveDir(dir, "b"));
    EXPECT_TRUE(exitedWith(bot, 0)) << bot.output;
}

TEST(Program, AnInstalledGameRunsFromItsPrefixWithItsOwnArtAndData) {
    const fs::path prefix = testing_support::freshScratchDir() / "prefix";
    // Here the program run is CMake itself, installing the build folder into the scratch prefix.
    const ProgramRun install = runProgram(
        BRASOVA_CMAKE, "", "--install '" BRASOVA_BUILD_DIR "' --prefix '" + prefix.string() + "'");
    ASSERT_TRUE(exitedWith(install, 0)) << install.output;
    for (const char* file :
         {"share/applications/brasova.desktop", "share/icons/hicolor/scalable/apps/brasova.svg",
          "share/brasova/data/levels.json", "share/brasova/assets/fonts"}) {
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }
    const fs::path program = prefix / "bin" / "brasova";
    // No variable points it anywhere: what it finds, it finds from where it was installed.
    const std::string unset = "env -u BRASOVA_ASSETS -u BRASOVA_DATA " + std::string(kNoDevices);

    const ProgramRun help = runProgram(program, unset, "--help");
    ASSERT_TRUE(exitedWith(help, 0)) << help.output;
    // The help text names the asset and data folders in use, so it shows that they were found
    // under the prefix.
    EXPECT_NE(help.output.find((prefix / "share/brasova/assets").string()), std::string::npos)
        << help.output;
    EXPECT_NE(help.output.find((prefix / "share/brasova/data").string()), std::string::npos)
        << help.output;
    EXPECT_NE(runProgram(program, unset, "--version").output.find("brasova "), std::string::npos);

    // The picture and saves go beside the prefix, not into the installed tree.
    const fs::path dir = prefix.parent_path();
    const ProgramRun shot = runProgram(program, unset,
                                       "--headless --start 1 1 --screenshot '" +
                                           (dir / "shot.png").string() + "'" + saveDir(dir, "s"));
    EXPECT_TRUE(exitedWith(shot, 0)) << shot.output;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

}  // namespace
