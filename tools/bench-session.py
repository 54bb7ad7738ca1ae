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
its own work is shown beside it, on the clock and as the processor time the game's thread
spent on it: a frame whose work is far above its processor time waited for a processor (the
machine was busy), one whose processor time is high did too much itself. The first frame is
start-up and is reported on its own.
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
HEADER = ["frame", "start_ms", "work_ms", "cpu_ms", "interval_ms", "events"]
# Logs written before the processor time was logged.
HEADER_WITHOUT_CPU = ["frame", "start_ms", "work_ms", "interval_ms", "events"]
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
    """The frames of a frame log: dicts with the header's keys, events as a list (cpu_ms None
    in a log without it)."""
    lines = pathlib.Path(path).read_text().splitlines()
    header = lines[0].split("\t") if lines else []
    if header not in (HEADER, HEADER_WITHOUT_CPU):
        raise ValueError(f"{path}: not a frame log (header {lines[:1]})")
    frames = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            raise ValueError(f"{path}:{number}: {len(cells)} fields, not {len(header)}")
        row = dict(zip(header, cells))
        frames.append({
            "frame": int(row["frame"]),
            "start_ms": float(row["start_ms"]),
            "work_ms": float(row["work_ms"]),
            "cpu_ms": float(row["cpu_ms"]) if "cpu_ms" in row else None,
            "interval_ms": float(row["interval_ms"]),
            "events": [e for e in row["events"].split("; ") if e],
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
    cpu = [f["cpu_ms"] for f in rest if f["cpu_ms"] is not None]
    if cpu:
        print(f"  cpu ms:      p50 {percentile(cpu, .5):.1f}  p90 {percentile(cpu, .9):.1f}"
              f"  p99 {percentile(cpu, .99):.1f}  max {max(cpu):.1f}   "
              f"frames over 33 ms of it: {sum(c > HITCH_MS for c in cpu)}", file=out)
    slow = [f for f in rest if f["interval_ms"] > SMOOTH_MS + 1.0]
    hitches = [f for f in rest if f["interval_ms"] > HITCH_MS]
    print(f"  over 16.7 ms: {len(slow)}   over 33 ms: {len(hitches)}", file=out)
    for f in sorted(slow, key=lambda f: -f["interval_ms"])[:25]:
        mark = "!!" if f["interval_ms"] > HITCH_MS else "  "
        cpu = "" if f["cpu_ms"] is None else f", cpu {f['cpu_ms']:5.1f}"
        print(f"  {mark} frame {f['frame']:6d} at {f['start_ms'] / 1000:7.2f} s: "
              f"{f['interval_ms']:6.1f} ms (work {f['work_ms']:5.1f}{cpu})  "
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
