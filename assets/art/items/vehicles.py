"""The zap car and its garage, the track car with its road and flags, and the trolley with its rails and stations.

Vehicles face down. Tyres, windows and passengers are pictures of their own, which the game lays on.
"""

import math

from pieceart import *
from toyart import BODY_HUES, dome, four_ways, halo_shadow, mirrored, rainbow

GLASS = ("#d9f6ff", "#4aa8e0")
DARK = "#140e38"
TIRE_FRAMES = 4
TIRE_PLACES = [(x, y) for x in (20, 80) for y in (26, 74)]


def glass(picture, shape):
    return picture.fill(shape, INK, grow=1.4).fill(shape, picture.downward((0, GLASS[1]), (1, GLASS[0])))


def tire(picture, frame=0, tread="#ffffff"):
    shape = box(42, 38, 16, 24, 5)
    picture.fill(shape, INK, grow=1.8).fill(shape, mix(tread, "#000000", 0.55))
    with picture.inside(shape):
        for i in range(-1, 4):
            y = 38 + 8 * (i + frame / TIRE_FRAMES)
            picture.stroke(line((41, y), (50, y + 3), (59, y)), tread, 3)
    return picture


def on_tires():
    picture = Picture()
    for x, y in TIRE_PLACES:
        with picture.placed(x, y):
            tire(picture, tread="#9a96b8")
    return picture


# Zap car and garage


def zap_car(picture, name):
    hue = BODY_HUES[name]
    shape = "M50 6C69 6 76 13 76 28V68C76 86 67 94 50 94S24 86 24 68V28C24 13 31 6 50 6Z"
    dome(halo_shadow(picture, shape), shape, hue)
    if name == "random":
        rainbow(picture, shape, 6, 94)
    glass(picture, "M33 62H67L70 72Q50 80 30 72Z")
    glass(picture, "M35 29H65L67 22Q50 17 33 22Z")
    roof = box(32, 30, 36, 32, 7)
    picture.fill(roof, hue.line, grow=1).fill(roof, picture.outward((0, hue.light), (1, hue.base), radius=0.8))
    picture.fill(bolt(50, 46, 0.42), hue.dark)
    for _ in mirrored(picture):
        picture.fill(ellipse(35.5, 85.5, 5.5, 4.5), INK, grow=1.3).fill(ellipse(35.5, 85.5, 5.5, 4.5), "#fff7c2")
        picture.fill(box(31, 9.5, 9, 4, 2), "#ff2b3f", grow=0.3)
    return picture.stroke("M44 88Q50 91 56 88", hue.line, 2.2)


DOORWAY = polygon([(32, 70), (68, 70), (73, 96), (27, 96)], 2)
PARKING_FRAMES = 12


def garage_body():
    shape = box(5, 5, 90, 90, 10)
    picture = Picture().fill(shape, WOOD.line, grow=2.2).fill(shape, "#d9603b")
    for _ in four_ways(picture):
        with picture.inside(shape):
            for y in (76, 83, 90):
                picture.stroke(line((100 - y, y), (y, y)), "#8f3320", 1.6)
            picture.stroke(line((8, 92), (30, 70)), "#ffb48a", 3)
        picture.fill(DOORWAY, "#fff0d8", grow=2.2).fill(DOORWAY, picture.downward((0, "#05021a"), (1, "#3c3670")))
        picture.stroke(line((42, 88), (50, 80), (58, 88)), "#7dff8a", 4.5)
    return picture


def garage_sign(picture):
    picture.body(box(29, 29, 42, 42, 10), COLORS["blue"], shadow=False, lip=3)
    return picture.stroke("M44 62V37H52C62 37 62 52 52 52H44", "#fff", 6)


def shutter(share):
    """Lowered by this share, from the roof outward."""
    picture = Picture()
    with picture.inside(DOORWAY), picture.inside(box(0, 69, 100, 1 + 27 * share)):
        picture.fill(DOORWAY, STEEL.base)
        for i in range(5):
            y = 69 + 27 * share - 5.5 * i
            picture.stroke(line((20, y), (80, y)), STEEL.dark, 1.8).stroke(line((20, y - 2), (80, y - 2)), STEEL.light, 1.2)
    return picture


def shut_door():
    picture = shutter(1)
    bar = box(30, 81, 40, 8, 2)
    picture.fill(bar, INK, grow=1.3).fill(bar, "#ffffff")
    with picture.inside(bar):
        for x in (30, 44, 58):
            picture.fill(polygon([(x + 4, 80), (x + 12, 80), (x + 7, 90), (x - 1, 90)]), COLORS["red"].base)
    return picture


