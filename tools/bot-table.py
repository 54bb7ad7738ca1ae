#!/usr/bin/env python3
"""Plays every level with the bot and prints the results as a Markdown table.

    tools/bot-table.py [--seed N | --seeds 1,2,3] [--player expert|casual|novice]
                       [--restaurants 1,2,3,4] [--jobs N]

Each level runs in a fresh save store (nothing bought: every appliance at level 1, no interior
upgrade), which is the hardest kitchen a player can have there. One seed gives a line per level
as played; several give each level's win rate and mean stars over them, and the player's pace
in the timed levels (seconds played per dish served), restaurant by restaurant. Needs
build/brasova."""
import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"
TIMED = 2  # the level type of a level against the clock


def play(restaurant, level, seed, player, saves):
    store = saves / f"{restaurant}-{level}-{seed}"
    out = subprocess.run(
        [str(GAME), "--headless", "--autoplay", str(restaurant), str(level), "--seed", str(seed),
         "--player", player, "--save-dir", str(store)],
        capture_output=True, text=True, timeout=600, check=False)
    lines = [line for line in out.stdout.splitlines() if line.startswith("{")]
    # A level still undecided at the limit comes back as lost, with its line.
    if out.returncode not in (0, 1) or not lines:
        sys.exit(f"level {level} of restaurant {restaurant}: the bot did not finish ({out.stderr.strip()})")
    result = json.loads(lines[-1])
    result["undecided"] = out.returncode == 1
    return result


def one_seed_table(levels, results):
    print("| R | L | result | stars | coins / goal / 3 stars | served | left | burned | seconds |")
    print("|---|---|---|---|---|---|---|---|---|")
    for (restaurant, level), runs in results.items():
        r = runs[0]
        record = levels[restaurant - 1]["levelDB"][level - 1]
        result = r["result"] if r["result"] == "won" else f"lost ({r['loseType']})"
        if r["undecided"]:
            result = "undecided"
        print(f"| {restaurant} | {level} | {result} | {r['stars']} | "
              f"{r['coins']} / {record['star1']} / {record['star3']} | {r['customersServed']} | "
              f"{r['customersLeftUnserved']} | {r['foodBurned']} | {r['simulatedSeconds']:.0f} |")


def seeds_table(levels, results, player):
    print(f"| R | L | type | won ({player}) | mean stars | mean seconds |")
    print("|---|---|---|---|---|---|")
    pace = {}
    for (restaurant, level), runs in results.items():
        record = levels[restaurant - 1]["levelDB"][level - 1]
        won = sum(r["result"] == "won" for r in runs)
        stars = sum(r["stars"] for r in runs) / len(runs)
        seconds = sum(r["simulatedSeconds"] for r in runs) / len(runs)
        undecided = sum(r["undecided"] for r in runs)
        note = f" ({undecided} undecided)" if undecided else ""
        print(f"| {restaurant} | {level} | {record['levelType']} | {won}/{len(runs)}{note} | "
              f"{stars:.1f} | {seconds:.0f} |")
        if record["levelType"] == TIMED:
            played, dishes = pace.get(restaurant, (0.0, 0))
            pace[restaurant] = (played + sum(r["simulatedSeconds"] for r in runs),
                                dishes + sum(r["dishesServed"] for r in runs))
    wins = sum(r["result"] == "won" for runs in results.values() for r in runs)
    total = sum(len(runs) for runs in results.values())
    print(f"\n{wins} of {total} runs won.\n")
    print("| R | seconds per dish served in timed levels |")
    print("|---|---|")
    for restaurant, (played, dishes) in sorted(pace.items()):
        print(f"| {restaurant} | {played / dishes:.2f} |" if dishes else f"| {restaurant} | - |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--seeds", help="comma-separated seeds, instead of --seed")
    parser.add_argument("--player", default="expert", choices=["expert", "casual", "novice"])
    parser.add_argument("--restaurants", default="1,2,3,4")
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    seeds = [int(s) for s in args.seeds.split(",")] if args.seeds else [args.seed]
    levels = json.loads((ROOT / "data" / "levels.json").read_text())["restaurantDB"]
    wanted = [(restaurant, level) for restaurant in (int(r) for r in args.restaurants.split(","))
              for level in range(1, len(levels[restaurant - 1]["levelDB"]) + 1)]
    with tempfile.TemporaryDirectory() as saves, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {(r, l, s): pool.submit(play, r, l, s, args.player, pathlib.Path(saves))
                for r, l in wanted for s in seeds}
        results = {(r, l): [runs[(r, l, s)].result() for s in seeds] for r, l in wanted}
    if len(seeds) == 1:
        one_seed_table(levels, results)
    else:
        seeds_table(levels, results, args.player)


if __name__ == "__main__":
    main()
