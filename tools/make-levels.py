#!/usr/bin/env python3
"""Writes data/levels.json, the level database of the four restaurants.

    python3 tools/make-levels.py          # rewrites the file
    python3 tools/make-levels.py --check  # fails when the file differs from what it would write

The output is deterministic. The curve of every restaurant is set by the tables below; the
ExcludedFood entries and the coin thresholds are derived from the planned recipe ladders
(KITCHENS), so orders stay within what the level's kitchen offers and the stars stay
reachable. data/README.md explains the intent.
"""
import difflib
import json
import math
import pathlib
import sys

LEVELS = 30
TIP = 1  # standard tip with the TV at level 0
EXTRA_TIME_SECONDS = 30  # the extra-time offer of a timed level
LAST_ORDER_SECONDS = 12  # a customer released later than this before the end is not served
# Seconds of play per dish served in timed levels, per restaurant: the casual player's measured
# pace there with nothing bought (tools/balance-report.py prints it with a campaign's upgrades).
SECONDS_PER_DISH = (9.3, 8.2, 8.6, 10.8)
STRICT_CLOCK_SLOWDOWN = 1.2

# Unlock levels of the kitchen's ingredients and extra foods (per restaurant).
HOTDOG = FRIES = 2
MUSTARD_KETCHUP = 3
TOMATO = LETTUCE = 4
CHEESE, LEMON, SALMON, SOUP, HERBS, MAYO, CHILLI = 1, 2, 2, 2, 3, 3, 4
RICE, TOMATO_SAUCE, CHICKEN_WINGS, CHINESE_SOUP, CHINESE_MAYO, SHRIMPS, SOY, BROCCOLI = (
    1, 2, 2, 2, 3, 3, 4, 5)
STRAWBERRY, HONEY, ROUND_WAFFLE, CREAM, TUBE_CREAM, BLUEBERRY, RASPBERRY = 1, 2, 2, 3, 4, 5, 6

# The planned recipe ladders: per dish and recipe step, the coins the step pays and, for each
# stage in catalogue order, the level from which the kitchen can make it.
KITCHENS = [
    {"name": "CRISPY RESTAURANT", "release": 6.5, "timed_release": 8, "dishes": {
        "burgerDish": [(10, [1]), (15, [TOMATO, LETTUCE]), (20, [TOMATO, LETTUCE])],
        "hotdogDish": [(10, [HOTDOG]), (15, [MUSTARD_KETCHUP] * 2), (20, [MUSTARD_KETCHUP] * 2)],
        "FryDish": [(8, [FRIES])],
        "ColaDish": [(5, [1])],
    }},
    {"name": "BAKERY RESTAURANT", "release": 4.5, "timed_release": 6, "dishes": {
        "pastaDish": [(10, [1]), (15, [CHEESE, HERBS, MAYO, CHILLI]),
                      (20, [HERBS, HERBS, MAYO, CHILLI, CHILLI, CHILLI])],
        "fishDish": [(12, [SALMON]), (17, [LEMON, MAYO, HERBS]), (22, [MAYO, HERBS, CHILLI])],
        "SoupDish": [(8, [SOUP]), (12, [HERBS, CHILLI])],
        "CoffeeDish": [(5, [1])],
    }},
    {"name": "CHINESE RESTAURANT", "release": 4.5, "timed_release": 6, "dishes": {
        "SpringRollsDish": [(10, [1]), (14, [RICE, TOMATO_SAUCE, CHINESE_MAYO, SOY]),
                            (18, [TOMATO_SAUCE, CHINESE_MAYO, CHINESE_MAYO, SOY, BROCCOLI,
                                  BROCCOLI]),
                            (24, [BROCCOLI] * 3)],
        "ChickenWingsDish": [(12, [CHICKEN_WINGS]), (16, [TOMATO_SAUCE, CHINESE_MAYO, SOY]),
                             (20, [CHINESE_MAYO, SOY, SOY])],
        "ShrimpsDish": [(14, [SHRIMPS]), (18, [CHINESE_MAYO, SOY, BROCCOLI]),
                        (22, [SOY, BROCCOLI, BROCCOLI])],
        "SoupDish": [(8, [CHINESE_SOUP]), (12, [BROCCOLI])],
        "ChineseTeaDish": [(5, [1])],
    }},
    {"name": "PANCAKES RESTAURANT", "release": 4.5, "timed_release": 6, "dishes": {
        "SquaredWafflesDish": [
            (10, [1]),
            (14, [STRAWBERRY, HONEY, CREAM, TUBE_CREAM, BLUEBERRY, RASPBERRY]),
            (18, [HONEY, CREAM, CREAM, TUBE_CREAM, TUBE_CREAM, BLUEBERRY, BLUEBERRY, RASPBERRY]),
            (23, [CREAM, TUBE_CREAM, TUBE_CREAM] + [BLUEBERRY] * 4 + [RASPBERRY] * 2),
            (28, [TUBE_CREAM, BLUEBERRY, RASPBERRY, RASPBERRY])],
        "RoundWafflesDish": [
            (11, [ROUND_WAFFLE]),
            (15, [HONEY, HONEY, CREAM, TUBE_CREAM, BLUEBERRY, RASPBERRY]),
            (19, [HONEY, CREAM, CREAM, TUBE_CREAM, BLUEBERRY, RASPBERRY]),
            (24, [TUBE_CREAM, BLUEBERRY, BLUEBERRY, RASPBERRY])],
        "ShakeDish": [(6, [1]), (10, [CREAM, BLUEBERRY, RASPBERRY])],
    }},
]

