#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/WindowPlayer.h"
#include "app/replay/DataFingerprint.h"
#include "app/replay/LevelRecorder.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/StoreJson.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/core/DataRoot.h"
#include "game/core/GameSetting.h"
#include "game/level/LevelStart.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"
#include "support/ScratchStore.h"
#include "support/TestSprites.h"

namespace {

namespace fs = std::filesystem;
using app::replay::Replay;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game as the app runs it: installed and started on a store of its own in `dir`.
struct GameWorld {
    engine::World world;
    explicit GameWorld(const fs::path& dir) {
        testing_support::useGameSprites(world);
        fs::create_directories(dir);
        world.setPreferences(std::make_unique<engine::PreferenceStore>(dir / "prefs.sqlite3"));
        game::installGame(world);
        game::startGame(world, testing_support::shippedData());
        world.step(1.0f / 60.0f);
    }
};

// Frame lengths as a window gives them: around 60 a second, jittering, with a hitch now and
// then.
std::int64_t windowFrameMicros(engine::Random& jitter, int frame) {
    if (frame % 97 == 0) return 45'000 + jitter.range(0, 20'000);
    return 14'000 + jitter.range(0, 6'000);
}

class ReplayRoundTrip : public testing::Test {
protected:
    fs::path dir = testing_support::freshScratchDir();

    void SetUp() override { engine::log().clear(); }

