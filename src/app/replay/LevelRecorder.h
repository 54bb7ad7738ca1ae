#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/replay/Replay.h"
#include "app/replay/ReplayFolder.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"

namespace engine {
class World;
}

namespace app::replay {

class SteppedClock;

// Records each level played in the world, from its scene becoming active to the next scene
// (or the end of the run), into the replay folder. It owns the frame step: the caller gives
// each frame's length, measured, and the recorder steps the world by exactly that.
class LevelRecorder final : public engine::Input::Observer {
public:
    struct Settings {
        std::filesystem::path folder;
        std::string game;  // the game's version
        std::string data;  // the data files' fingerprint
        // The real wall clock; the world reads it through a clock the recorder steps.
        std::unique_ptr<engine::Clock> wallClock = std::make_unique<engine::SystemClock>();
        std::size_t keep = ReplayFolder::kKept;
    };

    LevelRecorder(engine::World& world, Settings settings);
    // A level still in play is kept, as quit; waits for its file.
    ~LevelRecorder() override;
    LevelRecorder(const LevelRecorder&) = delete;
    LevelRecorder& operator=(const LevelRecorder&) = delete;

    // One frame of `micros` microseconds.
    void step(std::int64_t micros);
    bool recording() const { return level_.has_value(); }
    ReplayFolder& folder() { return folder_; }

    void pointerDelivered(const engine::PointerEvent& event) override;
    void keyDelivered(engine::Key key) override;
    void applicationPauseSent(bool paused) override;

private:
    void sceneActivating(const std::string& scene);
    void begin(const std::string& scene);
    void finish(const char* reason);
    Event& note(Event::Kind kind, int frame);
    // The frame now being stepped, or the next one between frames.
    int frameIndex() const { return frames_ - (inStep_ ? 1 : 0); }

    engine::World& world_;
    Settings settings_;
    SteppedClock* clock_;  // owned by the world
    ReplayFolder folder_;
    std::optional<Replay> level_;
    int frames_ = 0;
    bool inStep_ = false;
    std::int64_t stepMicros_ = 0;
    engine::Vec2 screen_;  // as the last frame saw it
};

}  // namespace app::replay
