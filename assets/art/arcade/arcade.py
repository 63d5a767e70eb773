"""The pieces of the four minigames, and the posters on the arcade's buttons. Pieces that turn are drawn facing up."""
import math

from trinkets import ASH, BLUE, GOLD, GREEN, PINK, PURPLE, RED, STEEL, disc, glossy, line, picture, placed, solid, star


def flat(path, fill, extra=""):
    return f'<path d="{path}" fill="{fill}" {extra}/>'


def box(x, y, width, height, radius):
    return (f"M{x + radius} {y}h{width - 2 * radius}q{radius} 0 {radius} {radius}v{height - 2 * radius}"
            f"q0 {radius} {-radius} {radius}h{2 * radius - width}q{-radius} 0 {-radius} {-radius}"
            f"v{2 * radius - height}q0 {-radius} {radius} {-radius}Z")


def polygon(radii, x, y, turn=0):
    step = 360 / len(radii)
    angles = (math.radians(turn + i * step) for i in range(len(radii)))
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in zip(radii, angles)) + "Z"


def mirrored(body, width=100):
    return body + f'<g transform="translate({width} 0) scale(-1 1)">{body}</g>'


def at(body, x, y, scale=1, angle=0, middle=(50, 50)):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({scale}) '
            f'translate({-middle[0]} {-middle[1]})">{body}</g>')


def bug(hit):
    legs = line("M30 58 12 52M29 68 11 72M35 78 23 91", GREEN[2], 5, GREEN[3])
    claw = "M39 36C30 24 36 12 48 9 44 17 45 24 49 31Z" if hit else "M36 40C17 34 13 16 23 5 25 17 32 24 44 28Z"
    eye = (line("M35 44l9 9M44 44l-9 9", "#17152e", 3.5) if hit else
           flat(disc(9, 39, 48), "#fff", 'stroke="#174f22" stroke-width="2"') + flat(disc(4.5, 40, 45), "#17152e"))
    body = glossy("M50 27C68 27 76 44 76 60 76 79 63 92 50 92S24 79 24 60C24 44 32 27 50 27Z", PURPLE if hit else GREEN)
    spots = flat(disc(4, 39, 72), "#0003") + flat(disc(2.6, 45, 82), "#0003")
    return mirrored(legs + solid(claw, PINK)) + body + mirrored(eye + spots)


def cell():
    return (flat(polygon([60] * 6, 55, 63), "#ffc92822", 'stroke="#ffc928" stroke-width="4" stroke-linejoin="round"') +
            flat(polygon([51] * 6, 55, 63), "none", 'stroke="#ffc92844" stroke-width="2"'))


def zapper_base():
    lamps = "".join(flat(disc(5, x, 112), "#7ff0ff") for x in (45, 72, 100, 128, 155))
    return (solid("M42 100a58 58 0 0 1 116 0Z", BLUE) + line("M58 82a46 46 0 0 1 30-27", "#fff9", 6) +
            solid(box(18, 96, 164, 34, 15), ASH) + lamps + solid(disc(14, 100, 74), GOLD))


def zapper_barrel():
    return (solid(box(35, 22, 30, 76, 6), STEEL) + solid(box(28, 8, 44, 22, 8), RED) +
            line("M37 44h26M37 56h26", BLUE[1], 4))


def bucket():
    hoops = "".join(flat(box(12, y, 516, 16, 8), "#ffffff30") for y in (120, 220))
    glass = flat(box(20, 16, 500, 300, 20), "#e6f4ff2e") + hoops + line("M62 56v190", "#ffffff55", 12)
    return glass + solid("M25 10q15 0 15 15v245q0 10 10 10h440q10 0 10-10V25q0-15 15-15t15 15v285q0 30-30 30H40"
                         "q-30 0-30-30V25q0-15 15-15Z", GOLD) + line("M50 298h440", "#fff7", 6)


def marble():
    return (flat(disc(48.5), "#d8d8d8", 'stroke="#6a6a6a" stroke-width="3"') + flat(disc(43, 49, 48), "#fff") +
            line("M80 68a35 35 0 0 1-18 15", "#e0e0e0", 4))


