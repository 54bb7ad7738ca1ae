/*
 * Checks how a data file becomes a parsed document: its bytes are read, then the JSON is parsed
 * and refused if an object repeats a key. Both steps report failure in the same way, by returning
 * no value and adding lines to the caller's error list, so the tests compare the result and the
 * list together. Two tables of cases drive the refusals, and the last tests cover the shortening
 * that keeps echoed input from flooding a message. The file tests write below the
 * BRASOVA_TEST_SCRATCH directory.
 */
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

// One kind of path that must be refused. make receives a path whose parent directory already
// exists and leaves the obstacle there; reason is the end of the expected message. name becomes
// both the test's name and its directory, so it must be unique and hold only characters GoogleTest
// accepts in test names.
struct UnreadableFile {
    const char* name;
    void (*make)(const fs::path& file);
    std::string reason;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const UnreadableFile& file, std::ostream* out) {
    *out << file.name;
}

class ReadDataFileTest : public testing::TestWithParam<UnreadableFile> {};

TEST_P(ReadDataFileTest, RefusesWithTheFileAndTheReasonNamed) {
    const fs::path dir = fs::path(BRASOVA_TEST_SCRATCH) / "ReadDataFileTest" / GetParam().name;
    // Leftovers of an earlier run would spoil the cases: "Missing" needs an empty directory, and
    // mkfifo fails on a path that exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "levels.json";
    GetParam().make(file);

    // The list starts with a line in it to show that the reader appends and keeps what other steps
    // reported.
    std::vector<std::string> errors{"an earlier line"};
    EXPECT_EQ(readDataFile(file, errors), std::nullopt);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "an earlier line", "levels.json: cannot be read from " + file.string() +
                                                 ": " + GetParam().reason}));
}

// The FIFO has no writer, so an ordinary blocking open for reading would hang the test; the kind
// of file has to be known before that.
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
                           // resize_file needs an existing file. The temporary stream creates an
                           // empty one and closes it at the end of the statement.
                           std::ofstream{file};
                           // One byte over the limit, the smallest size to be refused: 16 * 1024 *
                           // 1024 + 1 = 16777217, the number in the message.
                           fs::resize_file(file, kMaxDataFileBytes + 1);
                       },
                       "it holds 16777217 bytes, more than the 16 MiB a data file may hold"}),
    [](const testing::TestParamInfo<UnreadableFile>& tested) { return tested.param.name; });

TEST(ReadDataFile, GivesTheBytesOfARegularFile) {
    const fs::path file = fs::path(BRASOVA_TEST_SCRATCH) / "ReadDataFileTest" / "plain.json";
    fs::create_directories(file.parent_path());
    // The explicit length keeps the null byte and the tail: 8 bytes of JSON, a newline, the null
    // and 4 letters make 14. Without it the string would end after 9 bytes.
    const std::string bytes("{\"a\": 1}\n\0tail", 14);
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read; binary mode keeps the newline untranslated.
    std::ofstream(file, std::ios::binary) << bytes;
    std::vector<std::string> errors;
    EXPECT_EQ(readDataFile(file, errors), bytes);
    EXPECT_TRUE(errors.empty());
}

// A document and the exact error lines it must produce. An empty list of lines means the document
// must be accepted.
struct RepeatedKeys {
    const char* name;
    std::string document;
    std::vector<std::string> lines;
};

void PrintTo(const RepeatedKeys& keys, std::ostream* out) {
    *out << keys.name;
}

class RepeatedKeysTest : public testing::TestWithParam<RepeatedKeys> {};

// The parsed tree would keep only the last of them, silently.
TEST_P(RepeatedKeysTest, AreRefusedWithTheKeyAndItsObjectNamed) {
    std::vector<std::string> errors;
    const auto document = parseJsonDocument(GetParam().document, "levels.json", errors);
    EXPECT_EQ(document.has_value(), GetParam().lines.empty());
    EXPECT_EQ(errors, GetParam().lines);
}

// Objects are named by JSON Pointer with indexes from zero, and a top-level object gets no path.
// Inside a key "/" is written "~1" and "~" is written "~0", so "x/y~" appears as "x~1y~0". A key
// given three times in one object still yields one line, while the same key in separate objects is
// no repeat.
INSTANTIATE_TEST_SUITE_P(
    Documents, RepeatedKeysTest,
    testing::Values(
        RepeatedKeys{"TopLevel",
                     R"({"restaurantDB": [], "restaurantDB": []})",
                     {"levels.json: key \"restaurantDB\" is given more than once"}},
        RepeatedKeys{"NestedThreeTimes",
                     R"({"restaurantDB": [{"levelDB": [{"star1": 1},
                         {"star1": 1, "star2": 2, "star1": 3, "star1": 4}]}]})",
                     {"levels.json: /restaurantDB/0/levelDB/1: key \"star1\" is given more "
                      "than once"}},
        RepeatedKeys{"SeveralObjects",
                     R"([{"a": {"x/y~": {"b": 1, "b": 2}}}, {"c": 1, "c": 1}])",
                     {"levels.json: /0/a/x~1y~0: key \"b\" is given more than once",
                      "levels.json: /1: key \"c\" is given more than once"}},
        RepeatedKeys{"OneKeyInEachObject", R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])", {}}),
    [](const testing::TestParamInfo<RepeatedKeys>& tested) { return tested.param.name; });

TEST(EchoedText, IsCutAfterSixtyCharactersBetweenCharacters) {
    const std::string sixty(kEchoedCharacters, 'a');
    EXPECT_EQ(shortenedText(sixty), sixty);
    EXPECT_EQ(quotedValue(sixty + "b"), "\"" + sixty + "…\"");
    std::string breve;
    // Each of these letters takes two bytes in UTF-8, so the 120 letters are 240 bytes and the cut
    // must fall after byte 120, which is 60 letters. Counting bytes instead would keep only 30.
    for (std::size_t i = 0; i < 2 * kEchoedCharacters; ++i) breve += "ă";
    EXPECT_EQ(shortenedText(breve), breve.substr(0, 2 * kEchoedCharacters) + "…");
}

// A document that stops inside a huge string: the message shows the start of it.
TEST(EchoedText, SyntaxErrorsShowTheStartOfAHugeToken) {
    const std::string huge(1'000'000, 'z');
    std::vector<std::string> errors;
    EXPECT_EQ(parseJsonDocument(R"({"DishName": ")" + huge, "recipes.json", errors), std::nullopt);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].size(), 300u) << errors[0].substr(0, 300);
    // The opening quote of the token counts as one of the sixty characters, which leaves room for
    // 59 letters.
    EXPECT_NE(errors[0].find("; last read: '\"" + std::string(kEchoedCharacters - 1, 'z') + "…'"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace game
