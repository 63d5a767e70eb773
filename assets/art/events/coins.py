"""The coins of the fests and the sticker parties: each whole and as an empty outline, large and small."""

import math

from trinkets import BLUE, GOLD, GREEN, PINK, PURPLE, RED, disc, glossy, line, picture, placed, solid, star


def around(drawing, count):
    return "".join(placed(drawing, angle=360 * i / count) for i in range(count))


def dot(x, y, radius, color):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{color}"/>'


def snowflake():
    arm = "M50 50V9M50 29 38 19M50 29l12-10"
    return around(line(arm, BLUE[3], 12), 6) + around(line(arm, "#e4f5ff", 6.5), 6) + solid(star(15, 13, 3), BLUE)


def blossom():
    petal = "M50 50C24 34 30 8 43 7l7 7 7-7C70 8 76 34 50 50Z"
    stamens = around(line("M50 42V29", "#fff", 2.5) + dot(50, 28, 2.8, GOLD[0]), 5)
    return around(solid(petal, PINK), 5) + stamens + solid(disc(10), GOLD)


def seashell():
    fan = "M50 86 13 56C2 46 8 32 19 33 19 19 33 13 40 20 44 9 56 9 60 20 67 13 81 19 81 33 92 32 98 46 87 56Z"
    ribs = line("M50 80 21 36M50 80 40 23M50 80 60 23M50 80 79 36", GOLD[2], 3)
    return solid("M33 70h34l4 19H29Z", GOLD) + glossy(fan, GOLD) + ribs


def acorn():
    nut = "M23 42c-2 26 10 44 27 51 17-7 29-25 27-51Z"
    cap = "M15 44c0-32 70-32 70 0 0 9-70 9-70 0Z"
    return placed(line("M50 22q0-9 7-13", "#8a5426", 6, "#47260c") + solid(nut, GOLD) + line("M33 58q2 14 10 22", "#fff9", 4)
                  + f'<path d="{cap}" fill="#9a5c28" stroke="#47260c" stroke-width="3"/>'
                  + line("M28 33l9 10M42 27l12 16M57 27l11 14M72 33l-9 10M58 27 46 43M43 27 32 41", "#6c3c14", 2.2),
                  angle=14)


def sticker(paper, drawing):
    """A drawing on die-cut white paper."""
    return (f'<path d="{paper}" fill="#fff" stroke="#fff" stroke-width="9" stroke-linejoin="round" filter="url(#drop)"/>'
            + drawing)


def smiley():
    face = dot(38, 41, 5.5, GOLD[3]) + dot(62, 41, 5.5, GOLD[3]) + line("M31 57q19 24 38 0", GOLD[3], 5.5)
    return sticker(disc(40), glossy(disc(36), GOLD) + face)


def rainbow():
    bands = "".join(line(f"M{50 - radius} 64a{radius} {radius} 0 0 1 {2 * radius} 0", colors[1], 8.5)
                    for radius, colors in ((34, RED), (26, GOLD), (18, GREEN), (10, BLUE)))
    clouds = "".join(dot(50 + side * x, y, 9, "#d6e8ff") for side in (-1, 1) for x, y in ((33, 69), (22, 67), (12, 70)))
    return placed(sticker("M9 66a41 41 0 0 1 82 0q1 14-10 14H19Q8 80 9 66Z", bands + clouds), y=-2)


def paw():
    toes = "".join(dot(50 + 25 * math.sin(turn), 55 - 25 * math.cos(turn), 7.5, "#fff") for turn in (-1.15, -0.4, 0.4, 1.15))
    pad = '<path d="M50 48c9 0 11 8 16 14 6 10-4 15-16 11-12 4-22-1-16-11 5-6 7-14 16-14Z" fill="#fff"/>'
    return sticker(disc(40), solid(disc(37), PURPLE) + toes + pad)


def unearned(drawing, darkest=0.25):
    """The drawing in greys from `darkest` to white, so that a tint shows it still to be won with its design kept:
    a round sticker as a flat shape would be a blank disc."""
    row = " ".join(f"{weight * (1 - darkest):.4f}" for weight in (0.2126, 0.7152, 0.0722)) + f" 0 {darkest}"
    matrix = f"{row} {row} {row} 0 0 0 1 0"
    return f'<filter id="grey"><feColorMatrix values="{matrix}"/></filter><g filter="url(#grey)">{drawing}</g>'


def pictures():
    for draw in (snowflake, blossom, seashell, acorn, smiley, rainbow, paw):
        name, drawing = draw.__name__, draw()
        yield name, picture(drawing)
        yield f"{name}bg", picture(f'<g opacity=".3">{drawing}</g>')
        yield f"{name}small", picture(placed(drawing, scale=0.5, x=-25, y=-25), 50, 50)
        yield f"{name}smallbg", picture(placed(unearned(drawing), scale=0.5, x=-25, y=-25), 50, 50)
