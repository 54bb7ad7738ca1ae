#!/usr/bin/env python3
"""Finds (and with --fix rewrites) SVG shapes whose `opacity` could be a paint opacity.

librsvg draws an element with `opacity` into a group of its own, a surface as large as the
whole picture, and blends that back: a picture with a few dozen of them rasterises several
times slower. A shape that only fills (or only strokes) looks the same with `fill-opacity`
(or `stroke-opacity`) and is painted straight onto the picture. So is a `use` of such a
shape. Groups and shapes that fill and stroke keep their `opacity`.

Usage: svg-paint-opacity.py [--fix] FILE_OR_FOLDER...
Without --fix, lists what would change and exits 1 if anything would.
"""
import os
import re
import sys
import xml.parsers.expat

SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
PAINT_OPACITY = {"fill": "fill-opacity", "stroke": "stroke-opacity"}
DEFAULTS = {"fill": "#000", "stroke": "none", "stroke-width": "1",
            "fill-opacity": "1", "stroke-opacity": "1"}


class Node:
    def __init__(self, tag, attrs, parent, offset):
        self.tag, self.attrs, self.parent, self.offset = tag, attrs, parent, offset
        self.children = []


def parse(data):
    root = Node("#root", {}, None, 0)
    stack = [root]
    parser = xml.parsers.expat.ParserCreate()

    def start(tag, attrs):
        node = Node(tag, attrs, stack[-1], parser.CurrentByteIndex)
        stack[-1].children.append(node)
        stack.append(node)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: stack.pop()
    parser.Parse(data, True)
    return root


def walk(node):
    yield node
    for child in node.children:
        yield from walk(child)


def inherited(node, name):
    while node is not None:
        if name in node.attrs:
            return node.attrs[name]
        node = node.parent
    return DEFAULTS[name]


def paints(shape, context):
    """The paints (fill, stroke) `shape` draws when it inherits from `context`."""
    def value(name):
        return shape.attrs.get(name, inherited(context, name))
    drawn = []
    if shape.tag != "line" and value("fill") != "none":
        drawn.append("fill")
    if value("stroke") != "none" and float(value("stroke-width")) != 0:
        drawn.append("stroke")
    return drawn


def rewrite(node, ids):
    """(paint, new opacity) for `node`'s `opacity` as a paint opacity, else None."""
    if "opacity" not in node.attrs:
        return None
    if node.tag in SHAPES:
        shape, context = node, node.parent
    elif node.tag == "use":
        href = node.attrs.get("href", node.attrs.get("xlink:href", ""))
        shape, context = ids.get(href.lstrip("#")), node
        if shape is None or shape.tag not in SHAPES:
            return None
    else:
        return None
    drawn = paints(shape, context)
    if len(drawn) != 1:
        return None
    name = PAINT_OPACITY[drawn[0]]
    # A use cannot change what its shape sets for itself.
    if node is not shape and name in shape.attrs:
        return None
    current = float(node.attrs.get(name, inherited(node.parent, name)))
    return name, current * float(node.attrs["opacity"])


def number(value):
    return f"{value:.4f}".rstrip("0").rstrip(".")


def fix(data, edits):
    # Offsets are in bytes: edit from the end, so the earlier ones stay valid.
    out = data
    for node, (name, value) in sorted(edits, key=lambda e: e[0].offset, reverse=True):
        end = out.index(b">", node.offset)
        tag = out[node.offset:end].decode("utf-8")
        tag = re.sub(r'\s' + name + r'="[^"]*"', "", tag)
        tag = re.sub(r'(\s)opacity="[^"]*"', r'\g<1>' + name + '="' + number(value) + '"', tag)
        out = out[:node.offset] + tag.encode("utf-8") + out[end:]
    return out


def files(arguments):
    for argument in arguments:
        if os.path.isdir(argument):
            for folder, _, names in sorted(os.walk(argument)):
                yield from (os.path.join(folder, n) for n in sorted(names) if n.endswith(".svg"))
        else:
            yield argument


def main(arguments):
    apply = "--fix" in arguments
    found = 0
    for path in files(a for a in arguments if a != "--fix"):
        with open(path, "rb") as f:
            data = f.read()
        root = parse(data)
        ids = {n.attrs["id"]: n for n in walk(root) if "id" in n.attrs}
        edits = [(n, r) for n in walk(root) if (r := rewrite(n, ids))]
        if not edits:
            continue
        found += len(edits)
        if apply:
            with open(path, "wb") as f:
                f.write(fix(data, edits))
        else:
            print(f"{path}: {len(edits)} opacity that could be a paint opacity")
    if found and not apply:
        print(f"{found} in all; tools/svg-paint-opacity.py --fix rewrites them")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
