#include "app/GameApp.h"

#include <iostream>

#include "engine/Log.h"
#include "engine/scene/HeadlessRunner.h"

namespace app {

GameApp::GameApp(Options options) : options_(std::move(options)) {
    engine::log().setEcho(options_.verbose, true);
}

bool GameApp::openStore() {
    const std::filesystem::path dir = options_.saveDir ? *options_.saveDir : engine::PreferenceStore::defaultDirectory();
    world_.setPreferences(std::make_unique<engine::PreferenceStore>(dir / engine::PreferenceStore::kFileName));
    engine::log().info("Save store: " + world_.preferences()->file().string());
    return true;
}

void GameApp::saveStore() {
    if (auto* store = world_.preferences()) store->save();
}

int GameApp::run() {
    if (!openStore()) return 1;
    const int code = options_.headless ? runHeadless() : runWindowed();
    saveStore();
    return code;
}

int GameApp::runHeadless() {
    engine::HeadlessRunner runner(world_);
    runner.seconds(options_.seconds);
    return 0;
}

int GameApp::runWindowed() {
    std::cerr << "brasova: the window comes with the presentation layer; use --headless for now\n";
    return 1;
}

}  // namespace app