# The difficulty curve. "stars": how much more than the estimate the stars ask, at level 1 and
# at level 30; "no_burn_dishes": the largest order of a no-burn level. Level types: 1 customers, 2 timed, 3 no burning, 4 no one leaves.
# Restaurant 1 has no no-run level before 15: until then its customers never walk off.
CURVES = [
    {"types": [1, 1, 1, 1, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 1, 4, 1, 2, 3, 1,
               4, 2, 1, 3, 4, 2, 1, 3, 4, 2],
     "customers": (3, 20), "patience": (60, 30), "time": (60, 150),
     "two_dishes_from": 5, "three_dishes_from": 18, "max_food_id": {1: 1, 3: 2, 10: 3},
     "no_run_patience": 20, "stars": (0.9, 1.6), "no_burn_dishes": 1,
     # The hot dogs' pans stay cold in the later no-burn levels: one set of pans to watch.
     "no_burn_off_menu": "hotdogDish"},
    {"types": [1, 1, 1, 1, 1, 2, 1, 3, 1, 4, 2, 1, 3, 2, 4, 1, 3, 2, 1, 4,
               2, 3, 1, 4, 2, 3, 4, 1, 3, 2],
     "customers": (5, 22), "patience": (55, 28), "time": (60, 140),
     "two_dishes_from": 5, "three_dishes_from": 14, "max_food_id": {1: 2, 6: 3},
     "no_run_patience": 24, "stars": (1.15, 1.45), "no_burn_dishes": 2},
    {"types": [1, 1, 1, 1, 1, 2, 3, 1, 4, 2, 1, 3, 2, 4, 1, 2, 3, 4, 1, 2,
               3, 4, 2, 1, 3, 4, 2, 3, 4, 1],
     "customers": (6, 24), "patience": (52, 27), "time": (70, 150),
     "two_dishes_from": 5, "three_dishes_from": 13, "max_food_id": {1: 2, 3: 3, 12: 4},
     "no_run_patience": 25, "stars": (1.25, 1.4), "no_burn_dishes": 2},
    {"types": [1, 1, 1, 1, 1, 2, 1, 3, 4, 2, 1, 3, 2, 4, 1, 3, 2, 4, 2, 3,
               1, 4, 2, 3, 4, 2, 3, 4, 2, 1],
     "customers": (6, 22), "patience": (55, 32), "time": (70, 160),
     "two_dishes_from": 4, "three_dishes_from": 12, "max_food_id": {1: 2, 2: 3, 5: 4, 14: 5},
     # Waffles of four and five steps take longest: a no-run level waits longer for them.
     "no_run_patience": 20, "stars": (1.4, 1.25), "no_burn_dishes": 1},
]