def garage():
    lit = Picture()
    drawn = {
        "zapgarage": garage_sign(garage_body()),
        "zapgarage/body": garage_body(),
        "zapgarage/sign": garage_sign(Picture()),
        "zapgarage/glow": Picture(130, 130).glow(box(20, 20, 90, 90, 14), GOLD.base, 7, 0.9),
        "zapgarage/open": lit.fill(DOORWAY, lit.downward((0, "#fffbe0"), (1, GOLD.base))),
        "zapgarage/shut": shut_door(),
    }
    for frame in range(PARKING_FRAMES):
        share = min(1, 1.25 * math.sin(math.pi * (frame + 0.5) / PARKING_FRAMES))
        drawn[f"zapgarage/parking{frame}"] = shutter(share)
    return drawn


# Tracks. A tile is drawn for a vehicle that comes in going up, and then turned.

HEADINGS = {"up": 0, "right": 90, "down": 180, "left": 270}


def lane(turn, offset=0):
    """The line through a tile, `offset` to the right of its middle. The turn is 1 for right, -1 for left, or 0."""
    if not turn:
        return line((50 + offset, 104), (50 + offset, -4))
    radius = 50 - turn * offset
    return f"M{50 + offset} 104V100A{radius} {radius} 0 0 {int(turn > 0)} {50 + 50 * turn} {100 - radius}h{4 * turn}"


def through_tiles(draw):
    """The four straight and eight curved tiles, by flavour. draw(picture, turn) paints one."""
    for enters, degrees in HEADINGS.items():
        for leaves, onward in HEADINGS.items():
            turn = {0: 0, 90: 1, 270: -1}.get((onward - degrees) % 360)
            if turn is not None:
                picture = Picture()
                with picture.placed(degrees=degrees):
                    draw(picture, turn)
                yield enters + (leaves.capitalize() if turn else ""), picture


def road(picture, middle, edges):
    """Tinted by the game."""
    picture.stroke(middle, "#d0d0d0", 90).stroke(middle, "#ffffff", 4, dashes="12 13")


def kerbs(picture, middle, edges):
    """Left as they are, since they are what shows beside the items."""
    for edge in edges:
        picture.stroke(edge, INK, 8).stroke(edge, "#f4f1ff", 5).stroke(edge, COLORS["red"].base, 5, dashes="7.5 17.5")


def road_tiles(paint):
    """All twenty, by flavour. An end is drawn for a road that leads up from the middle of its tile."""
    tiles = dict(through_tiles(lambda picture, turn: paint(picture, lane(turn), [lane(turn, -45), lane(turn, 45)])))
    for name, degrees in HEADINGS.items():
        for flavor, angle in (("in" + name.capitalize(), degrees), (name + "Out", degrees + 180)):
            tiles[flavor] = Picture()
            with tiles[flavor].placed(degrees=angle):
                paint(tiles[flavor], line((50, 50), (50, -4)), ["M5-6V50A45 45 0 0 0 95 50V-6"])
    return tiles


def rails(picture, turn, reach=33):
    for step in range(5):
        share = (step + 0.5) / 5
        x, y = polar(50 + 50 * turn, 100, 50, turn * 90 * (share - 1)) if turn else (50, 100 - 100 * share)
        with picture.placed(x, y, degrees=turn * 90 * share):
            sleeper = box(50 - reach, 45.5, 2 * reach, 9, 2)
            picture.fill(sleeper, WOOD.line, grow=1).fill(sleeper, mix(WOOD.base, WOOD.dark, 0.4))
    for offset in (-17, 17):
        picture.stroke(lane(turn, offset), STEEL.line, 8).stroke(lane(turn, offset), STEEL.light, 4.2)


# Track car

RACE_HUES = {"default": TEAL, "player": COLORS["blue"], "easy": COLORS["yellow"], "medium": COLORS["orange"], "hard": COLORS["red"]}


def track_car(picture, hue):
    for y in (26, 74):
        picture.stroke(line((24, y), (76, y)), INK, 6).stroke(line((24, y), (76, y)), STEEL.base, 2.6)
    hull = "M41 10H59L63 32C72 36 72 56 61 62L56 88Q50 100 44 88L39 62C28 56 28 36 37 32Z"
    halo_shadow(picture, hull)
    dome(picture, polygon([(28, 87), (72, 87), (70, 96), (30, 96)], 3), PEARL, outline=1.8)
    dome(picture, hull, hue, shine=0.2)
    picture.stroke(line((50, 64), (50, 90)), "#fff", 4.5)
    spoiler = box(26, 3, 48, 12, 3)
    picture.fill(spoiler, INK, grow=1.8).fill(spoiler, "#fff")
    with picture.inside(spoiler):
        for i in range(8):
            picture.fill(box(26 + 6 * i, 3 + 6 * (i % 2), 6, 6), INK)
    picture.fill(ellipse(50, 47, 12, 15), DARK)
    dome(picture, circle(50, 45, 9), PEARL, outline=1, shine=0.3)
    return picture.stroke(arc(50, 45, 6, 125, 235), GLASS[1], 4)


