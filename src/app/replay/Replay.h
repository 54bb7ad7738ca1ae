#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceValue.h"
#include "engine/time/Time.h"
#include "game/level/LevelOutcome.h"

// One level as it was played, enough to play it again elsewhere: the state it started from,
// each frame's time step and every input event. Written as JSON lines (ARCHITECTURE.md
// lists the fields).
namespace app::replay {

inline constexpr const char* kFormatName = "brasova-replay";
inline constexpr int kFormatVersion = 1;

// The whole preference store, key by key.
using StoreValues = std::map<std::string, engine::PreferenceValue, std::less<>>;

// The seconds a frame of `micros` microseconds steps: the recorder and the player both step
// exactly this float.
float frameSeconds(std::int64_t micros);

// Frames of one length in a row (written as the bare length when alone).
struct FrameRun {
    std::int64_t micros = 0;
    int count = 0;
    bool operator==(const FrameRun&) const = default;
};

struct Event {
    // Screen: the output took another size.
    enum class Kind { Down, Move, Up, Key, Pause, Resume, Screen };
    int frame = 0;  // delivered in this frame (pause and screen changes just before it)
    Kind kind = Kind::Down;
    engine::Vec2 at;  // canvas pixels of a pointer event; the output's pixels of a screen change
    int pointer = 0;
    engine::Key key = engine::Key::Escape;
    std::string target;  // the path of what a press landed on, for reading only
    bool operator==(const Event&) const = default;
};

// The world as the level scene became active.
struct Start {
    std::string game;  // the game's version
    std::string data;  // the fingerprint of the data files
    std::string scene;
    int restaurant = 0;
    int level = 0;
    std::uint64_t random = 0;
    engine::Time::State time;
    std::int64_t clockMicros = 0;  // the world clock, since the epoch
    // The frame the scene became active in; its updates ran before the level.
    std::int64_t activationMicros = 0;
    engine::Vec2 screen;
    StoreValues store;
    bool operator==(const Start&) const = default;
};

struct End {
    int frames = 0;
    std::string reason;  // "left" (another scene came) or "quit"
    game::LevelOutcome outcome;
    StoreValues store;
    bool operator==(const End&) const = default;
};

struct Replay {
    Start start;
    std::vector<FrameRun> frames;
    std::vector<Event> events;
    End end;
    bool operator==(const Replay&) const = default;
};

// Adds one frame, joining a run of the same length.
void appendFrame(std::vector<FrameRun>& frames, std::int64_t micros);

std::string toJsonLines(const Replay& replay);

struct ReadResult {
    std::optional<Replay> replay;
    std::string error;  // why there is none
};
// Never throws; sizes are bounded, so a hostile file costs little.
ReadResult fromJsonLines(std::string_view text);
// The file read and checked as above; a missing or oversized file is an error too.
ReadResult readReplayFile(const std::filesystem::path& file);

// What about `start` does not match this build ("" when all does).
std::string mismatch(const Start& start, std::string_view game, std::string_view data);

}  // namespace app::replay
