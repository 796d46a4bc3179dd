#!/usr/bin/env python3
"""Placeholder pictures for the bundled content.

    tools/placeholder-pictures.py [--content DIR] [--force] PATH...
    build/default/test_e2e --gtest_filter='PictureContentTest.*' | tools/placeholder-pictures.py -

Each PATH (relative to the content folder, "assets/img/items/wine.png"; "-" reads paths from
standard input, one per line or as "missing picture: PATH | ..." lines of the picture content
test) is written once: an existing file is left alone unless --force is given.

A PNG is a framed square of one colour, the colour taken from the picture's name so that
neighbouring placeholders differ, at the size the views show that kind of picture (the table
below). A JPEG is a copy of the content's own JPEG placeholder (the discovery pictures'), since
no encoder ships with Python.
"""
import argparse
import hashlib
import os
import re
import shutil
import struct
import sys
import zlib

# The size a kind of picture shows at, by the first folder rule its path matches.
SIZES = [
    (r"^assets/img/ships/.*_50\.png$", (50, 50)),       # the fleet's small ship heads
    (r"^assets/img/ships/.*_wn\.png$", (55, 55)),       # a target's ship head
    (r"^assets/img/ships/", (120, 80)),                 # a ship's picture (as m_0001.png)
    (r"^assets/img/portraits/(outside/)?55/", (55, 55)),
    (r"^assets/img/portraits/(outside/)?120/", (120, 120)),
    (r"^assets/img/portraits/(outside/)?200/", (200, 200)),
    (r"^assets/img/skills/", (50, 50)),
    (r"^assets/img/items/", (50, 50)),
    (r"^assets/img/activity/", (50, 50)),
    (r"^assets/img/icons/.*_BIG\.png$", (50, 50)),
    (r"^assets/img/icons/", (16, 16)),
    (r"^assets/img/card/", (80, 110)),
    (r"^assets/img/feed/", (100, 100)),
]
DEFAULT_SIZE = (50, 50)

# The JPEG every bundled JPEG placeholder is a copy of.
JPEG_TEMPLATE = "assets/img/discover/event_none.jpg"


def size_of(path):
    for pattern, size in SIZES:
        if re.search(pattern, path):
            return size
    return DEFAULT_SIZE


def colour_of(path):
    """A mid-bright colour of the picture's name."""
    digest = hashlib.sha1(os.path.basename(path).encode()).digest()
    return tuple(64 + b % 160 for b in digest[:3])


def png(width, height, fill, frame):
    """An 8-bit RGB PNG: fill inside a 2-pixel frame, plain (unfiltered) rows."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            rows.extend(frame if edge else fill)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def make(content, path, force):
    target = os.path.join(content, path)
    if os.path.exists(target) and not force:
        return False
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if path.lower().endswith((".jpg", ".jpeg")):
        shutil.copyfile(os.path.join(content, JPEG_TEMPLATE), target)
        return True
    if not path.lower().endswith(".png"):
        raise SystemExit("not a picture: " + path)
    fill = colour_of(path)
    frame = tuple(c // 2 for c in fill)
    width, height = size_of(path)
    with open(target, "wb") as out:
        out.write(png(width, height, fill, frame))
    return True


def paths_of(args):
    for arg in args:
        if arg != "-":
            yield arg
            continue
        for line in sys.stdin:
            found = re.search(r"(?:missing picture: )?(assets/\S+\.(?:png|jpg|jpeg))", line)
            if found:
                yield found.group(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    parser.add_argument("--force", action="store_true", help="write over existing pictures")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    made = 0
    for path in dict.fromkeys(paths_of(args.paths)):
        if ".." in path.split("/") or path.startswith("/"):
            raise SystemExit("not a path under the content folder: " + path)
        if make(args.content, path, args.force):
            print("made", path)
            made += 1
    print(made, "pictures made")


if __name__ == "__main__":
    main()
