#!/usr/bin/env python3
"""Speed of whole headless bot runs: every level as its own process, start-up included.

    tools/bench-autoplay.py [--restaurants 1,2,3,4] [--jobs N]

Prints the simulated seconds over the processes' wall seconds, summed over the levels, and
the median of the per-level ratios. Each level runs in a fresh save store. Runs levels one at
a time unless --jobs says otherwise (parallel runs share the machine and read slower). Needs
build/brasova."""
import argparse
import concurrent.futures
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"


def play(restaurant, level, saves):
    store = saves / f"{restaurant}-{level}"
    start = time.perf_counter()
    out = subprocess.run(
        [str(GAME), "--headless", "--autoplay", str(restaurant), str(level), "--save-dir",
         str(store)], capture_output=True, text=True, timeout=600, check=False)
    wall = time.perf_counter() - start
    lines = [line for line in out.stdout.splitlines() if line.startswith("{")]
    if out.returncode != 0 or not lines:
        sys.exit(f"level {level} of restaurant {restaurant}: the bot did not finish "
                 f"({out.stderr.strip()})")
    return json.loads(lines[-1])["simulatedSeconds"], wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--restaurants", default="1,2,3,4")
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    levels = json.loads((ROOT / "data" / "levels.json").read_text())["restaurantDB"]
    runs = [(r, l) for r in (int(x) for x in args.restaurants.split(","))
            for l in range(1, len(levels[r - 1]["levelDB"]) + 1)]
    with tempfile.TemporaryDirectory() as saves, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda run: play(*run, pathlib.Path(saves)), runs))
    simulated = sum(s for s, _ in results)
    wall = sum(w for _, w in results)
    print(f"{len(runs)} levels: {simulated:.0f} simulated s in {wall:.2f} wall s, "
          f"{simulated / wall:.0f}x real time; median per level "
          f"{statistics.median(s / w for s, w in results):.0f}x")


if __name__ == "__main__":
    main()
