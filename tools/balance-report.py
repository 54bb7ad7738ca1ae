#!/usr/bin/env python3
"""Measures the game's balance with the bot's player models and writes it into data/.

    tools/balance-report.py [--seeds 20] [--campaign-seeds 6] [--jobs 6]
                            [--models expert,casual,novice] [--no-write]

For each player model it plays whole campaigns from fresh stores (`brasova --headless
--campaign --player M --seed S`, the balanced upgrade policy, no sponsor card watched, nothing
bought), then every level at every seed as its own headless process (`--autoplay R L --seed S
--player M`). The expert plays each level with nothing bought; the other models with the
upgrades their campaign had bought when it reached the level (the lowest level of each upgrade
over the campaign seeds, passed with `--upgrades`). First tries are the campaigns' own.

It writes the tables between the balance markers of data/README.md and the plots
data/balance-win-rate.png, data/balance-stars.png and data/balance-economy.png (SVG drawn
here, turned into PNG by rsvg-convert, which it installs from librsvg2-bin when missing, as
tools/bootstrap.sh does). Builds build/brasova first when it is not there.
"""
import argparse
import concurrent.futures
import json
import math
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "brasova"
DATA = ROOT / "data"
README = DATA / "README.md"
BEGIN, END = "<!-- balance-report: begin -->", "<!-- balance-report: end -->"
RESTAURANTS, LEVELS = 4, 30
TYPE_NAMES = {1: "customers", 2: "timed", 3: "no burning", 4: "no one leaves"}
COLOURS = {"expert": "#2a7ab9", "casual": "#e07b22", "novice": "#8a4fb0"}


# --- set-up -------------------------------------------------------------------------------

def ensure_converter():
    if shutil.which("rsvg-convert"):
        return
    if os.geteuid() != 0:
        sys.exit("the plots need rsvg-convert: sudo apt-get install -y librsvg2-bin")
    print("Installing: librsvg2-bin", file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", "librsvg2-bin"],
                   check=True, env=env)


def ensure_game(jobs):
    if GAME.is_file():
        return
    build = ROOT / "build"
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True)
    subprocess.run(["cmake", "--build", str(build), "-j", str(jobs), "--target", "brasova"],
                   check=True)


def knows_player_models():
    out = subprocess.run([str(GAME), "--help"], capture_output=True, text=True, check=False)
    return "--player" in out.stdout + out.stderr


# --- the game's upgrade tables --------------------------------------------------------------

def spelled_keys():
    return dict(re.findall(r'constexpr const char\* (\w+) = "(\w+)";',
                           (ROOT / "src/game/progress/StoreKeys.h").read_text()))


def kitchen_keys():
    """Every appliance's store key (keys::kitchenUpgrades), the cream blender's included."""
    text = (ROOT / "src/game/progress/StoreKeys.h").read_text()
    listed = re.search(r"kitchenUpgrades\{([^}]*)\}", text).group(1)
    spelled = spelled_keys()
    return [spelled[name] for name in re.findall(r"\w+", listed)]


def kitchen_appliances():
    """(restaurant, record index) by store key, read from the game's own table."""
    spelled = spelled_keys()
    table = (ROOT / "src/game/meta/KitchenUpgrades.h").read_text()
    return {spelled[name]: (int(r), int(record))
            for r, name, record in re.findall(r"\{(\d), keys::(\w+), (\d),", table)}


