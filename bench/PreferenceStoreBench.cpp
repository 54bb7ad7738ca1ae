/*
 * Measures how long PreferenceStore takes to save a batch of changed values to disk. The store is
 * filled and saved once before the loop; each iteration then changes some of the keys with the
 * clock paused and times save() alone.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Keys cycle through the three value types the game writes most.
void setMixedValue(engine::PreferenceStore& store, int index, int round) {
    // A key keeps its type, as that depends on the index alone, while the round alters its value.
    // In round 2, key_6 is the integer 6002 and key_7 the float 3.75.
    const std::string key = "key_" + std::to_string(index);
    switch (index % 3) {
        case 0:
            store.setInt(key, index * 1000 + round);
            break;
        case 1:
            store.setFloat(key, static_cast<float>(index) * 0.25f + static_cast<float>(round));
            break;
        default:
            store.setString(
                key, "value " + std::to_string(index) + " of round " + std::to_string(round));
            break;
    }
}

// One save of 200 changed keys into a store that already holds 500.
void BM_SaveOf200ChangedKeys(benchmark::State& state) {
    // The process id keeps benchmarks running at the same time out of each other's directory.
    const fs::path dir =
        fs::temp_directory_path() / ("brasova-bench-store-" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        engine::PreferenceStore store(dir / engine::PreferenceStore::kFileName);
        for (int index = 0; index < 500; ++index) setMixedValue(store, index, 0);
        if (!store.save()) state.SkipWithError("the initial save failed");
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // Round 0 wrote the initial values, so counting from 1 makes each write a real change.
            ++round;
            // Two keys in every five: 200 changed keys spread over the 500.
            for (int index = 0; index < 500; ++index) {
                if (index % 5 < 2) setMixedValue(store, index, round);
            }
            state.ResumeTiming();
            if (!store.save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    // The block above has ended, so the store is destroyed before its directory is removed.
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveOf200ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
