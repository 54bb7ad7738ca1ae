/*
 * Writes a small made-up session through app::FrameLog and checks the file, first as exact text
 * and then through the Python script that summarises it. Notes wait in the log until the next
 * frame, whose line carries them in its last column. The helpers name the file after the running
 * test, so they work only inside one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/FrameLog.h"

namespace {

// Gives each test a file of its own, such as FrameLog/TheSessionBenchReadsItBack.tsv under the
// scratch root, and creates the folder on the way.
std::filesystem::path scratchLog() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / test->test_suite_name();
    std::filesystem::create_directories(dir);
    return dir / (std::string(test->name()) + ".tsv");
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The exit code and output of a command.
std::pair<int, std::string> run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    // -1 marks a command that did not exit by itself, and cannot be mistaken for an exit code,
    // which runs from 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

void writeSession(const std::filesystem::path& file) {
    // The log lives only as long as this function, so callers read the file after it is gone.
    app::FrameLog log(file);
    log.note("scene Map");
    log.frame(1200.0, 80.0, 70.0, 1280.0);  // start-up: reported apart
    log.frame(1280.0, 5.0, 4.5, 16.7);
    log.note("popup PrePlay");
    log.note("sound Sound/sound_button_click");
    log.frame(1297.0, 40.25, 12.0, 41.5);  // waited for a processor mostly
}

TEST(FrameLog, WritesAFrameALineWithItsEventsUnderTheHeader) {
    const auto file = scratchLog();
    writeSession(file);
    // Frames count from 1 and times have three decimals. The second frame had no notes, so its
    // line ends in a tab and an empty column.
    EXPECT_EQ(contentOf(file), std::string(app::FrameLog::kHeader) +
                                   "\n"
                                   "1\t1200.000\t80.000\t70.000\t1280.000\tscene Map\n"
                                   "2\t1280.000\t5.000\t4.500\t16.700\t\n"
                                   "3\t1297.000\t40.250\t12.000\t41.500\tpopup PrePlay; sound "
                                   "Sound/sound_button_click\n");
}

// The bench tool reads what the game writes: the slow frame is found with its events, and
// the start-up frame does not count as a hitch.
TEST(FrameLog, TheSessionBenchReadsItBack) {
    const auto file = scratchLog();
    writeSession(file);
    const auto [code, output] =
        run("python3 " BRASOVA_SOURCE_ROOT "/tools/bench-session.py --summary " + file.string());
    EXPECT_EQ(code, 1) << "one frame over 33 ms\n" << output;
    EXPECT_NE(output.find("over 33 ms: 1"), std::string::npos) << output;
    // 40.25 lies exactly between two tenths and Python rounds it to the even one, hence 40.2.
    EXPECT_NE(output.find("41.5 ms (work  40.2, cpu  12.0)  popup PrePlay; sound "
                          "Sound/sound_button_click"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("first presented at 1280.0 ms (scene Map)"), std::string::npos) << output;
    EXPECT_NE(output.find("frames over 33 ms of it: 0"), std::string::npos)
        << "the slow frame's own processor time was short\n"
        << output;
}

TEST(FrameLog, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    // Nothing creates the "missing" folder, since scratchLog makes only the folder above it.
    const std::filesystem::path file = scratchLog().parent_path() / "missing" / "frames.tsv";
    try {
        app::FrameLog log(file);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

}  // namespace