class Prices:
    """What the next level of every upgrade costs, from the data files."""

    def __init__(self):
        self.appliances = kitchen_appliances()
        kitchen = json.loads((DATA / "kitchen_upgrades.json").read_text())["KitchenUpgradeDB"]
        self.kitchen = {int(r["RestaurantNumber"]): r["levelDB"] for r in kitchen}
        interior = json.loads((DATA / "interior.json").read_text())["InteriorUpgrade"]
        self.interior = {int(r["RestaurantNumber"]): {i["InteriorName"]: i["levelNumber"]
                                                      for i in r["levelDB"]} for r in interior}

    def keys_of(self, restaurant):
        kitchen = [k for k, (r, _) in self.appliances.items() if r == restaurant]
        items = [f"{item}_{restaurant}" for item in self.interior[restaurant]]
        return kitchen + items

    def next_price(self, key, level):
        """(coins, gems) of the next level, or None at the top."""
        if key in self.appliances:
            restaurant, record = self.appliances[key]
            level = max(level, 1)
            if level >= 3:
                return None
            row = self.kitchen[restaurant][level - 1]["KitchenDishUpgradeDB"][record]
            return row["coins"], row["gems"]
        item, restaurant = key.rsplit("_", 1)
        steps = self.interior[int(restaurant)][item]
        if level + 1 >= len(steps):
            return None
        return steps[level + 1]["coins"], steps[level + 1]["gems"]

    def whole(self, restaurant, part):
        """Coins and gems of every level of the kitchen or the interior of a restaurant."""
        coins = gems = 0
        for key in self.keys_of(restaurant):
            if (key in self.appliances) != (part == "kitchen"):
                continue
            level = 1 if key in self.appliances else 0
            while (price := self.next_price(key, level)) is not None:
                coins, gems, level = coins + price[0], gems + price[1], level + 1
        return coins, gems


# --- running the game ------------------------------------------------------------------------

def run_json_lines(args, timeout):
    out = subprocess.run([str(GAME), "--headless", *args], capture_output=True, text=True,
                         timeout=timeout, check=False)
    lines = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    if not lines:
        raise RuntimeError(f"brasova {' '.join(args)}: no result ({out.stderr.strip()[-300:]})")
    return lines


def player_args(model, with_models):
    return ["--player", model] if with_models else []


def campaign(model, seed, with_models):
    lines = run_json_lines(["--campaign", "--seed", str(seed), *player_args(model, with_models)],
                           timeout=3600)
    if not lines[-1].get("summary"):
        raise RuntimeError(f"campaign {model} seed {seed}: no summary")
    return {"model": model, "seed": seed, "attempts": lines[:-1], "summary": lines[-1]}


def play_level(model, restaurant, level, seed, upgrades, saves, with_models):
    store = pathlib.Path(tempfile.mkdtemp(dir=saves))
    args = ["--autoplay", str(restaurant), str(level), "--seed", str(seed), "--save-dir",
            str(store), *player_args(model, with_models)]
    if upgrades:
        args += ["--upgrades", ",".join(f"{k}={v}" for k, v in sorted(upgrades.items()))]
    result = run_json_lines(args, timeout=600)[-1]
    shutil.rmtree(store, ignore_errors=True)
    return model, restaurant, level, seed, result


def owned_on_arrival(runs, prices):
    """Per (restaurant, level): the lowest level of each upgrade over the campaigns when they
    first reached it. Every appliance is given, at 1 or more: the store seeds its kitchen only
    when it holds none."""
    reached = {}
    seeded = {key: 1 for key in kitchen_keys()}
    for run in runs:
        owned = dict(seeded)
        for attempt in run["attempts"]:
            where = (attempt["restaurant"], attempt["level"])
            if attempt["attempt"] == 1:
                mine = {k: owned.get(k, 0) for k in set(seeded) | set(prices.keys_of(where[0]))}
                reached.setdefault(where, []).append(mine)
            for bought in attempt["upgrades"]:
                key, new_level = bought.rsplit(" ", 1)
                owned[key] = int(new_level)
    return {where: {k: min(o[k] for o in each) for k in each[0] if min(o[k] for o in each) > 0}
            for where, each in reached.items()}


# --- figures ---------------------------------------------------------------------------------

def level_types():
    db = json.loads((DATA / "levels.json").read_text())["restaurantDB"]
    return {(r + 1, rec["LevelNumber"]): rec for r, rest in enumerate(db) for rec in rest["levelDB"]}


