// Heap allocations in a steady frame of the busiest moment of a level (see BusyLevel.h),
// counted apart for the world's step, collecting the draw list and the headless paint, over
// kFrames frames after a few seconds of settling. Mean allocations a frame and the frames
// that allocated at all, per phase; a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "BusyLevel.h"
#include "engine/render/DrawCollector.h"

namespace {

constexpr int kFrames = 600;
constexpr double kSettleSeconds = 3.0;

struct PhaseCount {
    const char* name;
    std::uint64_t allocations = 0;
    int framesAllocating = 0;
};

// Runs `phase` and adds what it allocated to `count`.
template <class Work>
void counted(PhaseCount& count, Work&& phase) {
    const std::uint64_t before = bench::allocationsOnThisThread();
    phase();
    const std::uint64_t made = bench::allocationsOnThisThread() - before;
    count.allocations += made;
    if (made > 0) ++count.framesAllocating;
}

void BM_SteadyLevelFrameAllocations(benchmark::State& state) {
    bench::Game game(1920, 1080);
    bench::reachTheRush(game);
    for (int i = 0; i < static_cast<int>(kSettleSeconds / bench::kFrame); ++i) game.frame();
    std::array<PhaseCount, 3> counts{{{"update"}, {"draw_list"}, {"drawing"}}};
    auto& [update, drawList, drawing] = counts;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            counted(update, [&] { game.world.step(bench::kFrame); });
            counted(drawList, [&] {
                game.list.clear();
                engine::collectDrawList(game.world, game.list);
            });
            counted(drawing, [&] { game.target.present(game.list); });
        }
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    for (const PhaseCount& count : counts) {
        const std::string name = count.name;
        state.counters[name + "_per_frame"] = static_cast<double>(count.allocations) / frames;
        state.counters[name + "_frames_allocating"] = count.framesAllocating;
    }
    state.counters["customers"] = bench::customersOrdering(game.world);
}
BENCHMARK(BM_SteadyLevelFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