# Twists of the later levels, where the curve alone would only add customers: at least one
# every five levels from 14 on in each restaurant.
#   rush          one-dish orders, half again as many customers, 30 % less patience
#   feast         three-dish orders, 30 % fewer customers, 30 % more patience
#   timed-no-burn the clock, and the level is lost at the first burnt food (two-dish orders)
#   timed-no-run  the clock, and the level is lost at the first customer who walks off
#                 (one-dish orders)
#   off-menu      the restaurant's signature dish (OFF_MENU) is not ordered
TWISTS = [
    {14: "rush", 18: "timed-no-run", 22: "off-menu", 27: "feast", 30: "rush"},
    {14: "off-menu", 17: "timed-no-burn", 21: "rush", 25: "timed-no-run", 28: "feast"},
    {14: "rush", 18: "timed-no-run", 21: "off-menu", 25: "timed-no-burn", 30: "feast"},
    {15: "feast", 18: "timed-no-burn", 21: "rush", 24: "off-menu", 28: "timed-no-run"},
]
TWIST_KINDS = ("rush", "feast", "timed-no-burn", "timed-no-run", "off-menu")
OFF_MENU = ["burgerDish", "pastaDish", "SpringRollsDish", "SquaredWafflesDish"]

STAR_SHARES = (0.5, 0.72, 0.9)  # of a perfect run with slightly unlucky orders


def ramp(low, high, level, power=1.0):
    return low + (high - low) * ((level - 1) / (LEVELS - 1)) ** power


def step_value(table, level):
    return table[max(start for start in table if start <= level)]


def made_prefix(stages, level):
    """How many stages, from the first, the kitchen can make at this level."""
    count = 0
    while count < len(stages) and stages[count] <= level:
        count += 1
    return count


def kitchen_limits(dishes, level, max_food_id):
    """One ExcludedFood entry per dish that the kitchen cannot make in full yet."""
    entries = []
    for name, steps in dishes.items():
        made = [made_prefix(stages, level) for _, stages in steps]
        if made[0] == 0:
            entries.append(excluded(name, remove=True))
            continue
        cap = next((i for i, count in enumerate(made) if count == 0), len(steps))
        max_level = cap if cap < min(max_food_id, len(steps)) else 0
        reachable = min(cap, max_food_id)
        partial = [made[i] for i in range(reachable) if made[i] < len(steps[i][1])]
        max_stages = min(partial) if partial else 0
        if max_level or max_stages:
            entries.append(excluded(name, max_level=max_level, max_stages=max_stages))
    return entries


def excluded(name, max_level=0, max_stages=0, remove=False):
    return {"DishName": name, "maxLevelNumber": max_level, "maxFoodStageNumber": max_stages,
            "removeAllLevels": remove}


def dish_coins(dishes, entries, max_food_id):
    """The coins of one drawn dish, as (value, chance) pairs, following the order draw."""
    outcomes = []
    removed = {e["DishName"] for e in entries if e["removeAllLevels"]}
    for drawn_step in range(1, max_food_id + 1):
        candidates = [n for n, steps in dishes.items()
                      if len(steps) >= drawn_step and n not in removed]
        for name in candidates:
            step = drawn_step
            for entry in (e for e in entries if e["DishName"] == name):
                if 0 < entry["maxLevelNumber"] < step:
                    step = entry["maxLevelNumber"]
                if entry["maxFoodStageNumber"] > 0:
                    break
            chance = 1 / max_food_id / len(candidates)
            outcomes.append((dishes[name][step - 1][0], chance))
    return outcomes