def summarise(results):
    """Per model and level: win share, mean stars, seconds per dish served."""
    table = {}
    for model, restaurant, level, _, r in results:
        cell = table.setdefault(model, {}).setdefault((restaurant, level), [])
        cell.append(r)
    out = {}
    for model, levels in table.items():
        for where, runs in levels.items():
            dishes = sum(r["dishesServed"] for r in runs)
            out.setdefault(model, {})[where] = {
                "win": sum(r["result"] == "won" for r in runs) / len(runs),
                "stars": statistics.mean(r["stars"] for r in runs),
                "runs": len(runs),
                "lost": sum(r["result"] != "won" for r in runs),
                "secondsPerDish": sum(r["simulatedSeconds"] for r in runs) / dishes if dishes else 0,
            }
    return out


def first_tries(runs):
    tries = {}
    for run in runs:
        for a in run["attempts"]:
            if a["attempt"] == 1:
                tries.setdefault((a["restaurant"], a["level"]), []).append(a["result"] == "won")
    return {where: sum(w) / len(w) for where, w in tries.items()}


def band(level):
    return (level - 1) // 10


def band_means(cells, types, restaurant, kind=None):
    """Mean win and stars of levels 1-10, 11-20 and 21-30 (of one goal type when given)."""
    means = []
    for b in range(3):
        chosen = [cells[(restaurant, level)] for level in range(b * 10 + 1, b * 10 + 11)
                  if (restaurant, level) in cells and
                  (kind is None or types[(restaurant, level)]["levelType"] == kind)]
        means.append((statistics.mean(c["win"] for c in chosen),
                      statistics.mean(c["stars"] for c in chosen)) if chosen else None)
    return means


def pct(share):
    return f"{100 * share:.0f} %"


def targets(summary, tries, types, models):
    rows = []
    if "expert" in summary:
        lost = sum(c["lost"] for c in summary["expert"].values())
        runs = sum(c["runs"] for c in summary["expert"].values())
        worst = [f"{r}-{l}" for (r, l), c in sorted(summary["expert"].items()) if c["lost"]]
        rows.append(("the expert wins every level at every seed, nothing bought",
                     lost == 0, f"{runs - lost} of {runs} runs won" +
                     (f"; lost at {', '.join(worst[:12])}" if worst else "")))
    if "casual" in summary:
        cells = summary["casual"]
        below80 = [f"{r}-{l} ({pct(c['win'])})" for (r, l), c in sorted(cells.items())
                   if c["win"] < 0.8]
        worst = min(c["win"] for c in cells.values())
        rows.append(("casual wins each level at least 80 % (campaign's upgrades)", not below80,
                     f"{len(cells) - len(below80)} of {len(cells)} levels; below: "
                     f"{', '.join(below80[:12]) or 'none'}"))
        rows.append(("no level below 60 % for casual", worst >= 0.6, f"lowest {pct(worst)}"))
        casual_tries = tries.get("casual", {})
        if casual_tries:
            share = statistics.mean(casual_tries.values())
            rows.append(("casual wins its first try at least 60 %", share >= 0.6,
                         f"{pct(share)} of first tries over the campaigns"))
        falls = []
        for r in range(1, RESTAURANTS + 1):
            for kind in TYPE_NAMES:
                first, _, last = band_means(cells, types, r, kind)
                if first and last:
                    falls.append((r, kind, last[0] <= first[0] and last[1] < first[1],
                                  first, last))
        failed = [f"{r}/{TYPE_NAMES[k]} ({f[1]:.2f} → {l[1]:.2f} stars)"
                  for r, k, ok, f, l in falls if not ok]
        rows.append(("casual win rate and stars fall from levels 1–10 to 21–30, per goal type",
                     not failed, f"{len(falls) - len(failed)} of {len(falls)} restaurant/type "
                     f"pairs; not: {', '.join(failed) or 'none'}"))
        openings = [band_means(cells, types, r)[0] for r in range(1, RESTAURANTS + 1)]
        harder = [openings[i][1] < openings[i - 1][1] for i in range(1, RESTAURANTS)]
        rows.append(("each restaurant's levels 1–10 harder for casual than the previous one's",
                     all(harder), "mean stars " + " → ".join(f"{o[1]:.2f}" for o in openings)))
    return rows


