// Heap allocations in frames of the busiest moment of a level (see BusyLevel.h), counted
// apart for the world's step, collecting the draw list and the headless paint, over kFrames
// frames after a few seconds of settling, for a few seeds. Customers keep coming and going
// meanwhile. A frame is steady when neither it nor the frame before changed who is in the
// restaurant or who is ordering: a customer made, sat down with an order, or gone (the frame
// after is the newcomer's start). Per phase: mean allocations a frame, the frames that
// allocated at all, and the same for the steady frames only, which should allocate nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "AllocationCounter.h"
#include "BusyLevel.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "game/customers/PlayerController.h"

namespace {

constexpr int kFrames = 1800;
constexpr double kSettleSeconds = 3.0;

struct PhaseCount {
    const char* name;
    std::uint64_t allocations = 0;
    int framesAllocating = 0;
    std::uint64_t steadyAllocations = 0;
    int steadyFramesAllocating = 0;
};

// What `phase` allocated, watched (see AllocationWatch) so that a stray one can be tracked down.
template <class Work>
std::uint64_t allocationsOf(Work&& phase) {
    const std::uint64_t before = bench::allocationsOnThisThread();
    const bench::AllocationWatch watch;
    phase();
    return bench::allocationsOnThisThread() - before;
}

void add(PhaseCount& count, std::uint64_t made, bool steady) {
    count.allocations += made;
    count.framesAllocating += made > 0;
    if (!steady) return;
    count.steadyAllocations += made;
    count.steadyFramesAllocating += made > 0;
}

// Who is in the restaurant and who is ordering, as far as a frame can change it.
std::pair<std::size_t, int> customersPresent(engine::World& world) {
    return {world.findGameObjectsWithTag(game::PlayerController::kTag).size(),
            bench::customersOrdering(world)};
}

void BM_SteadyLevelFrameAllocations(benchmark::State& state) {
    bench::Game game(1920, 1080);
    game.world.random().setSeed(static_cast<std::uint64_t>(state.range(0)));
    bench::reachTheRush(game);
    for (int i = 0; i < static_cast<int>(kSettleSeconds / bench::kFrame); ++i) game.frame();
    std::array<PhaseCount, 3> counts{{{"update"}, {"draw_list"}, {"drawing"}}};
    auto& [update, drawList, drawing] = counts;
    int steadyFrames = 0;
    for (auto _ : state) {
        bool changedBefore = true;
        for (int i = 0; i < kFrames; ++i) {
            // Looked at outside the counted phases: the lookup makes a list.
            const auto present = customersPresent(game.world);
            const std::uint64_t stepped = allocationsOf([&] { game.world.step(bench::kFrame); });
            const bool changed = customersPresent(game.world) != present;
            const bool steady = !changed && !changedBefore;
            changedBefore = changed;
            steadyFrames += steady;
            add(update, stepped, steady);
            add(drawList, allocationsOf([&] {
                    game.list.clear();
                    engine::collectDrawList(game.world, game.list);
                }),
                steady);
            add(drawing, allocationsOf([&] { game.target.present(game.list); }), steady);
        }
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    for (const PhaseCount& count : counts) {
        const std::string name = count.name;
        state.counters[name + "_per_frame"] = static_cast<double>(count.allocations) / frames;
        state.counters[name + "_frames_allocating"] = count.framesAllocating;
        state.counters[name + "_steady_per_frame"] =
            steadyFrames ? static_cast<double>(count.steadyAllocations) / steadyFrames : 0.0;
        state.counters[name + "_steady_frames_allocating"] = count.steadyFramesAllocating;
    }
    state.counters["steady_frames"] = steadyFrames;
    state.counters["customers"] = bench::customersOrdering(game.world);
}
// Seeds: which customers come, what they order and when.
BENCHMARK(BM_SteadyLevelFrameAllocations)
    ->ArgName("seed")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
