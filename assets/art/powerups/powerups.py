"""The powerups' icons. Each stands alone, on a button or as a prize."""

from pieceart import *


def sign(shape, hue):
    """A glossy sign. Its shape may be made of overlapping parts."""
    picture = Picture().shadow(shape).fill(shape, INK, grow=3)
    with picture.inside(shape):
        picture.fill(shape, hue.dark).fill(shape, picture.downward((0, "#ffffff"), (0.3, hue.light), (0.75, hue.base)), dy=-2.5)
    return picture


def head(x, y, degrees):
    """An arrow head whose base is centred on (x, y), pointing to that compass angle."""
    return polygon(turned([(x - 14, y), (x, y - 19), (x + 14, y)], degrees, x, y), 2.5)


def bent_arrow(picture, shaft, tip, hue):
    picture.stroke(shaft, INK, 17, dy=1.5).fill(tip, INK, grow=3, dy=1.5).stroke(shaft, INK, 17).fill(tip, INK, grow=3)
    picture.stroke(shaft, hue.base, 11).fill(tip, hue.base)
    return picture.stroke(shaft, hue.light, 3.5, dy=-1.8)


def shuffle():
    picture = bent_arrow(Picture(), "M14 30C46 30 40 70 72 70", head(72, 70, 90), TEAL)
    return bent_arrow(picture, "M14 70C46 70 40 30 72 30", head(72, 30, 90), GOLD)


def swap():
    picture = Picture()
    for start, hue in ((285, COLORS["green"]), (105, PINK)):
        end = start + 115
        bent_arrow(picture, arc(50, 49, 30, start, end), head(*polar(50, 49, 30, end), end + 98), hue)
    return picture


def pictures():
    fat = {"reach": 45, "shaft": 8.5, "head": 21, "length": 25, "rounding": 3}
    four = {"shaft": 6, "head": 15.5, "length": 19, "rounding": 2.5}
    icons = {
        "itemzap": sign(bolt(size=1.5), GOLD).glint(76, 22, 10).glint(22, 76, 7),
        "shuffle": shuffle(),
        "swap": swap(),
        "hzap": sign(arrows([90, 270], **fat), TEAL),
        "vzap": sign(arrows([0, 180], **fat), COLORS["green"]),
        "azap": sign(star(50, 49, 8, 46, 25, 2.5), COLORS["orange"]).mark(circle(50, 48, 10), GOLD.light),
        "hvzap": sign(arrows([0, 90, 180, 270], reach=45, **four), PINK),
        "dzap": sign(arrows([45, 135, 225, 315], reach=51, **four), COLORS["yellow"]),
        "szap": color_zap(),
        "bonusmoves5": Picture().body(star(50, 49, 12, 45, 38, 4), COLORS["blue"]).numeral("+5", x=49, y=48, height=33),
    }
    return [(name, picture.svg()) for name, picture in icons.items()]
