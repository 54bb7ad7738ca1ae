// Cost of one world frame for a tree of 2,000 objects carrying 4,000 components with
// trivial updates.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void update() override { angle += world().time().deltaTime(); }
};

struct Counter : engine::Component {
    int frames = 0;
    void update() override { ++frames; }
};

void BM_FrameOf2000ObjectsAnd4000Components(benchmark::State& state) {
    engine::World world;
    // 40 roots of 49 children each, plus the roots: 2,000 objects.
    for (int r = 0; r < 40; ++r) {
        engine::GameObject& root = world.createObject("Root" + std::to_string(r));
        root.addComponent<Spinner>();
        root.addComponent<Counter>();
        for (int c = 0; c < 49; ++c) {
            engine::GameObject& child = world.createObject("Child" + std::to_string(c), &root);
            child.addComponent<Spinner>();
            child.addComponent<Counter>();
        }
    }
    world.step(1.0f / 60.0f);  // start everything
    for (auto _ : state) {
        world.step(1.0f / 60.0f);
    }
    state.counters["objects"] = 2000;
    state.counters["components"] = 4000;
}
BENCHMARK(BM_FrameOf2000ObjectsAnd4000Components)->Unit(benchmark::kMillisecond);

}  // namespace
