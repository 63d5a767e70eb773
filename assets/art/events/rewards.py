"""What the rewards and the prize events show besides the prizes themselves."""

from trinkets import BLUE, GOLD, GREEN, PINK, PURPLE, RED, disc, glossy, line, picture, placed, solid, star

BOLT = "M60 5 20 56h24l-8 39 44-54H55Z"


def box(x, y, width, height, radius):
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def gift(paper):
    bow = "M50 32C38 6 18 10 24 24c3 6 14 8 26 8ZM50 32C62 6 82 10 76 24c-3 6-14 8-26 8Z"
    return (solid(bow, GOLD) + solid(box(16, 44, 68, 47, 7), paper) + solid(box(10, 31, 80, 20, 6), paper)
            + solid(box(42, 30, 16, 61, 3), GOLD) + line("M17 37h18", "#fff9", 3))


def rays():
    fade = ('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="100">'
            '<stop offset=".2" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    beams = "".join(f'<path d="M100 100 86 0h28Z" transform="rotate({30 * i} 100 100)" fill="url(#fade)"/>'
                    for i in range(12))
    return picture(fade + beams, 200, 200)


def stamp():
    return placed(glossy(star(47, 39, 14), GREEN) + line(disc(30), "#fff9", 2)
                  + line("M35 51l10 11 20-23", width=9, outline=GREEN[3]), angle=-12, scale=0.96)


def tile():
    """White, to be tinted, and nine-sliced."""
    return picture(f'<path d="{box(0, 6, 100, 94, 20)}" fill="#949494"/><path d="{box(0, 0, 100, 93, 20)}" fill="#e6e6e6"/>'
                   f'<path d="{box(4, 4, 92, 40, 16)}" fill="url(#gloss)"/>', attributes='data-border="32"')


def grid():
    return "".join(solid(box(9 + 43 * (i % 2), 8 + 43 * (i // 2), 39, 39, 9), colors)
                   + placed(f'<path d="{star(46, 22)}" fill="#fff"/>', -21.5 + 43 * (i % 2), -22 + 43 * (i // 2), 0.27)
                   for i, colors in enumerate((PINK, GOLD, GREEN, BLUE)))


def ladder():
    frame = line("M30 90V36M70 90V36M30 78h40M30 61h40M30 44h40", GOLD[1], 7, GOLD[3])
    return frame + placed(glossy(star(46, 22), PINK), y=-27, scale=0.5)


def wheel():
    """Light, to be tinted. The seams between its quarters are upright and level."""
    quarters = "".join(f'<path d="M200 200V22A178 178 0 0 1 378 200Z" transform="rotate({90 * i} 200 200)" '
                       f'fill="{"#fff" if i % 2 else "#b4b4b4"}" stroke="#555" stroke-width="4"/>' for i in range(4))
    return picture(f'<circle cx="200" cy="200" r="198" fill="#666"/>{quarters}', 400, 400)


def wheel_trim():
    studs = "".join(f'<circle cx="200" cy="12" r="6.5" transform="rotate({22.5 * i} 200 200)" fill="#fff6c8"/>'
                    for i in range(16))
    return picture(studs + f'<g transform="translate(150 150)">{glossy(disc(30), GOLD)}</g>', 400, 400)


def rail():
    """Nine-sliced, to stretch along a section of the ladder."""
    return picture(solid(box(3, 3, 18, 94, 8), GOLD) + line("M9 12v76", "#fff8", 3), 24, 100, 'data-border="10"')


def rung(paper=GOLD):
    """Nine-sliced, to span the ladder."""
    return picture(solid(box(3, 3, 94, 14, 7), paper) + line("M12 8h76", "#fff9", 3), 100, 20, 'data-border="9"')


def pictures():
    yield "gift", picture(gift(PINK))
    yield "rays", rays()
    yield "stamp", picture(stamp())
    yield "tile", tile()
    yield "grid", picture(grid())
    yield "ladder", picture(ladder())
    yield "rail", rail()
    yield "rung", rung()
    yield "rungbg", picture(f'<path d="{box(3, 3, 94, 14, 7)}" fill="#fff" fill-opacity=".16"/>', 100, 20, 'data-border="9"')
    yield "tiermark", picture(glossy(star(47, 30, 8), GOLD))
    yield "mystery", picture(line("M35 36c0-20 31-20 31-1 0 13-16 12-16 26M50 78v.1", width=11, outline="#0004"))
    yield "bolt", picture(glossy(BOLT, GOLD))
    yield "boltbg", picture(f'<path d="{BOLT}" fill="#0b0a20" fill-opacity=".55" stroke="#fff" stroke-opacity=".55" '
                            'stroke-width="3" stroke-linejoin="round"/>')
    yield "wheel", wheel()
    yield "wheeltrim", wheel_trim()
    yield "pointer", picture('<path d="M50 92 20 30C12 4 88 4 80 30Z" fill="#fff" stroke="#444" stroke-width="5" '
                             'stroke-linejoin="round" filter="url(#drop)"/><circle cx="50" cy="32" r="9" fill="#888"/>')
    for cost, paper in ((20, GREEN), (30, BLUE), (40, PURPLE), (50, RED)):
        yield f"bundle{cost}", picture(gift(paper))