def order_value(dishes, entries, max_food_id, max_dishes):
    """Mean and variance of what one fully served customer pays, tip included."""
    coins = dish_coins(dishes, entries, max_food_id)
    mean = sum(v * p for v, p in coins)
    variance = sum((v - mean) ** 2 * p for v, p in coins)
    sizes = range(1, max_dishes + 1)
    size_mean = sum(sizes) / max_dishes
    size_variance = sum((n - size_mean) ** 2 for n in sizes) / max_dishes
    order_mean = size_mean * mean + TIP
    order_variance = size_mean * variance + size_variance * mean ** 2
    return order_mean, order_variance


def rounded(coins):
    step = 5 if coins < 200 else 10
    return max(step, int(round(coins / step)) * step)


def stars(customers, mean, variance, tightening=1.0):
    """The thresholds; `tightening` asks more coins of the second and third star, and half as
    much more of the first, which is also the goal."""
    base = customers * mean - 0.5 * math.sqrt(customers * variance)
    factors = (1 + (tightening - 1) / 2, tightening, tightening)
    thresholds = [rounded(base * share * f) for share, f in zip(STAR_SHARES, factors)]
    for i in (1, 2):
        thresholds[i] = max(thresholds[i], thresholds[i - 1] + 5)
    return thresholds


def make_level(restaurant, level):
    kitchen, curve = KITCHENS[restaurant], CURVES[restaurant]
    twist = TWISTS[restaurant].get(level)
    level_type = curve["types"][level - 1]
    timed = level_type == 2
    if twist in ("timed-no-burn", "timed-no-run"):
        timed, level_type = True, 3 if twist == "timed-no-burn" else 4
    strict = level_type in (3, 4)
    max_food_id = step_value(curve["max_food_id"], level)
    max_dishes = 1 if level < curve["two_dishes_from"] else (
        2 if level < curve["three_dishes_from"] else 3)
    patience = round(ramp(*curve["patience"], level))
    if level_type == 4:
        # Nobody may walk off: orders of at most two dishes, and more patience for them, a
        # little less of it as the restaurant goes on.
        patience += round(curve["no_run_patience"] * ramp(1.5, 0.95, level))
        max_dishes = min(max_dishes, 2)
    elif level_type == 3:
        # Fewer pans at once: a burn loses the level, and a bought kitchen has more pans.
        max_dishes = min(max_dishes, curve["no_burn_dishes"])
    if twist in ("timed-no-burn", "timed-no-run"):
        # A strict rule against the clock: smaller orders. Customers come faster than two-dish
        # orders are served, so against the clock nobody leaving needs one-dish orders.
        max_dishes = min(max_dishes, curve["no_burn_dishes"] if twist == "timed-no-burn" else 1)
    customer_share = 1.0
    if twist == "rush":
        max_dishes, patience, customer_share = 1, round(patience * 0.7), 1.5
    elif twist == "feast":
        max_dishes, patience, customer_share = 3, round(patience * 1.3), 0.7
    off_menu = OFF_MENU[restaurant] if twist == "off-menu" else None
    if level_type == 3 and level >= 15 and "no_burn_off_menu" in curve:
        off_menu = curve["no_burn_off_menu"]
    if off_menu:
        # The longest recipe left bounds the steps an order can ask for.
        max_food_id = min(max_food_id, max(len(steps) for name, steps in kitchen["dishes"].items()
                                           if name != off_menu))
    entries = kitchen_limits(kitchen["dishes"], level, max_food_id)
    if off_menu:
        entries = [e for e in entries if e["DishName"] != off_menu]
        entries.append(excluded(off_menu, remove=True))
    mean, variance = order_value(kitchen["dishes"], entries, max_food_id, max_dishes)

    if timed:
        level_time = int(round(ramp(*curve["time"], level) / 10)) * 10
        releases = (level_time - LAST_ORDER_SECONDS) // kitchen["timed_release"] + 1
        # A strict rule on top of the clock slows the player down.
        seconds = SECONDS_PER_DISH[restaurant] * (STRICT_CLOCK_SLOWDOWN if strict else 1.0)
        pace = level_time / ((max_dishes + 1) / 2 * seconds)
        served = min(releases, int(pace))
        # More customers than the clock can release, so only the clock ends the level.
        customers = (level_time + EXTRA_TIME_SECONDS) // kitchen["timed_release"] + 3
    else:
        level_time = 0
        customers = round(ramp(*curve["customers"], level, power=1.2) * customer_share)
        if strict:
            customers = max(3, round(customers * (0.5 if level_type == 3 else 0.7)))
        served = customers
    # Each restaurant asks more of the stars as it goes, and opens asking more than the one
    # before it.
    tightening = ramp(*curve["stars"], level)
    if level_type == 4:
        # Its patience makes a late no-run level easy to finish well: its stars ask more.
        tightening *= ramp(0.95, 1.1, level)
    star1, star2, star3 = stars(served, mean, variance, tightening)
    gems = (2 + (level - 1) // 10 + (1 if restaurant >= 2 else 0) + (1 if strict else 0) +
            (2 if level == LEVELS else 0))
    return {"LevelNumber": level, "gems": gems, "customerNbr": customers,
            "maxFoodId": max_food_id, "levelType": level_type,
            "customerWaitingTime": patience, "levelTime": level_time,
            "star1": star1, "star2": star2, "star3": star3,
            "maxDishesPerCustomer": max_dishes, "ExcludedFood": entries}