def economy(runs, prices):
    """Per restaurant: gems the campaigns were paid, what the interior and kitchen ask, and the
    level after which the kitchen and the interior were complete (median over seeds)."""
    rows = []
    for r in range(1, RESTAURANTS + 1):
        kitchen, interior = prices.whole(r, "kitchen"), prices.whole(r, "interior")
        paid_coins, paid_gems, done_kitchen, done_interior = [], [], [], []
        for run in runs:
            if r not in (e["restaurant"] for e in run["summary"]["restaurantEnds"]):
                continue  # a campaign that stopped before the restaurant's end
            mine = [a for a in run["attempts"] if a["restaurant"] == r]
            paid_coins.append(sum(a["coins"] for a in mine))
            paid_gems.append(sum(a["gems"] for a in mine))
            owned, k_done, i_done = {}, None, None
            for a in mine:
                for bought in a["upgrades"]:
                    key, level = bought.rsplit(" ", 1)
                    owned[key] = int(level)
                full = lambda part: all(prices.next_price(k, owned.get(k, 0)) is None
                                        for k in prices.keys_of(r)
                                        if (k in prices.appliances) == (part == "kitchen"))
                k_done = k_done or (a["level"] if full("kitchen") else None)
                i_done = i_done or (a["level"] if full("interior") else None)
            done_kitchen.append(k_done)
            done_interior.append(i_done)
        rows.append({"restaurant": r, "kitchen": kitchen, "interior": interior,
                     "paidCoins": statistics.median(paid_coins) if paid_coins else 0,
                     "paidGems": statistics.median(paid_gems) if paid_gems else 0,
                     "kitchenDone": done_kitchen, "interiorDone": done_interior})
    return rows


def wallet_track(run, prices):
    """Along one campaign, after each level won: wallet coins and gems, and the price of the
    cheapest upgrade the restaurant still offers."""
    owned, track = {}, []
    for a in run["attempts"]:
        for bought in a["upgrades"]:
            key, level = bought.rsplit(" ", 1)
            owned[key] = int(level)
        if a["result"] != "won":
            continue
        offers = [p for k in prices.keys_of(a["restaurant"])
                  if (p := prices.next_price(k, owned.get(k, 0))) is not None]
        cheapest = min(offers) if offers else None
        track.append(((a["restaurant"] - 1) * LEVELS + a["level"], a["walletCoins"],
                      a["walletGems"], cheapest))
    return track


# --- plots -----------------------------------------------------------------------------------

