"""The special pieces and the two machines. What the game tints is drawn pale, and its icon in sample colours."""

from pieceart import *

RAINBOW = list(COLORS.values())
ICY = Hue("#ffffff", "#c9d8ff", "#8f7be8", "#2f2470")


def flat_body(picture, shape, hue, **options):
    """For a body that the game turns."""
    return picture.body(shape, hue, **({"shadow": False, "gloss": False, "lip": 0} | options))


def disc(stage, is_icon=False):
    """A record with three lights round its label, one for each zap that it still takes."""
    shape = circle(50, 50, 42)
    picture = flat_body(Picture(), shape, PALE)
    if is_icon:
        for i, hue in enumerate(RAINBOW):
            picture.fill(wedge(50, 50, 42, 60 * i, 60 * i + 60.5), hue.base)
    picture.fill(wedge(50, 50, 42, -60, -25) + wedge(50, 50, 42, 120, 155), "#fff", opacity=0.5, blur=2)
    picture.stroke(circle(50, 50, 37.5), PALE.line, 1, opacity=0.4).fill(circle(50, 50, 32.5), "#23232e")
    for i in range(3):
        picture.stroke(arc(50, 50, 25, 120 * i + 16, 120 * i + 104), "#fff" if i >= stage else "#484854", 7.5)
    return picture.fill(circle(50, 50, 7), PEARL.base) if is_icon else picture


def crystal(hue):
    """Six shards round a core, each with a lit and a shaded face."""
    picture = Picture()
    for length, width, start in [(38, 10, 30), (47, 14, 0)]:
        for degrees in range(start, 360, 60):
            left, tip, right = (50 - width, 66 - length), (50, 50 - length), (50 + width, 66 - length)
            shard = polygon(turned([(44, 50), left, tip, right, (56, 50)], degrees), 1)
            picture.fill(shard, hue.line, grow=1.9).fill(shard, mix(hue.base, hue.dark, 0.55))
            picture.fill(polygon(turned([(44, 50), left, tip, (50, 50)], degrees)), hue.light)
    core = polygon(corners(50, 50, 6, 22, 30), 1)
    return picture.fill(core, hue.line, grow=1).fill(core, picture.outward((0, hue.light), (1, hue.base)))


def shell_layer(picture, radius, lobes, hue):
    """A scalloped rosette."""
    points = corners(50, 50, lobes, radius * 0.88)
    bulge = radius * 2.9 / lobes
    shape = f"M{points[-1][0]:.2f} {points[-1][1]:.2f}" + "".join(f"A{bulge:.2f} {bulge:.2f} 0 0 1 {x:.2f} {y:.2f}" for x, y in points) + "Z"
    picture.fill(shape, hue.line, grow=2).fill(shape, picture.outward((0.2, hue.dark), (0.65, hue.base), (1, hue.light)))
    return picture.stroke("".join(line((50, 50), point) for point in points), hue.line, 1.3, opacity=0.45)


SHELL_LAYERS = {
    "outer": lambda picture, hue: shell_layer(picture, 38.5, 11, hue),
    "middle": lambda picture, hue: shell_layer(picture, 23.5, 9, hue),
    "inner": lambda picture, hue: flat_body(picture, circle(50, 50, 12), hue, outline=1.8),
}


def shell_icon():
    picture = Picture()
    for paint, color in zip(SHELL_LAYERS.values(), ["blue", "yellow", "red"]):
        paint(picture, COLORS[color])
    return picture


def blob():
    reaches = [50, 25, 46, 27, 52, 24, 44, 28, 51, 25, 47, 26]
    shape = polygon([polar(50, 50, reach, 30 * i + (7 if i % 4 == 0 else 0)) for i, reach in enumerate(reaches)], 30)
    picture = flat_body(Picture().fill(shape, PALE.line, grow=5.2), shape, PALE, outline=0)
    picture.fill(shape, picture.outward((0.2, "#fff"), (0.6, PALE.base), (1, PALE.dark)), grow=3)
    for x, y, radius in [(41, 42, 8), (61, 55, 5.5), (46, 63, 3.5), (60, 37, 3)]:
        picture.fill(circle(x, y, radius), PALE.dark).fill(circle(x - radius * 0.2, y - radius * 0.2, radius * 0.7), "#fff")
    return picture


def twingot_base():
    return flat_body(Picture(), box(10, 10, 80, 80, 9), STEEL)


def twingot_half(picture, degrees, hue):
    rim = turned([(13.5, 13.5), (84, 13.5), (13.5, 84)], degrees)
    table = turned([(20, 20), (68, 20), (20, 68)], degrees)
    shape = polygon(rim, 4)
    picture.fill(shape, hue.line, grow=1.3)
    with picture.inside(shape):
        picture.facets(rim, table, hue)
    return picture.fill(polygon(table), picture.outward((0, hue.light), (1, hue.base)))


def feather():
    vane = "M50 2C68 14 72 34 68 50L59 55 66 58C63 69 58 77 50 81 42 77 36 68 33 56L41 52 32 46C29 30 34 13 50 2Z"
    picture = Picture()
    with picture.placed(51, 49, 1.08, 38):
        picture.stroke("M50 70V97", TEAL.line, 7).body(vane, TEAL, lip=0, gloss=False)
        with picture.inside(vane):
            picture.fill(vane, picture.downward((0, PINK.base), (0.4, "#fff", 0.55), (0.75, "#fff", 0)))
            picture.stroke("".join(f"M30 {y - 16} 50 {y} 70 {y - 16}" for y in range(24, 80, 12)), TEAL.line, 1.2, opacity=0.35)
        picture.stroke("M50 16V97", "#fff", 3)
    return picture


