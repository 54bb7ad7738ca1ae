// Update and paint in the software renderer at 1280x720, 1920x1080 and 2560x1440, 600
// frames (ten seconds of play) each: the busiest moment of a level (four customers waiting
// with their orders, every pan of the diner cooking, the fryer and the drinks going) and the
// map strip scrolling from end to end and back. Median, 99th percentile, worst frame and the
// frames that miss a 60 Hz refresh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/AssetRoot.h"
#include "backend/HeadlessTarget.h"
#include "backend/SpriteLoader.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/ScrollView.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/DataRoot.h"
#include "game/core/SceneNames.h"
#include "game/customers/PlayerController.h"
#include "game/level/LevelStart.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/RestaurantScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 600;
constexpr double kRefreshMs = 1000.0 / 60.0;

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

// The game with its data, sprites and clips, and a store of its own, at one output size.
struct Game {
    std::filesystem::path saves = std::filesystem::temp_directory_path() / "brasova-bench-busy";
    backend::AssetRoot root = backend::AssetRoot::locate();
    engine::World world;
    engine::HeadlessRunner run{world, kFrame};
    backend::HeadlessTarget target;
    engine::DrawList list;

    Game(int width, int height) : target(root, width, height) {
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        game::GameDataResult data = game::loadGameData(game::locateDataDirectory(),
                                                       backend::AssetRoot::locate().directory());
        if (!data.ok()) throw std::runtime_error("the game data does not load");
        world.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        world.setPreferences(std::make_unique<engine::PreferenceStore>(saves / "prefs.sqlite3"));
        world.resources().sprites().setLoader(backend::makeSpriteLoader(root));
        // As in the window: every clip is made on worker threads from the start, so none is
        // synthesised in the middle of a frame.
        game::installGame(world, {.withSamples = true, .firstMusic = game::kLevelMusic});
        for (const std::string& clip : game::synthesizedClipPaths())
            world.resources().clips().get(clip)->samples.wait();
        game::startGame(world, std::move(data.data));
        run.frames(1);
    }
    ~Game() { std::filesystem::remove_all(saves); }

    void frame() {
        world.step(kFrame);
        list.clear();
        engine::collectDrawList(world, list);
        target.present(list);
    }
};

// Times kFrames frames, each after `beforeFrame(i)`, and reports them as counters.
void timeFrames(benchmark::State& state, Game& game, const std::function<void(int)>& beforeFrame) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        frameMs.clear();
        for (int i = 0; i < kFrames; ++i) {
            beforeFrame(i);
            const auto start = std::chrono::steady_clock::now();
            game.frame();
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
    state.counters["over_16_7ms"] = static_cast<double>(
        std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > kRefreshMs; }));
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    reachTheRush(game.world, game.run);
    // The window has been painting all along: its textures are made before the rush.
    for (int i = 0; i < 30; ++i) game.frame();
    timeFrames(state, game, [](int) {});
    state.counters["customers"] = customersOrdering(game.world);
}

// Where the strip stands in frame `i`: from the left end to the right end and back.
float sweep(int i) {
    const float t = static_cast<float>(i % kFrames) / static_cast<float>(kFrames / 2);
    return t <= 1.0f ? t : 2.0f - t;
}

void BM_MapScrolling(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    game.world.preferences()->setInt(game::keys::alreadyStarted, 1);
    if (!game.world.scenes().loadScene(game::names::mapScene))
        throw std::runtime_error("no map scene");
    game.run.frames(2);
    auto* strip = game.world.find("Canvas/ScrollView");
    auto* scroll = strip ? strip->getComponent<engine::ScrollView>() : nullptr;
    if (!scroll) throw std::runtime_error("the map has no scroll view");
    const auto scrollTo = [scroll](int i) { scroll->setNormalizedPosition({sweep(i), 0.0f}); };
    // One sweep first, as a player looks over the whole map before settling.
    for (int i = 0; i < kFrames; ++i) {
        scrollTo(i);
        game.frame();
    }
    timeFrames(state, game, scrollTo);
}

void outputSizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 720})->Args({1920, 1080})->Args({2560, 1440});
    b->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_BusiestLevelFrame)->Apply(outputSizes);
BENCHMARK(BM_MapScrolling)->Apply(outputSizes);

}  // namespace
