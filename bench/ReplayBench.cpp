#include <benchmark/benchmark.h>

#include <string>

#include "app/replay/Replay.h"
#include "engine/core/Random.h"

namespace {

// A three-minute level in a window: jittering frames, a tap a second, a store of 200 keys.
app::replay::Replay threeMinuteLevel() {
    app::replay::Replay replay;
    replay.start.game = "0.6.0";
    replay.start.data = "fnv1a64:0123456789abcdef";
    replay.start.scene = "Restaurant1";
    for (int key = 0; key < 200; ++key) replay.start.store["key_" + std::to_string(key)] = key * 7;
    engine::Random jitter(1);
    constexpr int kFrames = 180 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        app::replay::appendFrame(replay.frames, 16'000 + jitter.range(0, 1'500));
        if (frame % 60 == 0) {
            app::replay::Event& press = replay.events.emplace_back();
            press.frame = frame;
            press.at = {960.0f, 540.0f};
            press.target = "Canvas/Kitchen/Pan1";
        }
    }
    replay.end.frames = kFrames;
    replay.end.reason = "left";
    replay.end.outcome.result = "won";
    replay.end.store = replay.start.store;
    return replay;
}

// What the recorder's worker does with a finished level before the disk.
void BM_WriteThreeMinuteLevel(benchmark::State& state) {
    const app::replay::Replay replay = threeMinuteLevel();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = app::replay::toJsonLines(replay).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteThreeMinuteLevel)->Unit(benchmark::kMillisecond);

void BM_ReadThreeMinuteLevel(benchmark::State& state) {
    const std::string text = app::replay::toJsonLines(threeMinuteLevel());
    for (auto _ : state) benchmark::DoNotOptimize(app::replay::fromJsonLines(text));
}
BENCHMARK(BM_ReadThreeMinuteLevel)->Unit(benchmark::kMillisecond);

// The frame a level starts or ends in copies the whole store.
void BM_StoreSnapshotOf200Keys(benchmark::State& state) {
    const app::replay::StoreValues store = threeMinuteLevel().start.store;
    for (auto _ : state) {
        app::replay::StoreValues copy = store;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_StoreSnapshotOf200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
