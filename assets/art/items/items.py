"""The plain pieces, the zap marks, and the small things that fly about the board."""

import math
import random

from pieceart import *


def polygon_gem(points, rounding, color, centre, table_size, glint):
    return gem(polygon(points, rounding), COLORS[color], points, centre, table_size, glint)


def mirrored(top, right_side, bottom):
    return [top, *right_side, bottom, *((100 - x, y) for x, y in reversed(right_side))]


def color_pieces():
    heart = "M50 87C46 87 8 62 8 36 8 22 18 13 30 13 39 13 46 17 50 24 54 17 61 13 70 13 82 13 92 22 92 36 92 62 54 87 50 87Z"
    heart_rim = mirrored((50, 22), [(62, 10), (81, 11), (95, 29), (89, 57)], (50, 92))
    drop = "M50 7C54 7 84 38 84 58 84 77 69 90 50 90S16 77 16 58C16 38 46 7 50 7Z"
    drop_rim = mirrored((50, 2), [(79, 35), (88, 60), (77, 84)], (50, 94))
    return {
        "red": gem(heart, COLORS["red"], heart_rim, (50, 47), 0.58, (28, 27)),
        "orange": polygon_gem(corners(50, 49, 6, 44.5, 30), 7, "orange", (50, 49), 0.6, (36, 26)),
        "yellow": polygon_gem([(50, 3), (99, 86), (1, 86)], 14, "yellow", (50, 58), 0.52, (43, 38)),
        "green": gem(box(13, 12, 74, 74, 17), COLORS["green"], corners(50, 49, 4, 53, 45), (50, 49), 0.6, (29, 28)),
        "blue": gem(drop, COLORS["blue"], drop_rim, (50, 57), 0.56, (37, 41)),
        "purple": polygon_gem([(50, 2), (95, 49), (50, 96), (5, 49)], 10, "purple", (50, 49), 0.56, (39, 34)),
        "white": Picture().body(circle(50, 50, 38), PEARL),
        "gray": Picture().body(circle(50, 50, 38), STEEL),
    }


ZAP_SHAPES = {
    "hzap": arrows([90, 270], reach=44, shaft=5.5, head=15, length=19),
    "vzap": arrows([0, 180], reach=44, shaft=5.5, head=15, length=19),
    "hvzap": arrows([0, 90, 180, 270], reach=44, shaft=4.2, head=12, length=15),
    "dzap": arrows([45, 135, 225, 315], reach=47, shaft=4.2, head=12, length=15),
    "azap": star(50, 50, 8, 33, 17, 1.5),
}
CROSSHAIR = circle(50, 50, 19) + "".join(line(polar(50, 50, 19, a), polar(50, 50, 29, a)) for a in range(0, 360, 90))


def zap_mark(flavor):
    """A white sign with a halo, which stands out from plain pieces of any colour."""
    picture = Picture()
    if flavor == "tzap":
        picture.stroke(CROSSHAIR, "#fff", 15, opacity=0.75, blur=2.2)
        return picture.stroke_mark(CROSSHAIR, 5.5).mark(circle(50, 50, 5.5))
    picture.glow(ZAP_SHAPES[flavor], reach=3.6, opacity=0.75).mark(ZAP_SHAPES[flavor])
    if flavor == "azap":
        picture.fill(circle(50, 50, 9.5), INK).fill(circle(50, 50, 6.5), picture.outward((0, GOLD.light), (1, GOLD.base)))
    return picture


def star_piece():
    """Round and smiling, so that nobody takes it for a yellow piece."""
    shape = star(50, 53, 5, 51, 26, 8)
    picture = Picture().glow(shape, GOLD.light, reach=3, opacity=0.55).body(shape, GOLD, shadow=False)
    for x in (41, 59):
        picture.fill(ellipse(x, 49, 3.4, 4.8), GOLD.line).fill(circle(x - 0.9, 47.2, 1.3), "#fff")
    for x in (34, 66):
        picture.fill(ellipse(x, 57.5, 4.4, 2.8), "#ff6a55", opacity=0.6, blur=0.6)
    return picture.stroke("M44 58Q50 65 56 58", GOLD.line, 2.6).glint(76, 17, 8).glint(15, 72, 5)


