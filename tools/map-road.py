#!/usr/bin/env python3
"""Writes the road of the world map into assets/Graphics/Map/World1..4.svg.

    python3 tools/map-road.py          # rewrites the road path in the four files
    python3 tools/map-road.py --check  # fails when a file's road is not the curve below

The road follows x = 120 + 120t, y = 640 - 170 sin(2 pi t / 8) in world-local pixels, the curve
the map code puts the level buttons on (level i at t = i - 1). Each world draws it from one
`<path id="road" d="..."/>`; everything else in the files is drawn by hand.
"""
import math
import pathlib
import re
import sys

STEP = 0.5  # cubic pieces per unit of t; at this step they stay within 0.1 px of the sine
FIRST, LAST = -1.5, 31.5  # half a step past each edge, so the cut at x 0 and 3840 is square
ROAD = re.compile(r'(<path id="road" d=")[^"]*("/>)')


def point(t):
    return 120 + 120 * t, 640 - 170 * math.sin(2 * math.pi * t / 8)


def slope(t):
    return 120.0, -170 * 2 * math.pi / 8 * math.cos(2 * math.pi * t / 8)


def number(v):
    text = f"{v:.1f}"
    return text[:-2] if text.endswith(".0") else text


def road_path():
    """The curve as cubic Hermite pieces: each piece matches the points and slopes at its ends."""
    x, y = point(FIRST)
    parts = [f"M{number(x)} {number(y)}"]
    for i in range(round((LAST - FIRST) / STEP)):
        a, b = FIRST + i * STEP, FIRST + (i + 1) * STEP
        (ax, ay), (bx, by) = point(a), point(b)
        (sax, say), (sbx, sby) = slope(a), slope(b)
        controls = (ax + sax * STEP / 3, ay + say * STEP / 3, bx - sbx * STEP / 3,
                    by - sby * STEP / 3, bx, by)
        parts.append("C" + " ".join(number(v) for v in controls))
    return "".join(parts)


def main():
    args = sys.argv[1:]
    if args not in ([], ["--check"]):
        sys.exit("usage: tools/map-road.py [--check]")
    folder = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Graphics" / "Map"
    path = road_path()
    for k in range(1, 5):
        target = folder / f"World{k}.svg"
        text = target.read_text()
        found = ROAD.findall(text)
        if len(found) != 1:
            sys.exit(f"{target} needs exactly one <path id=\"road\" d=\"...\"/>")
        written = ROAD.sub(lambda m: m.group(1) + path + m.group(2), text)
        if args:
            if written != text:
                sys.exit(f"{target}: the road is off the curve; run tools/map-road.py")
        else:
            target.write_text(written)


if __name__ == "__main__":
    main()
