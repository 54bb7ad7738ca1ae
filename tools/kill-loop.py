#!/usr/bin/env python3
"""Kills the game at random moments while its bot plays and saves, and checks the store.

Each round starts `PROGRAM --headless --autoplay R L --levels 30` on one save folder, at the
level the store says comes next, and ends it after a random time: with SIGKILL, or every
--term-every rounds with SIGTERM. After each round the store must pass SQLite's
integrity_check, hold each level's result whole (the restaurant's counters and totals agree
with its level records) and have lost nothing it held before: no level record gone, no
stars fewer, no restaurant locked again. After SIGTERM the game must also have quit by
itself, saying it saved.

    tools/kill-loop.py build/brasova                 # 200 rounds
    tools/kill-loop.py build/brasova --rounds 20     # the short loop ctest runs
"""

import argparse
import random
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STORE = "preferences.sqlite3"
RECORD = re.compile(r"^Restaurant(\d+)_level_(\d+)$")
LEVELS_PER_RESTAURANT = 30
RESTAURANTS = 4
# A whole run of 30 levels takes about 1.5 s on an idle machine: most kills land in play.
LONGEST_WAIT = 1.6
# SIGTERM is answered at the next frame boundary; a loaded machine may take a while.
QUIT_TIMEOUT = 20.0


class Broken(Exception):
    pass


def read_store(path):
    """The store's values, after checking its integrity; empty before the first save."""
    if not path.exists():
        return {}
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        problems = [row[0] for row in db.execute("PRAGMA integrity_check")]
        if problems != ["ok"]:
            raise Broken(f"integrity_check of {path}: {'; '.join(problems)}")
        values = {}
        for key, kind, value in db.execute("SELECT key, type, value FROM preferences"):
            if kind == "int_array":
                value = list(struct.unpack(f"<{len(value) // 4}i", value))
            values[key] = value
        return values
    finally:
        db.close()


def records(values):
    """{(restaurant, level): [1, stars, coins, xp, gems, customers, dishes]}"""
    found = {}
    for key, value in values.items():
        match = RECORD.match(key)
        if match:
            found[(int(match[1]), int(match[2]))] = value
    return found


def check_whole(values):
    """Each stored level result came with the counters and totals it adds to."""
    by_restaurant = {}
    for (restaurant, _), record in records(values).items():
        by_restaurant.setdefault(restaurant, []).append(record)
    for restaurant, recs in by_restaurant.items():
        prefix = f"Restaurant{restaurant}_"
        expected = {"NbrLevelsCompleted": len(recs)}
        for stars in (1, 2, 3):
            expected[f"Stars_{stars}"] = sum(1 for r in recs if r[1] == stars)
        for name, column in (("totalCoins", 2), ("totalGems", 4), ("totalCustomers", 5),
                             ("totalDishes", 6)):
            expected[name] = sum(r[column] for r in recs)
        for name, value in expected.items():
            if values.get(prefix + name, 0) != value:
                raise Broken(f"half a level's result: {prefix + name} is "
                             f"{values.get(prefix + name, 0)}, its level records make {value}")


def check_kept(before, after):
    old, new = records(before), records(after)
    for level, record in old.items():
        if level not in new:
            raise Broken(f"the record of level {level} was lost")
        if new[level][1] < record[1]:
            raise Broken(f"level {level} went from {record[1]} to {new[level][1]} stars")
    if after.get("UnlockedRestaurant", 0) < before.get("UnlockedRestaurant", 0):
        raise Broken("a restaurant was locked again")


def next_level(values):
    restaurant = min(max(values.get("currentRestaurant", 1), 1), RESTAURANTS)
    level = min(max(values.get("currentRestaurantLevel", 1), 1), LEVELS_PER_RESTAURANT)
    return restaurant, level


def run_round(program, store, term, rng):
    """One run ended by a signal; (what ended it, the store before the signal)."""
    restaurant, level = next_level(read_store(store))
    game = subprocess.Popen(
        [program, "--headless", "--autoplay", str(restaurant), str(level), "--levels",
         str(LEVELS_PER_RESTAURANT), "--save-dir", str(store.parent)],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    time.sleep(rng.uniform(0.05, LONGEST_WAIT))
    before = read_store(store)
    game.send_signal(signal.SIGTERM if term else signal.SIGKILL)
    try:
        _, errors = game.communicate(timeout=QUIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        game.kill()
        raise Broken(f"the game did not quit within {QUIT_TIMEOUT} s of SIGTERM")
    if game.returncode in (0, 1):
        return "finished", before  # the run was over before the signal came
    if term and game.returncode == -signal.SIGTERM:
        # It came while the process was still starting (a loaded machine, a sanitizer build),
        # before the game listens for it: as good as a kill, and nothing of the run to save.
        return "early", before
    if term:
        if game.returncode != 128 + signal.SIGTERM or "SIGTERM: saved the game" not in errors:
            raise Broken(f"after SIGTERM the game exited with {game.returncode}: {errors}")
        return "SIGTERM", before
    if game.returncode != -signal.SIGKILL:
        raise Broken(f"the game exited with {game.returncode}: {errors}")
    return "SIGKILL", before


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the game's binary")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--term-every", type=int, default=5,
                        help="every Nth round ends with SIGTERM instead of SIGKILL")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--save-dir", type=Path,
                        help="the save folder (emptied first); a temporary one without it")
    args = parser.parse_args()

    scratch = None
    if args.save_dir:
        shutil.rmtree(args.save_dir, ignore_errors=True)
        args.save_dir.mkdir(parents=True)
        folder = args.save_dir
    else:
        scratch = tempfile.TemporaryDirectory(prefix="brasova-kill-loop-")
        folder = Path(scratch.name)
    store = folder / STORE
    rng = random.Random(args.seed)
    ends = {"SIGKILL": 0, "SIGTERM": 0, "early": 0, "finished": 0}
    started = time.monotonic()
    kept = {}
    try:
        for round_number in range(1, args.rounds + 1):
            term = args.term_every > 0 and round_number % args.term_every == 0
            end, before = run_round(args.program, store, term, rng)
            ends[end] += 1
            after = read_store(store)
            check_whole(after)
            check_kept(kept, after)
            check_kept(before, after)
            kept = after
        damaged = sorted(p.name for p in folder.glob(STORE + ".damaged-*"))
        if damaged:
            raise Broken(f"the game found its store damaged and moved it aside: {damaged}")
    except Broken as problem:
        print(f"kill-loop: round {round_number}: {problem}", file=sys.stderr)
        return 1
    finally:
        if scratch:
            scratch.cleanup()
    print(f"kill-loop: {args.rounds} rounds in {time.monotonic() - started:.1f} s "
          f"({ends['SIGKILL']} killed, {ends['SIGTERM']} terminated, {ends['early']} terminated "
          f"while starting, {ends['finished']} over before the signal); "
          f"{len(records(kept))} level results stored, every store sound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
