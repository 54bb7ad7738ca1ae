// Update and paint in the software renderer at 1280x720, 1920x1080 and 2560x1440, 600
// frames (ten seconds of play) each: the busiest moment of a level (four customers waiting
// with their orders, every pan of the diner cooking, the fryer and the drinks going) and the
// map strip scrolling from end to end and back. Median, 99th percentile, worst frame and the
// frames that miss a 60 Hz refresh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BusyLevel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "game/core/SceneNames.h"
#include "game/progress/StoreKeys.h"

namespace {

using bench::Game;

constexpr int kFrames = 600;
constexpr double kRefreshMs = 1000.0 / 60.0;

// This thread's processor time in milliseconds: on a loaded machine the wall clock counts the
// waits for a core too.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Median, 99th percentile, worst and the frames over a refresh, as counters named after `unit`.
void reportFrames(benchmark::State& state, std::vector<double> frameMs, const std::string& unit) {
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_" + unit] = frameMs[frameMs.size() / 2];
    state.counters["p99_" + unit] = frameMs[frameMs.size() * 99 / 100];
    state.counters["worst_" + unit] = frameMs.back();
    state.counters["over_16_7" + unit] = static_cast<double>(
        std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > kRefreshMs; }));
}

// Times kFrames frames, each after `beforeFrame(i)`, and reports them as counters: wall-clock
// milliseconds ("ms") and this thread's processor milliseconds ("cpu_ms").
void timeFrames(benchmark::State& state, Game& game, const std::function<void(int)>& beforeFrame) {
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    for (auto _ : state) {
        frameMs.clear();
        frameCpuMs.clear();
        for (int i = 0; i < kFrames; ++i) {
            beforeFrame(i);
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            game.frame();
            frameCpuMs.push_back(threadCpuMs() - cpuStart);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    reportFrames(state, frameMs, "ms");
    reportFrames(state, frameCpuMs, "cpu_ms");
    const backend::SpriteTextures& sprites = game.target.painter().sprites();
    state.counters["sprite_cache_mb"] =
        static_cast<double>(sprites.cache().bytes() + sprites.derivedCache().bytes()) / (1 << 20);
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::reachTheRush(game);
    timeFrames(state, game, [](int) {});
    state.counters["customers"] = bench::customersOrdering(game.world);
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
    game.frames(2);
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
