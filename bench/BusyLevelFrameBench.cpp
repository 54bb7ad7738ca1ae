// Update and paint of the busiest moment of a level at 1280x720 in the software renderer:
// four customers waiting with their orders, every pan of the diner cooking, the fryer and the
// drinks going. Median, 99th percentile and worst frame over 600 frames (ten seconds of play).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "backend/AssetRoot.h"
#include "backend/HeadlessTarget.h"
#include "backend/SpriteLoader.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/DataRoot.h"
#include "game/customers/PlayerController.h"
#include "game/level/LevelStart.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 600;

int customersOrdering(engine::World& world) {
    int ordering = 0;
    for (engine::GameObject* customer :
         world.findGameObjectsWithTag(game::PlayerController::kTag)) {
        if (const auto* c = customer->getComponent<game::PlayerController>(); c && c->isOrder)
            ++ordering;
    }
    return ordering;
}

// The diner's last level with every appliance bought, played by taps up to four waiting
// customers and full pans.
void reachTheRush(engine::World& world, engine::HeadlessRunner& run) {
    for (const char* key :
         {"CokeMachineUpgrade", "BurgerPanUpgrade", "HotdogPanUpgrade", "FryUpgrade"}) {
        world.preferences()->setInt(key, 3);
    }
    if (!game::startLevel(world, 1, 30)) throw std::runtime_error("no level 30 in the diner");
    run.frames(2);
    run.tap("Canvas/MissionPopup/btn-play");
    const char* const stations[] = {"BurgerStation", "HotDogSausageTap", "FriedTap"};
    for (const char* station : stations) {
        for (int pan = 0; pan < 3; ++pan) {
            run.tap(std::string("Canvas/Kitchen/Back/") + station);
            run.seconds(1.5);
        }
    }
    for (int wait = 0; wait < 60 && customersOrdering(world) < 4; ++wait) run.seconds(0.5);
    if (customersOrdering(world) < 4) throw std::runtime_error("the rush never came");
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "brasova-bench-busy";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    game::GameDataResult data =
        game::loadGameData(game::locateDataDirectory(), backend::AssetRoot::locate().directory());
    if (!data.ok()) throw std::runtime_error("the game data does not load");
    const backend::AssetRoot root = backend::AssetRoot::locate();

    engine::World world;
    world.setPreferences(std::make_unique<engine::PreferenceStore>(saves / "prefs.sqlite3"));
    world.resources().sprites().setLoader(backend::makeSpriteLoader(root));
    // As in the window: every clip is made on worker threads from the start, so none is
    // synthesised in the middle of a frame.
    game::installGame(world, {.withSamples = true, .preloadClips = game::synthesizedClipPaths()});
    for (const std::string& clip : game::synthesizedClipPaths())
        world.resources().clips().get(clip);
    game::startGame(world, std::move(data.data));
    engine::HeadlessRunner run(world, kFrame);
    run.frames(1);
    reachTheRush(world, run);

    backend::HeadlessTarget target(root, kWidth, kHeight);
    engine::DrawList list;
    // The window has been painting all along: its textures are made before the rush.
    for (int i = 0; i < 30; ++i) {
        world.step(kFrame);
        list.clear();
        engine::collectDrawList(world, list);
        target.present(list);
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        frameMs.clear();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world.step(kFrame);
            list.clear();
            engine::collectDrawList(world, list);
            target.present(list);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_ms"] = sorted.back();
    state.counters["customers"] = customersOrdering(world);
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
