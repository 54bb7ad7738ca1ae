#!/usr/bin/env bash
# Installs the Debian packages Brasova needs (only the missing ones), builds it, then
#   tools/bootstrap.sh run [game options]   starts the game
#   tools/bootstrap.sh test                 runs the test suite
# BRASOVA_JOBS=N sets how many compilers and tests run at once (default: one per core).
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) shift ;;
  *) echo "usage: tools/bootstrap.sh run [game options] | test" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev librsvg2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Brasova needs these Debian packages first:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=${BRASOVA_JOBS:-$(nproc 2>/dev/null || echo 2)}
# The developer's build stops on a warning. The player's passes nothing: a fresh build folder
# builds without -Werror and a developer's keeps its setting instead of rebuilding everything.
werror=()
if [[ $mode == test ]]; then werror=(-DBRASOVA_WERROR=ON); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

if [[ $mode == run ]]; then
  exec "$build/brasova" "$@"
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs"
