#!/usr/bin/env python3
"""Plays the whole game with the campaign bot at several seeds and prints Markdown tables.

    tools/campaign-table.py [--seeds 1,2,3,4,5] [--policy balanced]

Each seed is one `brasova --headless --campaign` from a fresh store. The first table sums each
run up; the second lists, per seed and restaurant, the upgrades bought and the level after
which they were bought ("L2: CokeMachine 2, Fry 2" — the key without "Upgrade", and its new
level). Needs build/brasova."""
import argparse
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"


def campaign(seed, policy):
    out = subprocess.run(
        [str(GAME), "--headless", "--campaign", "--seed", str(seed), "--policy", policy],
        capture_output=True, text=True, timeout=3600, check=False)
    lines = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    if not lines or not lines[-1].get("summary"):
        sys.exit(f"seed {seed}: no summary ({out.stderr.strip()})")
    return lines[:-1], lines[-1]


def short(upgrade):
    key, level = upgrade.rsplit(" ", 1)
    return f"{key.removesuffix('Upgrade')} {level}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seeds", default="1,2,3,4,5")
    parser.add_argument("--policy", default="balanced")
    args = parser.parse_args()
    runs = [(int(s), *campaign(int(s), args.policy)) for s in args.seeds.split(",")]

    print("| seed | finished | won at the first try | replays | upgrades bought | "
          "coins / gems at the end of restaurant 1 | 2 | 3 | 4 | simulated hours |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for seed, _, summary in runs:
        ends = {e["restaurant"]: f'{e["coins"]} / {e["gems"]}' for e in summary["restaurantEnds"]}
        print(f'| {seed} | {"yes" if summary["finished"] else "no"} | {summary["wonFirstTry"]} | '
              f'{summary["replays"]} | {summary["upgradesBought"]} | '
              + " | ".join(ends.get(r, "-") for r in range(1, 5))
              + f' | {summary["simulatedHours"]} |')

    print()
    print("| seed | restaurant | upgrades bought after level … |")
    print("|---|---|---|")
    for seed, attempts, _ in runs:
        for restaurant in range(1, 5):
            bought = [f'L{a["level"]}: ' + ", ".join(short(u) for u in a["upgrades"])
                      for a in attempts if a["restaurant"] == restaurant and a["upgrades"]]
            print(f"| {seed} | {restaurant} | {'; '.join(bought) or '-'} |")


if __name__ == "__main__":
    main()
