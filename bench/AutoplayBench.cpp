// A whole level played by the bot headless, as --autoplay plays it: 60 frames per simulated
// second, taps through the input path, the sprite catalogue loading the art. The counter
// x_real_time is simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/Autoplay.h"
#include "backend/AssetRoot.h"
#include "backend/SpriteLoader.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/core/DataRoot.h"

namespace {

// Data, preferences, sprite loader and game are set up before the timed loop, so loading them is
// not measured. Every iteration then plays in that same world instead of a fresh one.
void BM_AutoplayLevel(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "brasova-bench-autoplay";
    // The directory name is the same on every run, so preferences left by an earlier one must go
    // before the store opens there.
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    game::GameDataResult data =
        game::loadGameData(game::locateDataDirectory(), backend::AssetRoot::locate().directory());
    if (!data.ok()) throw std::runtime_error("the game data does not load");

    engine::World world;
    world.setPreferences(std::make_unique<engine::PreferenceStore>(saves / "prefs.sqlite3"));
    world.resources().sprites().setLoader(backend::makeSpriteLoader(backend::AssetRoot::locate()));
    game::installGame(world);
    // The data is moved out here; `data` must not be read after this line.
    game::startGame(world, std::move(data.data));

    app::AutoplaySettings settings;
    settings.restaurant = static_cast<int>(state.range(0));
    settings.level = static_cast<int>(state.range(1));
    double simulated = 0.0;
    for (auto _ : state) {
        const std::vector<app::AutoplayResult> results = app::autoplay(world, settings);
        // SkipWithError only marks the run as failed and does not leave the loop, hence the break.
        // The empty test comes first because front() on an empty vector is undefined.
        if (results.empty() || !results.front().decided) {
            state.SkipWithError("the level came to no decision");
            break;
        }
        simulated += results.front().simulatedSeconds;
    }
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // Averaged over the iterations: three plays of 90 simulated seconds add up to 270 and report
    // 90.
    state.counters["simulated_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_AutoplayLevel)
    ->ArgNames({"restaurant", "level"})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 1})
    ->Args({4, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
