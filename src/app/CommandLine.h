#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> scene;
    // --start R L: level L of restaurant R, opened as the map's play button opens it.
    struct LevelChoice {
        int restaurant = 0;
        int level = 0;
    };
    std::optional<LevelChoice> start;
    // --autoplay R L (headless): the bot plays level L of restaurant R and prints its result.
    std::optional<LevelChoice> autoplay;
    // --levels N (with --autoplay): levels played on in one run, through the result popups as
    // a player goes on.
    int levels = 1;
    // --campaign (headless): the bot plays the whole game from a fresh store through the map.
    bool campaign = false;
    // --policy NAME (with --campaign): which upgrades the bot buys; balanced without it.
    std::optional<std::string> policy;
    // --upgrades KEY=N,... (with --autoplay): kitchen and interior levels put in the store
    // before the level, as if bought; the balance report plays levels with a campaign's.
    std::vector<std::pair<std::string, int>> upgrades;
    // --seed N: where the world's random numbers start (the bot's runs start from 1 without it).
    std::optional<std::uint64_t> seed;
    // --player NAME (with --autoplay or --campaign): how the bot plays; expert without it.
    std::optional<std::string> player;
    // --tap PATH and --wait S (repeatable, headless), in order once the scene has started:
    // tap the object at PATH, or let S seconds of play pass.
    struct ScriptStep {
        std::string tap;  // empty for a wait
        double wait = 0.0;
        bool operator==(const ScriptStep&) const = default;
    };
    std::vector<ScriptStep> script;
    double seconds = 0.0;  // simulated before the screenshot or before quitting headless
    std::optional<std::filesystem::path> saveDir;
    int quitAfterFrames = 0;  // windowed: quit after this many presented frames (0 = play on)
    // --tour (windowed): the bot plays the first level of each restaurant, the map between.
    bool tour = false;
    // --resize-storm N (windowed): N random window sizes, drawn from --seed, then the first.
    int resizeStorm = 0;
    // --stats (windowed): peak memory and the longest frames, printed at the end.
    bool stats = false;
    // The headless output's size; the window's first size when given.
    int width = 1920;
    int height = 1080;
    bool sizeGiven = false;
    // --frame-log FILE (windowed): each presented frame's times and events, for
    // tools/bench-session.py.
    std::optional<std::filesystem::path> frameLog;
    // --validate-data [DIR]: check the authored data (DIR, or the game's own) and quit.
    std::optional<std::filesystem::path> validateData;
    // --export-save FILE / --import-save FILE: copy the save store out, or check a copy and
    // put it in the store's place, and quit.
    std::optional<std::filesystem::path> exportSave;
    std::optional<std::filesystem::path> importSave;
    // --replay FILE (headless): play a recorded level again; --dump-state OUT writes where it
    // came to.
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> dumpState;
    bool verbose = false;
    // --daily-debug: the daily calendar shows the buttons that move its clock.
    bool dailyDebug = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();
// "brasova 0.6.0"
std::string versionLine();
// Where this run keeps its saves and reads its art and data, for --help.
std::string folders(const Options& options);

}  // namespace app