class Chart:
    """A small SVG line chart over the 120 levels, restaurants marked."""
    W, H, LEFT, RIGHT, TOP, BOTTOM = 1200, 420, 70, 20, 50, 50

    def __init__(self, title, y_max, y_label, y_ticks):
        self.parts = []
        self.y_max = y_max
        w, h = self.W, self.H
        self.parts.append(f'<rect width="{w}" height="{h}" fill="#fffaf0"/>')
        self.parts.append(f'<text x="{w / 2}" y="24" font-size="18" text-anchor="middle" '
                          f'font-family="sans-serif" fill="#4a2c1a">{title}</text>')
        for tick in y_ticks:
            y = self.y(tick)
            self.parts.append(f'<line x1="{self.LEFT}" x2="{w - self.RIGHT}" y1="{y}" y2="{y}" '
                              'stroke="#e6dccb"/>')
            self.parts.append(f'<text x="{self.LEFT - 8}" y="{y + 5}" font-size="13" '
                              f'text-anchor="end" font-family="sans-serif">{tick:g}</text>')
        self.parts.append(f'<text x="18" y="{h / 2}" font-size="14" font-family="sans-serif" '
                          f'transform="rotate(-90 18 {h / 2})" text-anchor="middle">{y_label}'
                          '</text>')
        for r in range(RESTAURANTS):
            x0, x1 = self.x(r * LEVELS + 0.5), self.x((r + 1) * LEVELS + 0.5)
            self.parts.append(f'<line x1="{x1}" x2="{x1}" y1="{self.TOP}" y2="{h - self.BOTTOM}" '
                              'stroke="#b9a58a" stroke-dasharray="4 4"/>')
            self.parts.append(f'<text x="{(x0 + x1) / 2}" y="{h - 18}" font-size="14" '
                              f'text-anchor="middle" font-family="sans-serif">restaurant {r + 1}'
                              ', levels 1–30</text>')
        self.legend = []

    def x(self, index):
        return self.LEFT + (index - 0.5) / (RESTAURANTS * LEVELS) * (self.W - self.LEFT - self.RIGHT)

    def y(self, value):
        span = self.H - self.TOP - self.BOTTOM
        return self.H - self.BOTTOM - min(value, self.y_max) / self.y_max * span

    def line(self, name, colour, points, dashed=False, step=False):
        """Points (index, value); a gap in the indexes breaks the line."""
        path, last = [], None
        for index, value in points:
            command = "M" if last is None or index - last > 1 else "L"
            if step and command == "L":
                path.append(f"L{self.x(index):.1f},{self.y(prev):.1f}")
            path.append(f"{command}{self.x(index):.1f},{self.y(value):.1f}")
            last, prev = index, value
        dash = ' stroke-dasharray="6 4"' if dashed else ""
        self.parts.append(f'<path d="{" ".join(path)}" fill="none" stroke="{colour}" '
                          f'stroke-width="2"{dash}/>')
        self.legend.append((name, colour, dashed))

    def svg(self):
        for i, (name, colour, dashed) in enumerate(self.legend):
            x = self.LEFT + 10 + i * (self.W - self.LEFT - 20) // max(len(self.legend), 4)
            dash = ' stroke-dasharray="6 4"' if dashed else ""
            self.parts.append(f'<line x1="{x}" x2="{x + 28}" y1="{self.TOP - 8}" '
                              f'y2="{self.TOP - 8}" stroke="{colour}" stroke-width="3"{dash}/>')
            self.parts.append(f'<text x="{x + 34}" y="{self.TOP - 3}" font-size="12" '
                              f'font-family="sans-serif">{name}</text>')
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.W}" height="{self.H}">'
                + "".join(self.parts) + "</svg>")


def write_png(svgs, target):
    """Stacks the charts and converts them to one PNG."""
    height = sum(Chart.H for _ in svgs)
    body = "".join(f'<g transform="translate(0 {i * Chart.H})">{s}</g>' for i, s in enumerate(svgs))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{Chart.W}" height="{height}">'
                f'{body}</svg>')
    subprocess.run(["rsvg-convert", "-o", str(target), f.name], check=True)
    os.unlink(f.name)


def index_of(where):
    return (where[0] - 1) * LEVELS + where[1]


def plot_levels(summary, key, title, y_max, y_label, ticks, target, scale=1.0):
    chart = Chart(title, y_max, y_label, ticks)
    for model, cells in summary.items():
        points = sorted((index_of(w), c[key] * scale) for w, c in cells.items())
        chart.line(model, COLOURS.get(model, "#444"), points)
    write_png([chart.svg()], target)


def nice_step(rough):
    """1, 2 or 5 times a power of ten, at least `rough`."""
    power = 10 ** math.floor(math.log10(max(rough, 1)))
    return next(m * power for m in (1, 2, 5, 10) if m * power >= rough)