def random_piece():
    """The six colours round a question mark; they still show when a zap mark covers the middle."""
    picture = Picture().body(circle(50, 49, 40), IRON)
    for (x, y), hue in zip(corners(50, 48, 6, 29, 30), COLORS.values()):
        picture.body(circle(x, y, 7.5), hue, shadow=False, gloss=False, outline=1.2, lip=1.5)
    return picture.numeral("?", y=48, height=27)


def no_item():
    picture = Picture().stroke(circle(50, 50, 32), STEEL.light, 5, opacity=0.8, dashes="8.1 12")
    return picture.stroke(line((36, 64), (64, 36)), STEEL.light, 5, opacity=0.8)


def badge():
    """What a small icon sits on, so that it stands out from the piece that wears it."""
    disc = circle(50, 50, 44)
    return Picture().fill(disc, INK, grow=5).fill(disc, mix(INK, STEEL.dark, 0.45)).stroke(disc, "#fff", 5)


def glitter(seed):
    """Glints scattered evenly over a piece. The game turns it at random."""
    chance = random.Random(seed)
    picture = Picture()
    for i in range(22):
        x, y = polar(50, 50, 38 * math.sqrt((i + 0.5) / 22), i * 137.5 + chance.uniform(-12, 12))
        shape = twinkle(x, y, chance.uniform(8.5, 12)) if i % 3 == 1 else circle(x, y, round(chance.uniform(1.5, 2.5), 1))
        picture.fill(shape, INK, opacity=0.55, grow=1.1).fill(shape, chance.choice(["#ffffff", "#ffffff", "#fff3b8", "#d6f6ff"]))
    return picture


def soft_light(core):
    picture = Picture()
    return picture.fill(circle(50, 50, 49), picture.outward((0, "#fff"), (core, "#fff", 0.6), (0.65, "#fff", 0.16), (1, "#fff", 0)))


def pellets():
    burst = star(50, 50, 7, 44, 22, 2)
    return {
        "pellet": Picture().fill(star(50, 50, 4, 46, 24, 6), "#fff").fill(circle(50, 50, 27), "#fff"),
        "firecrackerpellet": Picture().body(burst, COLORS["orange"], shadow=False, gloss=False).fill(star(50, 50, 7, 24, 12, 1), GOLD.light),
        "glitterpellet": soft_light(0.2).glint(46, 52, 36).glint(76, 26, 17).glint(74, 76, 11),
    }


def tail():
    """A pellet's tail, which ends in a point at the left. Its pivot is the pellet."""
    picture = Picture(pivot=(1, 0.5))
    picture.fill("M4 50 84 20Q98 20 98 50T84 80Z", picture.rightward((0, "#fff", 0), (1, "#fff", 0.7)), blur=3)
    return picture.fill("M20 50 94 40Q100 50 94 60Z", picture.rightward((0, "#fff", 0), (1, "#fff")), blur=1)


def particles():
    """All light, for the game to tint."""
    ring = circle(50, 50, 42)
    return {
        "tail": tail(),
        "glow": soft_light(0.3),
        "ring": Picture().stroke(ring, "#fff", 7, opacity=0.5, blur=1.8).stroke(ring, "#fff", 3),
        "spark": Picture().glint(50, 50, 48),
        "shard": Picture().fill(polygon([(50, 6), (88, 56), (42, 94), (16, 44)], 4), "#c4c4c4").fill(polygon([(50, 6), (56, 52), (42, 94), (16, 44)], 4), "#fff"),
    }


def pictures():
    drawn = {f"color/{name}": picture for name, picture in color_pieces().items()}
    drawn |= {flavor: zap_mark(flavor) for flavor in [*ZAP_SHAPES, "tzap"]}
    drawn |= {"szap": color_zap(), "staritem": star_piece(), "randomitem": random_piece(), "noitem": no_item()}
    drawn |= {"glitter1": glitter(1), "glitter2": glitter(2), "badge": badge()}
    drawn |= {f"numeral{n}": Picture().numeral(n, height=64) for n in range(1, 10)}
    drawn |= pellets()
    drawn |= {f"particle/{name}": picture for name, picture in particles().items()}
    return [(name, picture.svg()) for name, picture in drawn.items()]