def fest_coin():
    picture = Picture().body(circle(50, 49, 38), GOLD).stroke(circle(50, 48, 32.5), GOLD.line, 2, opacity=0.5, dashes="0.1 6")
    picture.hollow(circle(50, 48, 27), PINK.dark, 1).fill(circle(50, 48, 25), picture.outward((0, PINK.base), (1, PINK.dark)))
    return picture.mark(twinkle(50, 48, 21), GOLD.light, 1.6).glint(26, 24, 8)


def rankle_box():
    shape = box(16, 30, 68, 60, 7)
    picture = Picture().body(shape, TEAL, gloss=False)
    with picture.inside(shape):
        for x, y in [(24, 52), (76, 50), (22, 78), (74, 76)]:
            picture.fill(circle(x, y, 4.5), "#fff", opacity=0.55)
    return picture.numeral("?", y=63, height=28)


def rankle_lid(picture):
    """It is drawn about the middle, since it spins as it flies off."""
    for loop in ("M50 42C34 16 18 36 50 42Z", "M50 42C66 16 82 36 50 42Z"):
        picture.body(loop, GOLD, shadow=False, gloss=False, lip=1.5)
    return picture.body(box(10, 41, 80, 18, 5), PINK, lip=3).body(box(44, 39, 12, 20, 2), GOLD, shadow=False, gloss=False, outline=1.4, lip=2)


def rankle_icon():
    picture = rankle_box()
    with picture.placed(y=30):
        rankle_lid(picture)
    return picture


def factory(is_active):
    """It faces up, with a pipe toward each of its five cells."""
    case, pipe = (COLORS["orange"], STEEL) if is_active else (IRON, IRON)
    picture = Picture()
    for degrees in (-90, -45, 0, 45, 90):
        reach = 46 if degrees % 90 == 0 else 54
        with picture.placed(degrees=degrees):
            flat_body(picture, box(43, 52 - reach, 14, 34), pipe, outline=1.8)
            flat_body(picture, box(39.5, 50 - reach, 21, 8, 2), GOLD if is_active else STEEL, outline=1.8)
    flat_body(picture, "M20 50A30 30 0 0 1 80 50V66L90 72V92H10V72L20 66Z", case)
    with picture.inside(box(12, 79, 76, 11)):
        picture.fill(box(0, 70, 100, 30), GOLD.base if is_active else STEEL.dark)
        picture.stroke("".join(f"M{x} 94l16-18" for x in range(0, 100, 16)), INK, 5.5)
    picture.hollow(circle(50, 50, 23), INK, 1)
    if is_active:
        gear = star(50, 50, 8, 21, 13, 3)
        picture.glow(gear, GOLD.base, 1.5).fill(gear, picture.outward((0, "#fff"), (1, GOLD.base))).fill(circle(50, 50, 6), INK)
    return picture


def factory_gauge(zaps_left):
    picture = Picture()
    for i in range(9):
        picture.stroke(arc(50, 50, 20, 40 * i + 9, 40 * i + 31), GOLD.base if i >= zaps_left else IRON.base, 3.6)
    return picture.numeral(zaps_left, height=21)


def magnet_body():
    picture = flat_body(Picture(), circle(50, 50, 43), IRON).fill(circle(50, 50, 17), INK)
    return flat_body(picture, "M15 16H34V52A16 16 0 0 0 66 52V16H85V52A35 35 0 0 1 15 52Z", STEEL, gloss=True)


def magnet_tip(picture, hue):
    for left in (13.5, 64.5):
        flat_body(picture, box(left, 7, 22, 33, 4), hue, gloss=True)
    return picture.stroke("M43 13Q50 7 57 13M43 23Q50 17 57 23", hue.base, 3)


def pictures():
    drawn = {
        "discitem": disc(0, is_icon=True),
        "crystalitem": crystal(ICY),
        "crystal/body": crystal(PALE),
        "shellitem": shell_icon(),
        "blobitem": blob(),
        "twingotitem": twingot_half(twingot_half(twingot_base(), 0, COLORS["red"]), 180, COLORS["blue"]),
        "twingot/base": twingot_base(),
        "twingot/nw": twingot_half(Picture(), 0, PALE),
        "twingot/se": twingot_half(Picture(), 180, PALE),
        "featheritem": feather(),
        "festitem": fest_coin(),
        "ranklebox": rankle_icon(),
        "rankle/box": rankle_box(),
        "rankle/lid": rankle_lid(Picture()),
        "factoryitem": factory(is_active=True),
        "factory/dormant": factory(is_active=False),
        "magnetitem": magnet_tip(magnet_body(), COLORS["red"]),
        "magnet/body": magnet_body(),
        "magnet/tip": magnet_tip(Picture(), PALE),
    }
    drawn |= {f"disc/stage{stage}": disc(stage) for stage in range(4)}
    drawn |= {f"shell/{name}": paint(Picture(), PALE) for name, paint in SHELL_LAYERS.items()}
    for stage in range(9):
        drawn[f"crystal/stage{stage}"] = Picture().numeral(9 - stage, height=25)
        drawn[f"factory/stage{stage}"] = factory_gauge(9 - stage)
    return [(name, picture.svg()) for name, picture in drawn.items()]