def rock(radii):
    dents = "".join(flat(disc(r, x, y), "#32365a44") for r, x, y in ((12, 52, 56), (8, 96, 88), (6, 62, 104)))
    return solid(polygon(radii, 75, 75, radii[0]), STEEL) + dents + line("M84 36l14 12-6 14", "#32365a77", 3)


def brick(marks):
    return (flat(box(2, 2, 151, 55.5, 10), "#b4b4b4") + flat(box(6, 6, 143, 47.5, 7), "#fff") +
            (line(marks, "#d2d2d2", 3) if marks else ""))


def paddle():
    return (solid(box(6, 8, 240, 40, 20), PINK) + flat(box(52, 10, 148, 36, 6), "#fff") +
            flat(box(52, 32, 148, 14, 6), "#c9c6ee"))


def skier():
    skis = line("M41 90V16q0-6-2-9", RED[1], 6, RED[3])
    pole = line("M27 47 17 84", "#eef0fa", 2.5, ASH[2]) + line("M40 52 27 46", BLUE[1], 7, BLUE[3])
    body = solid("M50 42c12 0 17 6 17 14s-7 14-17 14-17-6-17-14 5-14 17-14Z", BLUE)
    head = solid(disc(11.5, 50, 47), GOLD) + line("M43 39q7-5 14 0", ASH[3], 5) + flat(disc(4, 50, 51), RED[1])
    return mirrored(skis + pole) + body + head


def tree():
    pine = "M50 5 69 33H61L77 56H67L85 80H15L33 56H23L39 33H31Z"
    snow = flat("M50 7 64 28l-8-3-6 5-6-5-8 3Z", "#fff") + line("M33 52q8 4 15 0M52 74q10 5 20 1", "#fffc", 3.5)
    return ('<ellipse cx="52" cy="91" rx="27" ry="7" fill="#5a7fb544"/>' + flat(box(44, 76, 12, 16, 3), "#7a4a22") +
            flat(pine, "#1f8a4c", 'stroke="#0f4a30" stroke-width="3" stroke-linejoin="round"') +
            flat("M50 8V79H82L64 55H74L58 32H66Z", "#0f4a3040") + snow)


def marker():
    ribbon = flat(box(44, 30, 12, 56, 1), GOLD[1]) + line("M50 30C30 6 20 28 50 30 80 28 70 6 50 30Z", GOLD[1], 5, GOLD[3])
    return solid(box(21, 42, 58, 44, 6), PINK) + solid(box(15, 30, 70, 17, 5), PINK) + ribbon


def decoy():
    stink = line("M36 34l-5-12M50 30V16M64 34l5-12", "#8aa3c8", 4)
    return stink + solid(polygon([25, 22, 29, 24, 19, 26, 28], 50, 64), ASH) + line("M38 58l8-8", "#fff5", 3)


def poster(top, bottom, scene):
    return picture(f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
                   f'stop-color="{bottom}"/></linearGradient><clipPath id="frame"><path d="{box(2, 2, 202, 202, 22)}"/>'
                   f'</clipPath><g clip-path="url(#frame)"><rect width="206" height="206" fill="url(#sky)"/>{scene}</g>' +
                   flat(box(2, 2, 202, 202, 22), "none", 'stroke="#ffffff88" stroke-width="4"'), 206, 206)


