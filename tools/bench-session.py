#!/usr/bin/env python3
"""Frame times of scripted sessions played in a window, from the game's --frame-log.

    tools/bench-session.py [--session "ARGS"]... [--display :N] [--keep DIR]
    tools/bench-session.py --summary LOG...

Runs each session (default: the bot through level 1 of restaurant 1 and on through the map,
and the first level of the other restaurants) as build/brasova ARGS --size 1920x1080
--frame-log LOG in a fresh save store, in a window under its own Xvfb (or on --display /
$DISPLAY), with the software renderer and SDL's dummy audio driver. For each log it prints
the frames over 16.7 and 33 ms with what happened in them, the max and the percentiles.
A frame's time is the interval since the frame before was presented (what the player sees);
its own work is shown beside it. The first frame is start-up and is reported on its own.
Exits 1 when any frame after the first is over 33 ms."""
import argparse
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"
HEADER = ["frame", "start_ms", "work_ms", "interval_ms", "events"]
SESSIONS = [
    "--frames 300",  # the map at start, five seconds
    "--autoplay 1 1 --levels 3",
    "--autoplay 2 1",
    "--autoplay 3 1",
    "--autoplay 4 1",
]
SMOOTH_MS = 1000 / 60
HITCH_MS = 33.0


def read_log(path):
    """The frames of a frame log: dicts with the header's keys, events as a list."""
    lines = pathlib.Path(path).read_text().splitlines()
    if not lines or lines[0].split("\t") != HEADER:
        raise ValueError(f"{path}: not a frame log (header {lines[:1]})")
    frames = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(HEADER):
            raise ValueError(f"{path}:{number}: {len(cells)} fields, not {len(HEADER)}")
        frames.append({
            "frame": int(cells[0]),
            "start_ms": float(cells[1]),
            "work_ms": float(cells[2]),
            "interval_ms": float(cells[3]),
            "events": [e for e in cells[4].split("; ") if e],
        })
    return frames


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))] if ordered else 0.0


def summarise(name, frames, out=sys.stdout):
    """Prints the session's figures; the number of frames after the first over 33 ms."""
    if not frames:
        print(f"{name}: no frame presented", file=out)
        return 1
    first, rest = frames[0], frames[1:]
    intervals = [f["interval_ms"] for f in rest]
    work = [f["work_ms"] for f in rest]
    print(f"{name}: {len(frames)} frames; first presented at {first['interval_ms']:.1f} ms "
          f"({'; '.join(first['events'])})", file=out)
    if not rest:
        return 0
    print(f"  interval ms: p50 {percentile(intervals, .5):.1f}  p90 {percentile(intervals, .9):.1f}"
          f"  p99 {percentile(intervals, .99):.1f}  max {max(intervals):.1f}", file=out)
    print(f"  work ms:     p50 {percentile(work, .5):.1f}  p90 {percentile(work, .9):.1f}"
          f"  p99 {percentile(work, .99):.1f}  max {max(work):.1f}", file=out)
    slow = [f for f in rest if f["interval_ms"] > SMOOTH_MS + 1.0]
    hitches = [f for f in rest if f["interval_ms"] > HITCH_MS]
    print(f"  over 16.7 ms: {len(slow)}   over 33 ms: {len(hitches)}", file=out)
    for f in sorted(slow, key=lambda f: -f["interval_ms"])[:25]:
        mark = "!!" if f["interval_ms"] > HITCH_MS else "  "
        print(f"  {mark} frame {f['frame']:6d} at {f['start_ms'] / 1000:7.2f} s: "
              f"{f['interval_ms']:6.1f} ms (work {f['work_ms']:5.1f})  "
              f"{'; '.join(f['events'])}", file=out)
    eventful = [f for f in rest if f["events"]]
    if eventful:
        worst = max(eventful, key=lambda f: f["interval_ms"])
        print(f"  slowest frame with events: {worst['interval_ms']:.1f} ms "
              f"({'; '.join(worst['events'])})", file=out)
    return len(hitches)


def start_display(display):
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "2560x1440x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return xvfb


def run_session(args, logs):
    log = logs / (args.replace(" ", "_").replace("-", "") + ".tsv")
    with tempfile.TemporaryDirectory() as save:
        command = [str(GAME), *shlex.split(args), "--size", "1920x1080", "--frame-log",
                   str(log), "--save-dir", save]
        done = subprocess.run(command, capture_output=True, text=True, timeout=1800, check=False)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return log


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--session", action="append", help="the game's arguments for one run")
    parser.add_argument("--display", help="an X display to use instead of a new Xvfb")
    parser.add_argument("--keep", help="a folder to keep the frame logs in")
    parser.add_argument("--summary", nargs="+", help="only summarise these frame logs")
    args = parser.parse_args()
    if args.summary:
        hitches = sum(summarise(path, read_log(path)) for path in args.summary)
        return 1 if hitches else 0

    env = os.environ
    env.setdefault("SDL_RENDER_DRIVER", "software")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env.setdefault("SDL_FRAMEBUFFER_ACCELERATION", "0")
    xvfb = None
    if args.display:
        env["DISPLAY"] = args.display
    elif not env.get("DISPLAY"):
        env["DISPLAY"] = ":96"
        xvfb = start_display(env["DISPLAY"])
    try:
        with tempfile.TemporaryDirectory() as scratch:
            logs = pathlib.Path(args.keep or scratch)
            logs.mkdir(parents=True, exist_ok=True)
            hitches = 0
            for session in args.session or SESSIONS:
                hitches += summarise(session, read_log(run_session(session, logs)))
    finally:
        if xvfb:
            xvfb.terminate()
    return 1 if hitches else 0


if __name__ == "__main__":
    sys.exit(main())
