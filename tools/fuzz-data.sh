#!/usr/bin/env bash
# Builds the fuzz target of the data loaders with clang's libFuzzer and runs it for a
# bounded time (FUZZ_SECONDS, default 60) over a scratch copy of the seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-60}
mkdir -p "$out/corpus"
cp -n "$root"/fuzz/corpus/data/* "$out/corpus/" 2>/dev/null || true

clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Wpedantic -Wshadow -Werror -I"$root/src" \
  "$root/fuzz/DataLoaderFuzz.cpp" "$root/src/game/core/JsonRecordReader.cpp" \
  "$root/src/game/core/LevelDataLoader.cpp" "$root/src/game/core/DataValidator.cpp" \
  "$root/src/game/meta/InteriorDataLoader.cpp" "$root/src/game/meta/KitchenUpgradesDataLoader.cpp" \
  "$root/src/game/kitchen/RecipeDataLoader.cpp" "$root/src/game/rewards/DailyRewardsDataLoader.cpp" \
  "$root/src/game/kitchen/RecipeCatalog.cpp" "$root/src/game/kitchen/KitchenItems.cpp" \
  -o "$out/data_loader_fuzz"
"$out/data_loader_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 "$out/corpus"
