#pragma once

// The game with its data, sprites and clips at one output size, and the busiest moment of a
// level: shared by the frame benchmarks that measure it.
#include <filesystem>
#include <string>

#include "backend/AssetRoot.h"
#include "backend/HeadlessTarget.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The game with a store of its own, at one output size, painting headless. Every frame is
// painted, as in the window, so the caches hold what the window's would.
struct Game {
    std::filesystem::path saves = std::filesystem::temp_directory_path() / "brasova-bench-busy";
    backend::AssetRoot root = backend::AssetRoot::locate();
    engine::World world;
    backend::HeadlessTarget target;
    engine::DrawList list;

    Game(int width, int height);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // One frame: the world's step, the draw list, the paint.
    void frame();
    void frames(int count);
    void seconds(double seconds);
    // Down and up at the centre of the object at `path`, a frame each.
    void tap(const std::string& path);
};

// Customers in the level waiting for their order.
int customersOrdering(engine::World& world);

// The diner's last level with every appliance bought, played by taps up to four waiting
// customers and full pans.
void reachTheRush(Game& game);

}  // namespace bench
