// Rendering every synthesised clip of the game, as the first start does.
#include <benchmark/benchmark.h>

#include "game/audio/SynthesizedSounds.h"

namespace {

void BM_SynthesizeWholeCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t samples = 0;
        for (const auto& path : game::synthesizedClipPaths())
            samples += game::synthesizeClip(path)->samples.size();
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_SynthesizeWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
