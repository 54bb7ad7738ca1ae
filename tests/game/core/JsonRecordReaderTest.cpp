#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/JsonRecordReader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct UnreadableFile {
    const char* name;
    void (*make)(const fs::path& file);
    std::string reason;
};

void PrintTo(const UnreadableFile& file, std::ostream* out) {
    *out << file.name;
}

class ReadDataFileTest : public testing::TestWithParam<UnreadableFile> {};

TEST_P(ReadDataFileTest, RefusesWithTheFileAndTheReasonNamed) {
    const fs::path dir = fs::path(BRASOVA_TEST_SCRATCH) / "ReadDataFileTest" / GetParam().name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "levels.json";
    GetParam().make(file);

    std::vector<std::string> errors{"an earlier line"};
    EXPECT_EQ(readDataFile(file, errors), std::nullopt);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "an earlier line", "levels.json: cannot be read from " + file.string() +
                                                 ": " + GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadDataFileTest,
    testing::Values(
        UnreadableFile{"Missing", [](const fs::path&) {}, "No such file or directory"},
        UnreadableFile{"Directory", [](const fs::path& file) { fs::create_directory(file); },
                       "it is a directory, not a regular file"},
        UnreadableFile{"Fifo", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
                       "it is a FIFO, not a regular file"},
        UnreadableFile{"OverTheCap",
                       [](const fs::path& file) {
                           std::ofstream{file};
                           fs::resize_file(file, kMaxDataFileBytes + 1);
                       },
                       "it holds 16777217 bytes, more than the 16 MiB a data file may hold"}),
    [](const testing::TestParamInfo<UnreadableFile>& tested) { return tested.param.name; });

TEST(ReadDataFile, GivesTheBytesOfARegularFile) {
    const fs::path file = fs::path(BRASOVA_TEST_SCRATCH) / "ReadDataFileTest" / "plain.json";
    fs::create_directories(file.parent_path());
    const std::string bytes("{\"a\": 1}\n\0tail", 14);
    std::ofstream(file, std::ios::binary) << bytes;
    std::vector<std::string> errors;
    EXPECT_EQ(readDataFile(file, errors), bytes);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game
