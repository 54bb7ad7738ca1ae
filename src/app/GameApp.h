#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/CommandLine.h"
#include "app/FrameLog.h"
#include "app/TemporaryDirectory.h"
#include "app/replay/LevelRecorder.h"
#include "engine/core/World.h"

namespace backend {
class AssetRoot;
}

namespace app {

class WindowPlayer;

// The running game: the world, its save store, the scenes, and the frame loop in a window
// or headless.
class GameApp {
public:
    explicit GameApp(Options options);
    // The process exit code; 128 + the signal's number after a quit signal.
    int run();

private:
    // Opens the store and plays what the options ask for; the exit code.
    int play();
    // --validate-data: the process exit code.
    int validateData() const;
    // The save store's file: in --save-dir, else in the player's data folder.
    std::filesystem::path storeFile() const;
    void openStore();
    // False, having said why, when there is no such scene.
    bool openScene(const std::string& scene);
    int runHeadless(const backend::AssetRoot& assets);
    // With a bot, it taps for the player and says when the window closes.
    int runWindowed(const backend::AssetRoot& assets, WindowPlayer* bot);
    int autoplayInWindow(const backend::AssetRoot& assets);
    // --replay: the process exit code.
    int replayLevel();
    replay::LevelRecorder::Settings recorderSettings();

    Options options_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::optional<FrameLog> frameLog_;
    // The store of a campaign run without --save-dir; declared before the world, which holds
    // the store open, so the folder outlives it.
    std::optional<TemporaryDirectory> scratchStore_;
    engine::World world_;
};

}  // namespace app