def posters():
    stars = "".join(flat(star(5, 1.6, 4, x, y), "#fff") for x, y in ((24, 30), (180, 120), (34, 140), (110, 22), (186, 26)))
    yield "poster1", poster("#0c0a2e", "#3a1f78", stars + at(bug(False), 140, 62, 0.85, 215) +
                            at(bug(False), 54, 80, 0.55, 140) + line("M117 128l4-12", "#7ff0ff", 7) +
                            at(zapper_barrel(), 108, 158, 0.45, 16) + at(zapper_base(), 103, 184, 0.5, middle=(100, 75)))

    marbles = "".join(at(glossy(disc(44), colors), x, y, 0.36)
                      for colors, x, y in ((RED, 70, 162), (GREEN, 104, 162), (PURPLE, 88, 134), (GOLD, 60, 52)))
    yield "poster2", poster("#1c4fa8", "#63b7e8", marbles + at(rock(ROCKS[0]), 146, 56, 0.4, middle=(75, 75)) +
                            at(bucket(), 103, 148, 0.26, middle=(270, 180)))

    wall = "".join(solid(box(8 + 48 * col, y, 45, 19, 5), colors)
                   for colors, y, cols in ((GREEN, 10, (0, 1, 2, 3)), (BLUE, 32, (0, 1, 3)), (BLUE, 153, (0, 2, 3)),
                                           (GREEN, 175, (0, 1, 2, 3))) for col in cols)
    yield "poster3", poster("#3a2a7c", "#1d1650", wall + line("M96 96l24-26", "#ffffff44", 10) +
                            solid(disc(9, 124, 66), GOLD) + at(paddle(), 92, 112, 0.42, middle=(126, 28)))

    woods = "".join(at(tree(), x, y, 0.62) for x, y in ((36, 44), (168, 52), (34, 150)))
    yield "poster4", poster("#b9d4f2", "#eef6ff", line("M112 0Q84 40 96 70M125 0Q97 40 109 66", "#8fb2dd", 3) + woods +
                            at(skier(), 110, 104, 1, 162) + at(marker(), 160, 168, 0.52))

    padlock = line("M33 48V34a17 17 0 0 1 34 0v14", STEEL[1], 9, STEEL[3]) + glossy(box(20, 44, 60, 46, 10), STEEL)
    yield "posterlocked", poster("#272947", "#15162c", at(padlock + line("M50 62v12", STEEL[3], 8), 103, 103, 1.3))


ROCKS = ([68, 64, 70, 62, 69, 66, 63, 70, 65], [63, 70, 66, 70, 61, 69, 67, 64], [70, 62, 68, 69, 63, 70, 64, 68, 62, 67])


def pictures():
    yield "bugopen", picture(at(bug(False), 60, 60, 1.2), 120, 120)
    yield "bugclosed", picture(at(bug(True), 60, 60, 1.2), 120, 120)
    yield "cell", picture(cell(), 110, 126)
    yield "zapperbase", picture(zapper_base(), 200, 150)
    yield "zapperbarrel", picture(zapper_barrel())
    yield "shot", picture(flat(box(6, 3, 28, 58, 14), "#ffffff55") + flat(box(11, 8, 18, 44, 9), "#fff"), 40, 64)
    yield "spark", picture(flat(star(13, 3.6, 4, 14, 14), "#fff"), 28, 28)

    yield "bucket", picture(bucket(), 540, 360, 'data-pivot="0.5 0.5"')
    yield "marble", picture(marble())
    for name, radii in zip(("rock", "rockalt0", "rockalt1"), ROCKS):
        yield name, picture(rock(radii), 150, 150)
    puffs = disc(45, 75, 105) + disc(68, 160, 82) + disc(52, 245, 98) + box(70, 100, 180, 50, 2)
    yield "cloud", picture(flat(puffs.replace(" 0 1 0 ", " 0 1 1 "), "#ffffff40"), 320, 160)

    for name, marks in (("brick", ""), ("brickalt0", "M22 18h34M22 27h16"), ("brickalt1", "M112 8l-7 14 9 9-5 12")):
        yield name, picture(brick(marks), 155, 60)
    yield "paddle", picture(paddle(), 252, 56)
    yield "ball", picture(flat(disc(34, 36, 36), "#ffd64833") + solid(disc(23.5, 36, 36), GOLD), 72, 72)
    yield "court", picture(flat(box(7, 7, 86, 86, 18), "#0f0c2ecc", 'stroke="#9d86ff" stroke-width="9"'),
                           attributes='data-border="34"')

    yield "skier", picture(at(skier(), 55, 55, 1.1), 110, 110)
    yield "tree", picture(tree(), attributes='data-pivot="0.5 0.32"')
    yield "marker", picture(placed(marker(), scale=0.9))
    yield "decoy", picture(placed(decoy(), scale=0.9))
    yield "drift", picture(line("M10 34Q70 2 130 26T230 22", "#ffffff", 7) + line("M40 42Q80 24 124 38", "#9dbde4", 4), 240, 56)
    yield from posters()
