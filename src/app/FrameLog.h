#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class RestaurantManager;
}

namespace app {

// --frame-log FILE: a line per presented frame with its times and what happened in it, read
// by tools/bench-session.py. Tab-separated under a header line:
//   frame  start_ms  work_ms  cpu_ms  interval_ms  events
// start_ms counts from the log's making, work_ms is the frame's own work (step, drawing,
// present) on the clock, cpu_ms the processor time the game's thread spent on it (what is
// left of work_ms waited: for the display, or for a processor on a busy machine),
// interval_ms the time since the frame before was presented; events are joined with "; "
// (empty when nothing happened).
class FrameLog {
public:
    static constexpr const char* kHeader = "frame\tstart_ms\twork_ms\tcpu_ms\tinterval_ms\tevents";

    // Processor time of the calling thread so far, in milliseconds.
    static double threadCpuMs();

    // Throws std::runtime_error naming the file when it cannot be written.
    explicit FrameLog(const std::filesystem::path& file);

    void note(std::string event);
    void frame(double startMs, double workMs, double cpuMs, double intervalMs);

private:
    std::ofstream out_;
    std::vector<std::string> notes_;
    int frames_ = 0;
};

// What changed in the world since the frame before, as frame log events: a scene built
// behind the loading screen ("built Restaurant1"), the scene made active ("scene Map"),
// popups and effects opened on the canvas after its scene was built ("popup PrePlay"), the
// level started ("level 1-2").
class SessionEvents {
public:
    void collect(engine::World& world, FrameLog& log);

private:
    std::string scene_;
    bool heldBuilt_ = false;
    std::vector<engine::Handle<engine::GameObject>> popups_;
    engine::Handle<game::RestaurantManager> level_;
};

}  // namespace app
