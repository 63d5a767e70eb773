"""The bombs. Their bodies are light, since the game tints them once they are armed.

They share one sign language: an arrow is a line to the edge of the board, and a dot is a single cell.
"""

import math
import random

from pieceart import *

SIDES, CORNERS = [0, 90, 180, 270], [45, 135, 225, 315]
PATTERNS = {"corner": (CORNERS, False), "side": (SIDES, False), "cross": (SIDES, True), "diag": (CORNERS, True)}
RED = Hue("#ffb59a", "#ff5238", "#c21f2e", "#4d0a22")
DIAL = mix(INK, IRON.base, 0.3)


def pointer(picture, shape):
    """The red flash turns it black, so it has a light rim."""
    picture.fill(shape, INK, grow=3.4).fill(shape, "#fff", grow=2.3)
    return picture.fill(shape, picture.outward((0, TEAL.dark), (1, mix(TEAL.base, TEAL.dark, 0.35))))


def dot(picture, x, y, radius):
    return pointer(picture, circle(x, y, radius - 1.5))


def etch(picture, shape):
    return picture.fill(shape, "#fff", dy=1.2).fill(shape, picture.downward((0, TEAL.line), (1, TEAL.dark)))


def wick(picture, path):
    return picture.stroke(path, WOOD.line, 7).stroke(path, WOOD.light, 3.6)


def plain_bomb(directions, is_line):
    x, y = 48, 54
    picture = wick(Picture(), "M73 25Q76 13 88 11")
    with picture.placed(70, 28, degrees=40):
        picture.body(box(40, 42, 20, 18, 3), STEEL, shadow=False, gloss=False, lip=0)
    picture.body(circle(x, y, 37), PEARL)
    if is_line:
        return etch(picture, arrows(directions, reach=33, shaft=3.6, head=11, length=14, x=x, y=y - 1.5))
    # A ring through the dots, square for the corners and a diamond for the sides, tells the two apart at a glance.
    ring = polygon([polar(x, y - 1.5, 21.5, degrees) for degrees in directions])
    picture.stroke(ring, "#fff", 5.5, dy=1.2).stroke(ring, TEAL.dark, 3.5)
    etch(picture, circle(x, y - 1.5, 3))
    for degrees in directions:
        etch(picture, circle(*polar(x, y - 1.5, 21.5, degrees), 8.5))
    return picture


def combo_bomb(directions, is_line, colors=()):
    """The game sets the four colours into the dial."""
    picture = Picture().body(circle(50, 50, 39), PEARL).hollow(box(23, 23, 54, 54, 22), DIAL, 1)
    for degrees in directions:
        reach = 46 if degrees % 90 == 0 else 57
        if is_line:
            pointer(picture, polygon(turned([(50, 50 - reach), (62, 65 - reach), (38, 65 - reach)], degrees), 2))
        else:
            dot(picture, *polar(50, 50, min(reach, 53) - 9, degrees), 8.2)
    sockets = corners(50, 50, 4, 18.5, 45)
    for x, y in sockets:
        picture.fill(circle(x, y, 9), INK).stroke(circle(x, y, 9), IRON.base, 1.2)
    for (x, y), color in zip(sockets, colors):
        picture.body(circle(x, y, 9.5), COLORS[color], shadow=False, outline=1, lip=2)
    return picture


def aimed_bomb(directions, is_line):
    """A sea mine, with its first direction up."""
    picture = Picture().body(star(50, 50, 8, 36, 25, 4, 22.5), STEEL, shadow=False, gloss=False, lip=0)
    picture.body(circle(50, 50, 27.5), PEARL, shadow=False, gloss=False, lip=0)
    if is_line:
        pointer(picture, arrows(directions, reach=46, shaft=4.2, head=12, length=18))
    else:
        for degrees in directions:
            picture.stroke(line((50, 50), polar(50, 50, 30, degrees)), PEARL.line, 4, dashes="0.1 6.5")
            dot(picture, *polar(50, 50, 35, degrees), 11)
    return picture.fill(circle(50, 50, 8.5), PEARL.line).fill(circle(50, 50, 5), PEARL.light)


