"""The zap sequence, the two guns and the bug, and the marks that they share with other pieces."""

from pieceart import *
from toyart import BODY_HUES, dome, eye, four_ways, halo_shadow, mirrored, rainbow

SCREEN = "#140e38"


# Shared marks


def turn_arrow(picture, start, end):
    """Clockwise from one compass angle to another, with a head at the end."""
    picture.stroke(arc(50, 50, 24, start, end), "#fff", 11)
    return picture.fill(polygon(turned([(48, 8), (70, 27), (48, 44)], end), 2), "#fff")


def rotation_marks():
    disc = circle(50, 50, 44)
    return {
        "base": Picture().fill(disc, INK, grow=5).fill(disc, TEAL.dark),
        "clockwise": turn_arrow(Picture(), -200, 30),
        "either": Picture().fill(arrows([90, 270], reach=39, shaft=6, head=19, length=22), "#fff"),
    }


def decal():
    """The pale disc behind a numeral."""
    disc = circle(50, 50, 44)
    return Picture().fill(disc, INK, grow=5).fill(disc, "#ffffff").fill(circle(50, 50, 36), "#d9d5f5")


# Zap sequence


def seq_frame():
    """A sign with light bulbs round it, and a pivot on either side of its flap."""
    picture = Picture().body(box(5, 5, 90, 88, 20), PINK, gloss=False, lip=3)
    screen = box(15, 14, 70, 69, 13)
    picture.fill(screen, PINK.line, grow=1.6).fill(screen, picture.outward((0, "#3a2d86"), (1, SCREEN), radius=0.7))
    picture.stroke(line((16, 50), (84, 50)), "#000", 1.6, opacity=0.45)
    bulbs = [(x, y) for x in (28, 43, 57, 72) for y in (9.3, 87.6)] + [(x, y) for x in (9.8, 90.2) for y in (29, 70)]
    for x, y in bulbs:
        picture.fill(circle(x, y, 3.2), GOLD.base, opacity=0.8, blur=0.8).fill(circle(x, y, 2.3), "#fffbe0")
    for left in (4, 84):
        picture.body(box(left, 44, 12, 12, 4), GOLD, shadow=False, gloss=False, outline=1.4, lip=2)
    return picture


def seq_icon():
    picture = seq_frame()
    for x, y, hue, degrees in ((41, 41, COLORS["blue"], -14), (56, 55, COLORS["yellow"], 8)):
        with picture.placed(x, y, 0.5, degrees):
            picture.body(box(12, 12, 76, 76, 18), hue, outline=4)
    return picture.mark(bolt(56, 55, 0.52), outline=2)


# Zap gun. A side's parts are drawn for the bottom.

TRIGGER = box(33, 83, 34, 14, 6)


def spark():
    return Picture().glow(bolt(size=1.3), GOLD.base, 4, 0.6).fill(bolt(size=1.45), "#fff3a8")


def gun_body():
    picture = Picture()
    hull = polygon(corners(50, 50, 8, 39, 22.5), 5)
    halo_shadow(picture, hull)
    for _ in four_ways(picture):
        barrel = box(38, 60, 24, 28, 2)
        picture.fill(barrel, IRON.line, grow=2).fill(barrel, IRON.base)
    dome(picture, hull, STEEL)
    for _ in four_ways(picture):
        barrel = polygon([(41, 62), (59, 62), (62, 85), (38, 85)], 1.5)
        picture.fill(barrel, IRON.line, grow=1.5)
        picture.fill(barrel, picture.rightward((0, IRON.dark), (0.5, IRON.light), (1, IRON.dark)))
        dome(picture, TRIGGER, GOLD, outline=2, shine=0.3)
        picture.fill(polygon([(50, 85.5), (57.5, 94), (42.5, 94)], 1), GOLD.line)
        dome(picture, circle(29, 71, 3.2), PEARL, outline=1)
    return picture


def gun_icon():
    picture = gun_body()
    disc = circle(50, 50, 21)
    picture.fill(disc, INK, grow=2.5).fill(disc, mix(INK, STEEL.dark, 0.45)).stroke(disc, "#fff", 2.4)
    return picture.fill(bolt(size=0.56), "#fff3a8")


def lit_trigger():
    return Picture().glow(TRIGGER, "#fff3a8", 2.5, 1).fill(TRIGGER, "#ffffff", grow=1)


def disabled_trigger():
    picture = dome(Picture(), TRIGGER, IRON, outline=2.3)
    return picture.stroke(line((42, 90), (58, 90)), IRON.line, 3)


# Fill gun: the trigger is at the bottom, and the sockets lie where the game puts the bars.

SOCKETS = [(x, y) for y in (69, 44, 19) for x in (19, 81)]
FILL_HULL = box(4, 5, 92, 79, 12)
FILL_BARREL = polygon([(37, 9), (63, 9), (66, 84), (34, 84)], 3)
FILL_MUZZLE = box(33, 2.5, 34, 11, 4)
FILL_TRIGGER = box(31, 85, 38, 12, 5)


