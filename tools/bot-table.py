#!/usr/bin/env python3
"""Plays every level with the bot and prints the results as a Markdown table.

    tools/bot-table.py [--seed N] [--restaurants 1,2,3,4]

Each level runs in a fresh save store (nothing bought: every appliance at level 1, no interior
upgrade), which is the hardest kitchen a player can have there. Needs build/brasova."""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"


def play(restaurant, level, seed, saves):
    store = saves / f"{restaurant}-{level}"
    out = subprocess.run(
        [str(GAME), "--headless", "--autoplay", str(restaurant), str(level), "--seed", str(seed),
         "--save-dir", str(store)],
        capture_output=True, text=True, timeout=600, check=False)
    lines = [line for line in out.stdout.splitlines() if line.startswith("{")]
    if out.returncode != 0 or not lines:
        sys.exit(f"level {level} of restaurant {restaurant}: the bot did not finish ({out.stderr.strip()})")
    return json.loads(lines[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--restaurants", default="1,2,3,4")
    args = parser.parse_args()
    levels = json.loads((ROOT / "data" / "levels.json").read_text())["restaurantDB"]
    print("| R | L | result | stars | coins / goal / 3 stars | served | left | burned | seconds |")
    print("|---|---|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as saves:
        for restaurant in (int(r) for r in args.restaurants.split(",")):
            for level, record in enumerate(levels[restaurant - 1]["levelDB"], start=1):
                r = play(restaurant, level, args.seed, pathlib.Path(saves))
                result = r["result"] if r["result"] == "won" else f"lost ({r['loseType']})"
                print(f"| {restaurant} | {level} | {result} | {r['stars']} | "
                      f"{r['coins']} / {record['star1']} / {record['star3']} | {r['customersServed']} | "
                      f"{r['customersLeftUnserved']} | {r['foodBurned']} | {r['simulatedSeconds']:.0f} |")


if __name__ == "__main__":
    main()