FUSE = [(50, 34), (44, 20), (62, 20), (58, 8)]


def along_fuse(t):
    weights = [math.comb(3, i) * t**i * (1 - t) ** (3 - i) for i in range(4)]
    return tuple(sum(w * point[axis] for w, point in zip(weights, FUSE)) for axis in (0, 1))


def firecracker():
    """A bunch of three, which the game lays at any angle."""
    picture = wick(Picture(), line(*(along_fuse(i / 12) for i in range(13))))
    for left, top, height in [(20, 36, 44), (60, 36, 44), (38, 29, 60)]:
        tube = box(left, top, 24 if left == 38 else 20, height, 5)
        picture.fill(tube, RED.line, grow=2.2)
        with picture.inside(tube):
            picture.fill(tube, "#fff")
            for y in range(top - 4, 100, 18):
                picture.stroke(line((left - 4, y + 12), (left + 28, y)), RED.base, 7.5)
            picture.fill(tube, picture.rightward((0, INK, 0.3), (0.3, "#fff", 0.35), (0.55, "#fff", 0), (1, INK, 0.4)))
    return picture.body(box(17, 53, 66, 10, 3), GOLD, shadow=False, gloss=False, outline=1.8, lip=0)


def fuse_spark(frame):
    x, y = along_fuse(0.85 - frame * 0.17)
    burst = star(x, y, 7, 11 + frame * 1.6, 5 + frame * 0.6, 0, frame * 23)
    return Picture().glow(burst, COLORS["orange"].base, 3).fill(burst, GOLD.base).fill(circle(x, y, 4 + frame * 0.5), "#fff")


def sparkles(picture, seed):
    chance = random.Random(seed)
    for i in range(7):
        x, y = polar(50, 50, 20 * math.sqrt((i + 0.4) / 7), i * 137.5 + seed * 70)
        picture.fill(twinkle(x, y, chance.uniform(5.5, 9.5)), chance.choice(["#ffffff", GOLD.light, TEAL.light]))
    return picture


# Each paints one part of the glitter popper, from back to front.
POPPER_PARTS = {
    "points": lambda p: p.body(star(50, 50, 5, 50, 22, 3), PEARL, shadow=False, gloss=False, outline=1.8, lip=0),
    "ring": lambda p: p.body(circle(50, 50, 33), PEARL, shadow=False, lip=2),
    "glitterBase": lambda p: p.fill(circle(50, 50, 26), PINK.line, grow=1).fill(
        circle(50, 50, 25), p.outward((0, PINK.base), (1, mix(PINK.dark, INK, 0.3)))
    ),
    "glitter1": lambda p: sparkles(p, 1),
    "glitter2": lambda p: sparkles(p, 2),
}


def glitter_popper():
    picture = Picture()
    with picture.placed(degrees=36):
        POPPER_PARTS["points"](picture)
    for paint in POPPER_PARTS.values():
        paint(picture)
    return picture


def pictures():
    drawn = {"firecrackerbomb": firecracker(), "glitterpopper": glitter_popper()}
    for name, pattern in PATTERNS.items():
        drawn[f"{name}bomb"] = plain_bomb(*pattern)
        drawn[f"{name}combobomb"] = combo_bomb(*pattern, colors=["blue", "yellow", "green", "purple"])
        drawn[f"combobomb/{name}combobomb"] = combo_bomb(*pattern)
    for reach, is_line in [("line", True), ("spot", False)]:
        drawn[f"single{reach}bomb"] = aimed_bomb([0], is_line)
        drawn[f"double{reach}bomb"] = aimed_bomb([90, 270], is_line)
        drawn |= {f"double{reach}bomb{delta}": aimed_bomb([0, delta], is_line) for delta in (45, 90, 135, 180)}
    drawn |= {f"firecracker/fuse{frame}": fuse_spark(frame) for frame in range(6)}
    drawn |= {f"popper/{name}": paint(Picture()) for name, paint in POPPER_PARTS.items()}
    return [(name, picture.svg()) for name, picture in drawn.items()]
