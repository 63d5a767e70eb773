#!/usr/bin/env python3
"""Lays baked pictures side by side on the game's backdrop, in one PNG, for looking at art."""

import argparse
import base64
import subprocess
import sys
from html import escape
from pathlib import Path

sys.dont_write_bytecode = True

from baker.art import SUFFIXES

SHEET_WIDTH = 1500
GAP = 12
CAPTION_HEIGHT = 18
NARROWEST_COLUMN = 110


def matching_pictures(art, prefixes, cell):
    """Yields the name, and the smallest variant that fills a cell, of each picture asked for."""
    for line in (art / "index.tsv").read_text().splitlines():
        name, width, height, lowest, highest = line.split("\t")[:5]
        if name.startswith(prefixes):
            side = max(int(width), int(height))
            sharp = (factor for factor in range(int(lowest), int(highest)) if side * 2**factor >= cell)
            yield name, art / f"{name}{SUFFIXES[next(sharp, int(highest))]}.png"


def tile(name, file, x, y, cell, column):
    png = base64.b64encode(file.read_bytes()).decode()
    caption = escape(name[-(column // 6) :])
    box = f'x="{x + (column - cell) / 2}" y="{y}" width="{cell}" height="{cell}"'
    return (
        f'<rect {box} rx="{cell / 10}" fill="#fff" opacity=".08"/>'
        f'<image {box} href="data:image/png;base64,{png}"/>'
        f'<text x="{x + column / 2}" y="{y + cell + 13}">{caption}</text>'
    )


def sheet(pictures, cell):
    column = max(cell, NARROWEST_COLUMN)
    step_x, step_y = column + GAP, cell + CAPTION_HEIGHT + GAP
    columns = max(1, min(len(pictures), SHEET_WIDTH // step_x))
    rows = -(-len(pictures) // columns)
    tiles = (
        tile(name, file, GAP + place % columns * step_x, GAP + place // columns * step_y, cell, column)
        for place, (name, file) in enumerate(pictures)
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + columns * step_x}" height="{GAP + rows * step_y}"'
        f' font-family="sans-serif" font-size="11" text-anchor="middle" fill="#d8d4ff">{"".join(tiles)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("prefixes", nargs="+", help="the pictures whose names start so, such as items/bomb")
    parser.add_argument("--cell", type=int, default=110, help="pixels for each picture (default 110)")
    parser.add_argument("--assets", type=Path, default=Path("build/assets"), help="the baked assets")
    options = parser.parse_args()

    pictures = list(matching_pictures(options.assets / "art", tuple(options.prefixes), options.cell))
    if not pictures:
        sys.exit("no baked picture's name starts so")
    command = ["rsvg-convert", "--unlimited", "--background-color", "#2b2656", "-o", options.output]
    subprocess.run(command, input=sheet(pictures, options.cell).encode(), check=True)


if __name__ == "__main__":
    main()