def plot_economy(campaigns, prices, target):
    charts = []
    for unit, column in (("coins", 1), ("gems", 2)):
        shown = {m: next((r for r in runs if r["summary"]["finished"]), None)
                 for m, runs in campaigns.items()}
        tracks = {m: wallet_track(run, prices) for m, run in shown.items() if run}
        top = max([t[column] for track in tracks.values() for t in track] +
                  [t[3][column - 1] for track in tracks.values() for t in track if t[3]] + [1])
        step = nice_step(top / 6)
        seeds = ", ".join(f"{m} {run['seed']}" for m, run in shown.items() if run)
        chart = Chart(f"{unit} in the wallet after each level won and the cheapest upgrade still "
                      f"offered (campaign seeds: {seeds})", top * 1.05, unit,
                      [step * i for i in range(int(top // step) + 1)])
        for model, track in tracks.items():
            colour = COLOURS.get(model, "#444")
            chart.line(f"{model}: wallet", colour, [(t[0], t[column]) for t in track])
            chart.line(f"{model}: next upgrade", colour,
                       [(t[0], t[3][column - 1]) for t in track if t[3]], dashed=True)
        charts.append(chart.svg())
    write_png(charts, target)


# --- Markdown --------------------------------------------------------------------------------

def markdown(args, summary, tries, types, campaigns, prices, models, with_models):
    out = []
    shown = ", ".join(models)
    out.append(f"Measured by `tools/balance-report.py --seeds {args.seeds} --campaign-seeds "
               f"{args.campaign_seeds}` (player models: {shown}"
               + ("" if with_models else "; this build has no `--player`, so the bot's one "
                  "player, the expert") + ").")
    out.append("")
    out.append("![win rate by level](balance-win-rate.png)")
    out.append("")
    out.append("![mean stars by level](balance-stars.png)")
    out.append("")
    out.append("![wallet against the next upgrade](balance-economy.png)")
    out.append("")
    out.append("| target | met | figures |")
    out.append("|---|---|---|")
    for name, ok, figure in targets(summary, tries, types, models):
        out.append(f"| {name} | {'yes' if ok else 'no'} | {figure} |")
    out.append("")

    out.append("Campaigns (`--campaign`, balanced policy, from a fresh store):")
    out.append("")
    out.append("| model | seed | finished | won at the first try | replays | upgrades bought | "
               "coins / gems at the end of restaurant 1 | 2 | 3 | 4 |")
    out.append("|---|---|---|---|---|---|---|---|---|---|")
    for model, runs in campaigns.items():
        for run in runs:
            s = run["summary"]
            ends = {e["restaurant"]: f'{e["coins"]} / {e["gems"]}' for e in s["restaurantEnds"]}
            finished = "yes" if s["finished"] else f'no: {s.get("stoppedBecause", "")}'
            out.append(f'| {model} | {run["seed"]} | {finished} | {s["wonFirstTry"]} | '
                       f'{s["replays"]} | {s["upgradesBought"]} | '
                       + " | ".join(ends.get(r, "-") for r in range(1, RESTAURANTS + 1)) + " |")
    out.append("")

    for model, runs in campaigns.items():
        if not runs:
            continue
        out.append(f"The {model} campaigns' economy per restaurant (median over the seeds that "
                   "finished the restaurant; \"complete after\" lists the level per seed, - for "
                   "never):")
        out.append("")
        out.append("| restaurant | paid: coins / gems | whole kitchen: coins / gems | "
                   "whole interior: coins / gems | kitchen complete after | interior complete "
                   "after |")
        out.append("|---|---|---|---|---|---|")
        for e in economy(runs, prices):
            done = lambda levels: ", ".join(str(x) if x else "-" for x in levels)
            out.append(f'| {e["restaurant"]} | {e["paidCoins"]:.0f} / {e["paidGems"]:.0f} | '
                       f'{e["kitchen"][0]} / {e["kitchen"][1]} | {e["interior"][0]} / '
                       f'{e["interior"][1]} | {done(e["kitchenDone"])} | '
                       f'{done(e["interiorDone"])} |')
        out.append("")

    out.append("Pace: seconds of play per dish served (median over the levels of each kind; "
               "`SECONDS_PER_DISH` of tools/make-levels.py takes the casual player's timed "
               "figure):")
    out.append("")
    out.append("| model | restaurant | customer-count levels | timed levels |")
    out.append("|---|---|---|---|")
    for model, cells in summary.items():
        for r in range(1, RESTAURANTS + 1):
            pace = lambda timed: statistics.median(
                c["secondsPerDish"] for (rr, l), c in cells.items()
                if rr == r and (types[(rr, l)]["levelTime"] > 0) == timed)
            out.append(f"| {model} | {r} | {pace(False):.2f} | {pace(True):.2f} |")
    out.append("")

    out.append("By level band (mean win rate and stars of levels 1–10, 11–20, 21–30):")
    out.append("")
    out.append("| model | restaurant | win rate | stars |")
    out.append("|---|---|---|---|")
    for model, cells in summary.items():
        for r in range(1, RESTAURANTS + 1):
            means = band_means(cells, types, r)
            out.append(f"| {model} | {r} | " + ", ".join(pct(m[0]) for m in means) + " | "
                       + ", ".join(f"{m[1]:.2f}" for m in means) + " |")
    out.append("")

    head = " | ".join(f"{m} win / stars" for m in summary)
    out.append(f"| R | L | goal | {head} | casual first try |")
    out.append("|---|---|---|" + "---|" * len(summary) + "---|")
    casual_tries = tries.get("casual", {})
    for where in sorted(types):
        cells = " | ".join(f'{pct(summary[m][where]["win"])} / {summary[m][where]["stars"]:.1f}'
                           if where in summary[m] else "-" for m in summary)
        first = pct(casual_tries[where]) if where in casual_tries else "-"
        out.append(f"| {where[0]} | {where[1]} | {TYPE_NAMES[types[where]['levelType']]} | "
                   f"{cells} | {first} |")
    return "\n".join(out) + "\n"


def write_readme(text):
    readme = README.read_text()
    if BEGIN not in readme or END not in readme:
        sys.exit(f"{README} has no {BEGIN} … {END} section to fill")
    head, rest = readme.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    README.write_text(f"{head}{BEGIN}\n{text}{END}{tail}")


# --- main ------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seeds", type=int, default=20, help="seeds per level and model")
    parser.add_argument("--campaign-seeds", type=int, default=6, help="campaigns per model")
    parser.add_argument("--jobs", type=int, default=6, help="game processes at once")
    parser.add_argument("--models", default="expert,casual,novice")
    parser.add_argument("--no-write", action="store_true",
                        help="print the Markdown, write nothing under data/")
    args = parser.parse_args()
    ensure_game(args.jobs)
    with_models = knows_player_models()
    models = args.models.split(",")
    if not with_models and models != ["expert"]:
        print("this build has no --player: measuring the expert only", file=sys.stderr)
        models = ["expert"]
    if not args.no_write:
        ensure_converter()
    prices, types = Prices(), level_types()

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = list(pool.map(lambda ms: campaign(*ms, with_models),
                             [(m, s) for m in models for s in range(1, args.campaign_seeds + 1)]))
        campaigns = {m: [r for r in runs if r["model"] == m] for m in models}
        upgrades = {m: owned_on_arrival(campaigns[m], prices) for m in models if m != "expert"}
        with tempfile.TemporaryDirectory() as saves:
            jobs = []
            for m in models:
                for (r, l) in sorted(types):
                    if m != "expert" and (r, l) not in upgrades[m]:
                        continue  # the campaign never got there: no honest kitchen to play with
                    bought = upgrades[m].get((r, l), {}) if m != "expert" else {}
                    jobs += [(m, r, l, s, bought) for s in range(1, args.seeds + 1)]
            results = list(pool.map(lambda j: play_level(*j, saves, with_models), jobs))

    summary = summarise(results)
    tries = {m: first_tries(campaigns[m]) for m in models}
    text = markdown(args, summary, tries, types, campaigns, prices, models, with_models)
    if args.no_write:
        print(text)
        return
    plot_levels(summary, "win", "win rate by level", 100, "% of runs won",
                range(0, 101, 20), DATA / "balance-win-rate.png", scale=100)
    plot_levels(summary, "stars", "mean stars by level", 3, "stars", [0, 1, 2, 3],
                DATA / "balance-stars.png")
    plot_economy(campaigns, prices, DATA / "balance-economy.png")
    write_readme(text)
    print(text)


if __name__ == "__main__":
    main()