    void TearDown() override {
        for (const engine::LogEntry& entry : engine::log().entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }

    // The bot plays `levels` levels from level `level` of restaurant 1, as --autoplay does in
    // the window, with window-like frames; the replays of the levels it finished.
    std::vector<Replay> record(int level, int levels, std::uint64_t seed,
                               const std::string& data = "data", const std::string& game = "test") {
        GameWorld played(dir / "recorded");
        engine::World& world = played.world;
        engine::PreferenceStore& store = *world.preferences();
        // A player part-way into the game: money to spend, the tutorials seen.
        store.setInt(game::keys::tutorialDone(1, 1), 1);
        store.setInt(game::keys::alreadyStarted, 1);
        auto wall = std::make_unique<engine::ManualClock>(
            engine::Clock::TimePoint(std::chrono::hours(24 * 20'000)));
        engine::ManualClock& wallClock = *wall;
        app::replay::LevelRecorder::Settings settings;
        settings.folder = dir / "replays";
        settings.game = game;
        settings.data = data;
        settings.wallClock = std::move(wall);
        {
            app::replay::LevelRecorder recorder(world, std::move(settings));
            world.random().setSeed(seed);
            EXPECT_TRUE(game::startLevel(world, 1, level));
            app::LevelWatch bot(world, levels);
            app::BotFinger finger;
            engine::Random jitter(seed);
            constexpr int kFrameLimit = 60 * 60 * 20;
            for (int frame = 0; frame < kFrameLimit; ++frame) {
                const std::int64_t micros = windowFrameMicros(jitter, frame);
                wallClock.advance(std::chrono::microseconds(micros));
                finger.move(world, bot);
                if (bot.finished(micros / 1e6)) break;
                // The window loses the focus for a second, and is made wider.
                if (frame == 600 || frame == 660) world.sendApplicationPause(frame == 600);
                if (frame == 900) world.setScreenSize({2340.0f, 1080.0f});
                recorder.step(micros);
            }
        }
        // The recorder is gone: the last level's file is written.
        const std::vector<fs::path> files = app::replay::ReplayFolder(dir / "replays").files();
        std::vector<Replay> replays;
        for (const fs::path& file : files) {
            app::replay::ReadResult read = app::replay::readReplayFile(file);
            EXPECT_TRUE(read.replay) << file << ": " << read.error;
            if (read.replay) replays.push_back(std::move(*read.replay));
        }
        return replays;
    }

    app::replay::Playback playBack(const Replay& replay, const std::string& folder) {
        GameWorld other(dir / folder);
        return app::replay::play(other.world, replay);
    }
};

// Two levels played on through the result popup, the run closed on the second's end banner,
// the window losing the focus and changing its shape in the first: each level's file plays
// back in a fresh world to the same coins, stars and store.
TEST_F(ReplayRoundTrip, LevelsRecordedWithWindowFramesPlayBackToTheSameResultAndStore) {
    const std::vector<Replay> replays = record(2, 2, 5);
    ASSERT_EQ(replays.size(), 2u);
    for (std::size_t i = 0; i < replays.size(); ++i) {
        const Replay& replay = replays[i];
        SCOPED_TRACE("level " + std::to_string(replay.start.level));
        EXPECT_EQ(replay.start.level, static_cast<int>(i) + 2);
        EXPECT_EQ(replay.end.reason, i == 0 ? "left" : "quit");
        EXPECT_EQ(replay.end.outcome.result, "won");
        EXPECT_GT(replay.end.outcome.coins, 0);
        EXPECT_GE(replay.end.outcome.stars, 1);
        EXPECT_GT(replay.frames.size(), 100u) << "the frames kept their varying lengths";
        const auto presses =
            std::count_if(replay.events.begin(), replay.events.end(), [](const auto& e) {
                return e.kind == app::replay::Event::Kind::Down && !e.target.empty();
            });
        EXPECT_GT(presses, 10) << "the bot's taps, each with what it hit";
        if (i == 0) {
            const auto kinds = [&](app::replay::Event::Kind kind) {
                return std::count_if(replay.events.begin(), replay.events.end(),
                                     [&](const auto& e) { return e.kind == kind; });
            };
            EXPECT_EQ(kinds(app::replay::Event::Kind::Pause), 1);
            EXPECT_EQ(kinds(app::replay::Event::Kind::Resume), 1);
            EXPECT_EQ(kinds(app::replay::Event::Kind::Screen), 1);
        }
        EXPECT_NE(replay.start.store, replay.end.store);

        const app::replay::Playback playback = playBack(replay, "played" + std::to_string(i));
        EXPECT_TRUE(playback.differences.empty()) << playback.differences.front();
        EXPECT_EQ(playback.outcome, replay.end.outcome);
        EXPECT_EQ(playback.store, replay.end.store);
        EXPECT_EQ(playback.frames, replay.end.frames);
    }
}

// A playback that goes otherwise says how: here the recorded taps are gone, so the level
// earns nothing.
TEST_F(ReplayRoundTrip, APlaybackThatGoesOtherwiseNamesTheDifferences) {
    std::vector<Replay> replays = record(2, 1, 9);
    ASSERT_FALSE(replays.empty());
    Replay replay = replays.front();
    ASSERT_GT(replay.end.outcome.coins, 0);
    replay.events.clear();
    const app::replay::Playback playback = playBack(replay, "untapped");
    ASSERT_FALSE(playback.differences.empty());
    EXPECT_EQ(playback.outcome.coins, 0);
    const std::string all = [&] {
        std::string text;
        for (const std::string& d : playback.differences) text += d + "\n";
        return text;
    }();
    EXPECT_NE(all.find("coins 0 (recorded " + std::to_string(replay.end.outcome.coins) + ")"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("store key"), std::string::npos) << all;
}

// The program plays a file recorded with this build's data and version to the recorded
// figures and writes them out; one whose data differ it refuses, saying so.
TEST_F(ReplayRoundTrip, TheProgramPlaysAFileBackAndRefusesOneOfOtherData) {
    const std::string fingerprint = app::replay::dataFingerprint(game::locateDataDirectory());
    std::vector<Replay> replays = record(3, 1, 11, fingerprint, BRASOVA_VERSION);
    ASSERT_EQ(replays.size(), 1u);
    const fs::path file = dir / "level.replay.jsonl";
    std::ofstream(file) << app::replay::toJsonLines(replays[0]);
    Replay older = replays[0];
    older.start.data = "fnv1a64:0000000000000000";
    const fs::path olderFile = dir / "older.replay.jsonl";
    std::ofstream(olderFile) << app::replay::toJsonLines(older);

    const auto runGame = [&](const std::string& arguments, const fs::path& output) {
        const std::string command = std::string("'") + BRASOVA_PROGRAM + "' --headless " +
                                    arguments + " > '" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const fs::path state = dir / "state.json";
    ASSERT_EQ(runGame("--replay '" + file.string() + "' --dump-state '" + state.string() + "'",
                      dir / "played.txt"),
              0)
        << readText(dir / "played.txt");
    const nlohmann::json dumped = nlohmann::json::parse(readText(state));
    EXPECT_TRUE(dumped["sameAsRecorded"].get<bool>());
    EXPECT_EQ(dumped["coins"], replays[0].end.outcome.coins);
    EXPECT_EQ(dumped["stars"], replays[0].end.outcome.stars);
    EXPECT_EQ(dumped["result"], "won");
    EXPECT_EQ(dumped["store"], nlohmann::json(app::replay::storeToJson(replays[0].end.store)));

    EXPECT_EQ(runGame("--replay '" + olderFile.string() + "'", dir / "refused.txt"), 2);
    EXPECT_NE(readText(dir / "refused.txt")
                  .find("cannot play the replay " + olderFile.string() +
                        ": it was recorded with other game data (data files fingerprint "
                        "fnv1a64:0000000000000000, this game's " +
                        fingerprint + ")"),
              std::string::npos)
        << readText(dir / "refused.txt");
}

}  // namespace