def check_twists():
    """Fails when five later levels in a row of a restaurant have no twist."""
    for r, twists in enumerate(TWISTS):
        levels = [13] + sorted(twists) + [LEVELS + 1]
        gaps = [(a, b) for a, b in zip(levels, levels[1:]) if b - a > 5]
        if gaps or any(t not in TWIST_KINDS for t in twists.values()):
            sys.exit(f"restaurant {r + 1}: a twist at least every five levels from 14, of "
                     f"{', '.join(TWIST_KINDS)} (levels {gaps} apart)")


def render():
    check_twists()
    lines = ['{', '  "restaurantDB": [']
    for r, kitchen in enumerate(KITCHENS):
        lines.append('    {')
        lines.append(f'      "RestaurantName": {json.dumps(kitchen["name"])},')
        lines.append('      "levelDB": [')
        levels = [json.dumps(make_level(r, level)) for level in range(1, LEVELS + 1)]
        lines.extend(f'        {text},' for text in levels[:-1])
        lines.append(f'        {levels[-1]}')
        lines.append('      ]')
        lines.append('    },' if r < len(KITCHENS) - 1 else '    }')
    lines.extend(['  ]', '}'])
    return '\n'.join(lines) + '\n'


def check(target, text):
    """Exits non-zero, showing where, when the file is not what render() writes."""
    if not target.is_file():
        sys.exit(f"{target} is missing; run tools/make-levels.py")
    written = target.read_text()
    if written == text:
        return
    diff = list(difflib.unified_diff(written.splitlines(), text.splitlines(), str(target),
                                     "tools/make-levels.py", n=0, lineterm=""))
    shown = 12
    print("\n".join(diff[:shown]), file=sys.stderr)
    if len(diff) > shown:
        print(f"... and {len(diff) - shown} more diff lines", file=sys.stderr)
    sys.exit(f"{target} is not what tools/make-levels.py writes; run it and commit the file")


def main():
    args = sys.argv[1:]
    if args not in ([], ["--check"]):
        sys.exit("usage: tools/make-levels.py [--check]")
    target = pathlib.Path(__file__).resolve().parent.parent / "data" / "levels.json"
    text = render()
    if args:
        check(target, text)
        return
    target.write_text(text)


if __name__ == "__main__":
    main()
