#!/usr/bin/env python3
"""Peak memory and resize frames of the game in a window, under its own Xvfb.

    tools/bench-memory.py [--game build/brasova] [--display 97] [--runs 1]

Runs, each as its own process in a fresh save store that has played level 1, with the
software renderer and the dummy audio driver:
  tour 1920x1080      the first level of each restaurant, the map between them (--tour)
  tour 2560x1440      the same in a larger window
  storm 2560x1440     900 random window resizes on the map (--resize-storm 900)
  storm 1920x1080     the same, no larger than full HD: the resize frames there
and prints each run's --stats line: peak resident memory (getrusage), the longest frame and
the longest of the frames just after a resize. With --runs N, the medians of N runs."""
import argparse
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
STATS = re.compile(r"Peak memory: ([\d.]+) MB, frames: (\d+), longest frame: ([\d.]+) ms, "
                   r"resize frames: (\d+), longest resize frame: ([\d.]+) ms")
RUNS = {
    "tour 1920x1080": ["--tour", "--size", "1920x1080"],
    "tour 2560x1440": ["--tour", "--size", "2560x1440"],
    "storm 2560x1440": ["--resize-storm", "900", "--seed", "1", "--size", "2560x1440"],
    "storm 1920x1080": ["--resize-storm", "900", "--seed", "2", "--size", "1920x1080"],
}


def run(game, args, env):
    with tempfile.TemporaryDirectory() as saves:
        # A player with a level behind them: the map stays the map, no first-run tutorial.
        subprocess.run([str(game), "--headless", "--autoplay", "1", "1", "--save-dir", saves],
                       env=env, capture_output=True, timeout=600, check=True)
        out = subprocess.run([str(game), "--stats", "--save-dir", saves, *args], env=env,
                             capture_output=True, text=True, timeout=3600, check=False)
    match = STATS.search(out.stdout)
    if out.returncode != 0 or not match:
        sys.exit(f"{' '.join(args)}: no stats line (exit {out.returncode}): "
                 f"{out.stderr.strip()[-500:]}")
    peak, frames, longest, resizeFrames, longestResize = match.groups()
    return float(peak), int(frames), float(longest), int(resizeFrames), float(longestResize)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default=str(ROOT / "build" / "brasova"))
    parser.add_argument("--display", default="97", help="the number of the Xvfb display it starts")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--only", help="run only the runs whose name contains this")
    options = parser.parse_args()

    xvfb = subprocess.Popen(["Xvfb", f":{options.display}", "-screen", "0", "2560x1440x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        env = dict(os.environ, DISPLAY=f":{options.display}", SDL_AUDIODRIVER="dummy",
                   SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        for name, args in RUNS.items():
            if options.only and options.only not in name:
                continue
            results = [run(options.game, args, env) for _ in range(options.runs)]
            median = [statistics.median(r[i] for r in results) for i in range(5)]
            print(f"{name:16s} peak {median[0]:6.1f} MB  frames {median[1]:6.0f}  "
                  f"longest {median[2]:6.1f} ms  resize frames {median[3]:5.0f}  "
                  f"longest resize frame {median[4]:6.1f} ms", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