def fill_gun_body():
    picture = halo_shadow(Picture(), FILL_HULL)
    dome(picture, FILL_HULL, TEAL)
    for x, y in SOCKETS:
        picture.fill(box(x - 12, y - 11.5, 24, 23, 7), SCREEN)
    picture.fill(FILL_BARREL, STEEL.line, grow=1.6)
    picture.fill(FILL_BARREL, picture.rightward((0, STEEL.dark), (0.4, STEEL.light), (0.6, STEEL.light), (1, STEEL.dark)))
    for y in (58, 67, 76):
        picture.stroke(line((42, y + 3), (50, y - 3), (58, y + 3)), STEEL.dark, 3)
    dome(picture, FILL_MUZZLE, IRON, outline=1.8, shine=0.3)
    return picture.fill(ellipse(50, 6.5, 10, 2.6), SCREEN)


def fill_trigger(picture):
    dome(picture, FILL_TRIGGER, GOLD, outline=2, shine=0.3)
    return picture.fill(polygon([(50, 87), (57, 94.5), (43, 94.5)], 1), GOLD.line)


def fill_firing():
    picture = Picture().glow(FILL_TRIGGER, "#fff3a8", 2.5, 1).fill(FILL_TRIGGER, "#ffffff", grow=1)
    return picture.glow(FILL_MUZZLE, "#fff3a8", 2.5, 0.9).fill(FILL_MUZZLE, "#ffffff")


def fill_dormant():
    picture = Picture()
    with picture.faded(0.6):
        for shape in (FILL_HULL, FILL_MUZZLE, FILL_TRIGGER):
            picture.fill(shape, "#6c6990", grow=2.3)
    return picture


def fill_gun_icon():
    picture = fill_trigger(fill_gun_body())
    for (x, y), hue in zip(SOCKETS, COLORS.values()):
        dome(picture, circle(x, y, 8.5), hue, outline=0, shine=0.2)
    return picture.mark(bolt(50, 34, 0.55), "#fff3a8", 2)


def fill_bar():
    shape = box(38.5, 39, 23, 22, 7)
    return Picture().fill(shape, "#ffffff")


def fill_bar_spark():
    return Picture().stroke(box(39, 39.5, 22, 21, 7), "#fff3a8", 2).fill(bolt(size=0.29), "#fff3a8")


# Bug, facing up.

LEGS = [((34, 46), (19, 38), (13, 28)), ((30, 59), (15, 59), (7, 65)), ((34, 72), (21, 81), (18, 91))]
WING_CASE = "M50 33C31 31 21 44 21 60 21 77 35 89 50 89Z"


def wing_case(picture, name):
    hue = BODY_HUES[name]
    picture.fill(WING_CASE, hue.line, grow=2)
    picture.fill(WING_CASE, picture.outward((0, hue.light), (0.5, hue.base), (1, hue.dark), x=0.75, y=0.35, radius=0.95))
    if name == "random":
        rainbow(picture, WING_CASE, 32, 89)
    for x, y, radius in ((35, 47, 4.2), (29.5, 62, 3.6), (39, 75, 4.6)):
        picture.fill(circle(x, y, radius), hue.line, opacity=0.75)
    picture.stroke("M44 38Q37 37.5 32 41", "#fff", 2.4, opacity=0.75)


def bug(name, flying):
    picture = Picture()
    belly = ellipse(50, 60, 21 if flying else 27, 27)
    halo_shadow(picture, belly)
    for _ in mirrored(picture):
        for leg in LEGS[: 1 if flying else 3]:
            picture.stroke(line(*leg), INK, 7).stroke(line(*leg), STEEL.base, 3.2)
        feeler = "M44 20Q42 9 33 7"
        picture.stroke(feeler, INK, 5.5).stroke(feeler, STEEL.base, 2.2)
        dome(picture, circle(32, 7.5, 4), GOLD, outline=1.5)
    dome(picture, belly, GOLD if flying else IRON)
    for _ in mirrored(picture):
        if flying:
            wing = "M48 42C30 46 6 66 10 82 15 96 42 78 48 42Z"
            picture.fill(wing, "#d6f6ff", opacity=0.7).stroke(wing, "#fff", 1.6)
            with picture.placed(41.7, 43.5, 0.8, 48):
                wing_case(picture, name)
        else:
            wing_case(picture, name)
    dome(picture, ellipse(50, 27, 16, 12), IRON, shine=0.2)
    for x in (42.5, 57.5):
        eye(picture, x, 24, 6, -1.5)
    return picture


def pictures():
    drawn = {f"rotation/{name}": picture for name, picture in rotation_marks().items()}
    drawn |= {"decal": decal(), "zapseq": seq_icon(), "zapseq/frame": seq_frame()}
    drawn |= {"zapgun": gun_icon(), "zapgun/body": gun_body(), "zapgun/spark": spark()}
    drawn |= {"zapgun/lit": lit_trigger(), "zapgun/disabled": disabled_trigger()}
    drawn |= {"zapfillgun": fill_gun_icon(), "zapfillgun/body": fill_gun_body(), "zapfillgun/dormant": fill_dormant()}
    drawn |= {"zapfillgun/trigger": fill_trigger(Picture()), "zapfillgun/firing": fill_firing()}
    drawn |= {"zapfillgun/bar": fill_bar(), "zapfillgun/barspark": fill_bar_spark()}
    drawn["zapbug"] = bug("white", False)
    for name in BODY_HUES:
        drawn[f"zapbug/fly/{name}"] = bug(name, True)
        if name != "random":
            drawn[f"zapbug/rest/{name}"] = bug(name, False)
    return [(name, picture.svg()) for name, picture in drawn.items()]