def flag(hue):
    """Chequered when it has no hue."""
    cloth = "M20 12C42 2 62 20 90 10V60C62 70 42 52 20 62Z"
    picture = Picture().stroke_mark(line((17, 12), (17, 92)), 5.5, STEEL.light, 2.4)
    picture.body(cloth, hue or PEARL, lip=3, gloss=bool(hue))
    if not hue:
        with picture.inside(cloth):
            for col in range(5):
                for row in range(col % 2 - 1, 5, 2):
                    picture.fill(box(20 + 14 * col, 10 + 13 * row + (-1, -1, 2, 3, 2)[col], 14, 13), INK)
    return picture.body(circle(17, 9, 5), GOLD, shadow=False, gloss=False, outline=1.8, lip=1.5)


# Trolley and stations

TRAM_RED = Hue("#ff9d8a", "#e23b3b", "#96182f", "#4a0a22")
WINDOWS = [(x, y) for y in (27, 50, 73) for x in (35.5, 64.5)]


def window(picture, x, y, paint):
    return picture.fill(box(x - 5.5, y - 9.5, 11, 19, 3), paint)


def trolley():
    shape = box(27, 5, 46, 90, 15)
    picture = dome(halo_shadow(Picture(), shape), shape, TRAM_RED)
    for x, y in WINDOWS:
        picture.fill(box(x - 5.5, y - 9.5, 11, 19, 3), "#fff0d8", grow=1.3)
        window(picture, x, y, DARK)
    dome(picture, box(43.5, 15, 13, 70, 5), hue_of("#ffe6b3"), outline=1.2)
    for y in (9, 91):
        dome(picture, ellipse(50, y, 6, 3.6), GOLD, outline=1.2, shine=0.3)
    return picture


def trolley_icon():
    """From the side, where it is easiest to know."""
    picture = Picture().stroke_mark(line((44, 27), (62, 10), (72, 10)), 3, STEEL.light, 1.8)
    picture.body(box(8, 32, 84, 46, 9), TRAM_RED)
    picture.body(box(5, 25, 90, 11, 5), hue_of("#ffe6b3"), shadow=False, lip=2.5)
    for x, name in ((16, "yellow"), (41, "green"), (66, "blue")):
        picture.fill(box(x, 42, 18, 18, 4), "#fff0d8", grow=1.6)
        picture.fill(box(x, 42, 18, 18, 4), picture.downward((0, COLORS[name].light), (1, COLORS[name].base)))
    picture.stroke(line((12, 67), (88, 67)), GOLD.base, 3)
    for x in (28, 72):
        picture.body(circle(x, 81, 9), IRON, lip=2).fill(circle(x, 80.5, 3.2), GOLD.base)
    return picture


def station(turn, is_end=False):
    slab = box(2.5, 2.5, 95, 95, 12)
    picture = Picture().fill(slab, WOOD.line, grow=2).fill(slab, "#e8d9bd")
    with picture.inside(slab):
        for at in range(18, 90, 16):
            picture.stroke(line((0, at), (100, at)), "#c9b48e", 1.2)
        picture.stroke(slab, "#b8875a", 5)
    with picture.inside(box(0, 0, 100, 88 if is_end else 100)):
        picture.stroke(lane(turn), GOLD.base, 50).stroke(lane(turn), "#4b4468", 44)
        rails(picture, turn, reach=20)
    if is_end:
        stop = box(26, 85, 48, 10, 3)
        picture.fill(stop, INK, grow=1.6).fill(stop, COLORS["red"].base).fill(box(43, 85, 14, 10), "#fff")
    return picture


def pictures():
    drawn = {f"tire{frame}": tire(Picture(), frame) for frame in range(TIRE_FRAMES)}
    drawn |= {f"zapcar/{name}": zap_car(Picture(), name) for name in BODY_HUES}
    drawn |= {"zapcar": zap_car(on_tires(), "white"), **garage()}

    drawn |= {"trackcar": track_car(on_tires(), RACE_HUES["default"]), "trackcar/flag/finish": flag(None)}
    for name, hue in RACE_HUES.items():
        drawn |= {f"trackcar/body/{name}": track_car(Picture(), hue), f"trackcar/flag/{name}": flag(hue)}
    drawn |= {f"trackcar/track/{flavor}": tile for flavor, tile in road_tiles(road).items()}
    drawn |= {f"trackcar/kerbs/{flavor}": tile for flavor, tile in road_tiles(kerbs).items()}

    drawn |= {"trolley": trolley_icon(), "trolley/body": trolley(), "trolley/window": window(Picture(), 50, 50, "#ffffff")}
    drawn |= {f"trolley/rail/{flavor}": tile for flavor, tile in through_tiles(rails)}
    looks = {"end": station(0, is_end=True), "thru": station(0), "cw": station(1), "ccw": station(-1)}
    drawn |= {"trolleystation": looks["thru"], **{f"trolleystation/{look}": one for look, one in looks.items()}}
    return [(name, picture.svg()) for name, picture in drawn.items()]
