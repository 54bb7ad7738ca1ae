#pragma once

#include "app/CommandLine.h"
#include "engine/core/World.h"

namespace app {

// The running game: the world, its save store, the scenes, and the frame loop in a window
// or headless.
class GameApp {
public:
    explicit GameApp(Options options);
    // The process exit code.
    int run();

private:
    bool openStore();
    int runHeadless();
    int runWindowed();
    // Clean exit: the store keeps what the player did.
    void saveStore();

    Options options_;
    engine::World world_;
};

}  // namespace app
