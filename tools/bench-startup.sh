#!/usr/bin/env bash
# Start-up figures of the game against a bare SDL program that only opens a window and
# presents: time from process start to the first presented frame (of the map, and of a level
# opened with --start 1 1), and peak memory. Uses $DISPLAY when set.
# Needs a display (or runs its own Xvfb) and the build in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
runs=${RUNS:-10}

if [[ -z ${DISPLAY:-} ]]; then
  Xvfb :97 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi
# Software rendering onto a plain X11 framebuffer: no GL driver behind the window surface.
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_FRAMEBUFFER_ACCELERATION=${SDL_FRAMEBUFFER_ACCELERATION:-0}
save=$(mktemp -d)

python3 - "$build" "$save" "$runs" <<'PY'
import subprocess, sys, time, statistics
build, save, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
game = [f"{build}/brasova", "--frames", "1", "--verbose", "--save-dir", save]
programs = {
    "bare SDL window": ([f"{build}/bare_first_frame", "--report"], "presented"),
    "brasova (map)": (game, "First frame presented"),
    "brasova --start": (game + ["--start", "1", "1"], "First frame presented"),
}
def first_frame(cmd, marker):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    took = None
    for line in p.stderr:
        if marker in line:
            took = (time.perf_counter() - start) * 1000
            break
    p.wait()
    return took
# The programs take turns, so that each run of one meets the machine as the others did.
times = {name: [] for name in programs}
for run in range(runs + 1):
    for name, (cmd, marker) in programs.items():
        took = first_frame(cmd, marker)
        if took is None:
            sys.exit(f"{name}: no \"{marker}\" line")
        if run > 0:  # the first round warms the file cache
            times[name].append(took)
bares = times["bare SDL window"]
bare = statistics.median(bares)
for name, taken in times.items():
    median = statistics.median(taken)
    # Against the bare run of the same round too: steadier on a loaded machine.
    paired = statistics.median(t / b for t, b in zip(taken, bares))
    print(f"{name:17s} first frame: median {median:6.1f} ms, min {min(taken):6.1f} ms"
          f" ({median / bare:.2f}x the bare program; {paired:.2f}x round by round)")
for name, (cmd, _) in programs.items():
    out = subprocess.run(["/usr/bin/time", "-f", "%M", *cmd], capture_output=True, text=True).stderr
    print(f"{name:17s} peak memory: {int(out.strip().splitlines()[-1]) / 1024:6.1f} MB")
PY
