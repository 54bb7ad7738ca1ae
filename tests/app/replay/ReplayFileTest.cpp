/*
 * Checks the replay format and the folder that stores replays. One sample replay feeds nearly
 * everything: it is written to text and read back, its text is damaged in one way per case to see
 * each refusal, and its start is compared with other versions and data. The folder tests store it
 * repeatedly under changed levels and times. The damaged cases depend on the sample's line layout,
 * so a change to its events or frames moves their line numbers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "app/replay/ReplayFolder.h"
#include "support/ScratchStore.h"

namespace {

namespace fs = std::filesystem;
using app::replay::Event;
using app::replay::Replay;

// A small replay holding every kind of event and of store value.
Replay sample() {
    Replay replay;
    app::replay::Start& start = replay.start;
    start.game = "0.6.0";
    start.data = "fnv1a64:0123456789abcdef";
    start.scene = "Restaurant2";
    start.restaurant = 2;
    start.level = 7;
    // Above the largest signed 64-bit number, so reading it back through a signed type or a double
    // would not keep it.
    start.random = 0xfedcba9876543210ULL;
    start.time = {0.0166f, 0.0166f, 1.0f, 12.345678901234567, 12.3, 13.1, 0.0071, 741};
    start.clockMicros = 1'767'225'600'123'456;
    start.activationMicros = 16'667;
    start.screen = {2560.0f, 1080.0f};
    // The quotes and the newline in "name" must be escaped, since a raw newline would split the
    // record over two lines. The empty list must come back as a list too.
    start.store = {{"coins", 1200},
                   {"VolumeMusic", 0.35f},
                   {"name", "Ana \"Chef\"\n"},
                   {"stars", std::vector<int>{3, 2, 0}},
                   {"empty", std::vector<int>{}}};
    // Five frames become four runs: 16667 twice, 16702, 40001, 16667. The last 16667 does not join
    // the first run because others lie between.
    for (const std::int64_t micros : {16'667, 16'667, 16'702, 40'001, 16'667})
        app::replay::appendFrame(replay.frames, micros);
    replay.events = {
        {0, Event::Kind::Down, {960.5f, 540.25f}, 0, engine::Key::Escape, "Canvas/Kitchen/Pan1"},
        {1, Event::Kind::Move, {980.0f, 541.0f}, 0, engine::Key::Escape, ""},
        {1, Event::Kind::Up, {980.0f, 541.0f}, 0, engine::Key::Escape, ""},
        {2, Event::Kind::Key, {}, 0, engine::Key::Back, ""},
        {3, Event::Kind::Pause, {}, 0, engine::Key::Escape, ""},
        {4, Event::Kind::Resume, {}, 0, engine::Key::Escape, ""},
        {4, Event::Kind::Screen, {2400.0f, 1080.0f}, 0, engine::Key::Escape, ""},
    };
    // Must equal the frames held by the runs, 2 + 1 + 1 + 1, or the reader refuses the replay.
    replay.end.frames = 5;
    replay.end.reason = "left";
    replay.end.outcome = {"won", 0, 2, 340, 1, 25, 6, 0, 9, 0};
    replay.end.store = start.store;
    replay.end.store["coins"] = 1540;
    return replay;
}

// Gives the text with the line at `index`, counted from 0, replaced. Every line must end in a
// newline: without one at the end, `end` would be npos and `at` would wrap round to 0. An index
// past the last line throws.
std::string withLine(std::string text, std::size_t index, const std::string& line) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    lines.at(index) = line;
    text.clear();
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(ReplayFile, WritesAndReadsBackEveryFieldExactly) {
    const Replay replay = sample();
    ASSERT_EQ(replay.frames.size(), 4u) << "equal frames in a row are one run";
    const std::string text = app::replay::toJsonLines(replay);
    // A run longer than one is written as a pair of duration and count, a single frame as a bare
    // number.
    EXPECT_NE(text.find(R"({"frames":[[16667,2],16702,40001,16667]})"), std::string::npos) << text;
    const app::replay::ReadResult read = app::replay::fromJsonLines(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, replay);
    EXPECT_FLOAT_EQ(app::replay::frameSeconds(16'667), 0.016667f);
}

// The name becomes part of the test's name, so it must be unique and hold only characters that
// googletest accepts there. The message is a part of the expected error, not the whole.
struct DamagedCase {
    const char* name;
    std::string text;
    const char* message;
};

// Keeps failure output to the case's name rather than the whole damaged text.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedReplay : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedReplay, IsRefusedWithWhatIsWrong) {
    const app::replay::ReadResult read = app::replay::fromJsonLines(GetParam().text);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
}

std::vector<DamagedCase> damagedCases() {
    const std::string good = app::replay::toJsonLines(sample());
    // Starts the search before the final newline, so it finds the one that ends the line before;
    // one further is where the end line begins.
    const std::size_t lastLine = good.rfind('\n', good.size() - 2) + 1;
    std::string otherVersion = good;
    otherVersion.replace(otherVersion.find("\"version\":1"), 11, "\"version\":2");
    std::string nullInStore = good;
    // Only the start's store holds 1200, the end's holds 1540, so this damages the header.
    nullInStore.replace(nullInStore.find("\"coins\":1200"), 12, "\"coins\":null");
    const std::string frames = R"({"frames":[[16667,2]]})";
    // The sample's text has ten lines: index 0 is the header, 1 the frames, 2 to 8 the seven
    // events and 9 the end. Index 5 follows an event of frame 1, so an event of frame 0 there is
    // out of order. The negative duration is repeated five times to match the end line's count,
    // which leaves its range as the only fault.
    return {
        {"Empty", "", "it is empty"},
        {"Foreign", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "no brasova replay"},
        {"OtherJson", "{\"levels\":[1,2,3]}\n", "no brasova replay"},
        {"NewerFormat", otherVersion, "format version is 2, this game reads 1"},
        {"CutMidLine", good.substr(0, good.size() - 40), "line 10: it is no JSON"},
        {"CutBeforeTheEnd", good.substr(0, lastLine), "cut off: it has no end line"},
        {"LostFrames", withLine(good, 1, frames), "holds 2 frames, its end line says 5"},
        {"EventsOutOfOrder",
         withLine(good, 5, R"({"event":{"frame":0,"kind":"up","at":[1,2],"pointer":0}})"),
         "events are out of order"},
        {"UnknownEvent", withLine(good, 4, R"({"event":{"frame":2,"kind":"swipe"}})"),
         "unknown event kind \"swipe\""},
        {"NegativeFrame", withLine(good, 1, R"({"frames":[[-5,5]]})"), "out of range"},
        {"NullInStore", nullInStore, "\"coins\" holds no store value"},
        {"DeepNesting", withLine(good, 1, "{\"frames\":" + std::string(5000, '[')),
         "nests too deep"},
        {"HeaderWithoutItsFields", withLine(good, 0, R"({"format":"brasova-replay","version":1})"),
         "no \"game\""},
        {"NoLevelScene",
         withLine(good, 0,
                  [&] {
                      std::string header = good.substr(0, good.find('\n'));
                      // 11 is the length of "Restaurant2"; the rest of the header stays valid, so
                      // the scene alone is refused.
                      header.replace(header.find("Restaurant2"), 11, "Map");
                      return header;
                  }()),
         "\"Map\" is no level scene"},
        {"MoreAfterTheEnd", good + frames + "\n", "more follows the end line"},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedReplay, testing::ValuesIn(damagedCases()),
                         [](const testing::TestParamInfo<DamagedCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(ReplayFile, AFileRecordedWithOtherDataOrAnotherVersionIsRefusedNamingWhatDiffers) {
    const app::replay::Start start = sample().start;
    // An empty text means the replay fits this game. Otherwise differing data is named first, and
    // a differing version is added to the same sentence.
    EXPECT_EQ(app::replay::mismatch(start, "0.6.0", "fnv1a64:0123456789abcdef"), "");
    EXPECT_EQ(app::replay::mismatch(start, "0.6.0", "fnv1a64:1111111111111111"),
              "it was recorded with other game data (data files fingerprint "
              "fnv1a64:0123456789abcdef, this game's fnv1a64:1111111111111111)");
    EXPECT_EQ(app::replay::mismatch(start, "0.7.0", "fnv1a64:1111111111111111"),
              "it was recorded with other game data (data files fingerprint "
              "fnv1a64:0123456789abcdef, this game's fnv1a64:1111111111111111) and another "
              "game version (0.6.0, this is 0.7.0)");
}

TEST(ReplayFolder, KeepsTheNewestTwentyLevelsAndLeavesOtherFilesAlone) {
    const fs::path dir = testing_support::freshScratchDir() / "replays";
    fs::create_directories(dir);
    std::ofstream(dir / "notes.txt") << "mine";
    std::vector<std::string> names;
    {
        app::replay::ReplayFolder folder(dir);
        Replay replay = sample();
        for (int level = 1; level <= 23; ++level) {
            replay.start.level = level;
            // A minute apart, over the new year, so that names must sort by date.
            replay.start.clockMicros = 1'767'225'600'000'000 + level * 60'000'000LL - 600'000'000;
            // Storing also trims: 23 replays go in and the three oldest, levels 1 to 3, must be
            // gone afterwards.
            folder.store(replay);
        }
    }
    // A new folder object lists what is on disk, oldest first, rather than what the first one
    // might remember.
    const std::vector<fs::path> kept = app::replay::ReplayFolder(dir).files();
    ASSERT_EQ(kept.size(), 20u);
    // Level 4 lies at 4 - 10 = -6 minutes from midnight, hence 23:54, and level 23 at +13, hence
    // 00:13.
    EXPECT_EQ(kept.front().filename(), "20251231-235400-000-r2-l4.replay.jsonl");
    EXPECT_EQ(kept.back().filename(), "20260101-001300-000-r2-l23.replay.jsonl");
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    const app::replay::ReadResult newest = app::replay::readReplayFile(kept.back());
    ASSERT_TRUE(newest.replay) << newest.error;
    EXPECT_EQ(newest.replay->start.level, 23);
}

// The failure comes back as an error text without a replay, in the same way as for damaged
// content.
TEST(ReplayFolder, AMissingFileIsAnError) {
    const app::replay::ReadResult read =
        app::replay::readReplayFile(testing_support::freshScratchDir() / "none.replay.jsonl");
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("cannot be read"), std::string::npos) << read.error;
}

}  // namespace
