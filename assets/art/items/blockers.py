"""The blockers. Each has nine pictures: picture 0 shows nine layers left, and picture 8 shows one."""

from pieceart import *

STONE = Hue("#e4e2f0", "#aaa7c2", "#6c688f", "#272445")
GRANITE = Hue("#9b97bd", "#5f5b86", "#3a3660", "#17142e")
ICE = Hue("#ffffff", "#a8ecff", "#4fb0e8", "#174a82")
TOFFEE = Hue("#ffcf7a", "#c9761c", "#8a430f", "#3f1c0c")
PAPER = Hue("#fbe3b6", "#deae6c", "#a8733a", "#4c2a14")
STRAP = Hue("#c9705a", "#963b2e", "#64211f", "#33100f")
SPECTRE = Hue("#ffffff", "#e6fbff", "#9bc3e6", "#2a3a73")
PLUM = Hue("#b79be8", "#7a55bd", "#4c2f8a", "#1d1040")

CRACKS = ["M33 6 38 17 31 24 34 31", "M94 62 82 60 77 69 70 68", "M6 58 17 63 20 74 28 78", "M70 6 67 16 76 24 75 31"]


def blend(thin, thick, layers):
    return Hue(*(mix(a, b, (layers - 1) / 8) for a, b in zip(thin, thick)))


def cracked(picture, shape, layers, color):
    """The last four layers each add a crack."""
    with picture.inside(shape):
        for crack in CRACKS[: max(0, 5 - layers)]:
            picture.stroke(crack, "#fff", 2, opacity=0.5, dy=1.2).stroke(crack, color, 2)
    return picture


def count_chip(picture, layers, x, y, hue):
    """The number of layers, on a piece whose middle is taken."""
    return picture.body(circle(x, y, 15.5), hue, shadow=False, gloss=False, outline=2, lip=0).numeral(layers, x, y - 0.5, 19)


def breakdown(layers, numbered=True):
    shape, hue = box(7, 6, 86, 86, 9), blend(STONE, GRANITE, layers)
    picture = Picture().body(shape, hue, gloss=False)
    joints = "M7 34H93M7 62H93M50 6V34M28 34V62M72 34V62M50 62V92"
    with picture.inside(shape):
        picture.stroke(joints, "#fff", 2, opacity=0.4, dy=2).stroke(joints, hue.line, 2.2, opacity=0.6)
    cracked(picture, shape, layers, hue.line).gloss(shape, strength=0.35)
    return picture.numeral(layers, y=48, height=38) if numbered else picture


def drips(depth):
    """Syrup that has run down from the top edge."""
    d = depth
    return (
        f"M0 0H100V{d}Q88 {d} 87 {d + 12}T75 {d + 12}Q75 {d - 2} 64 {d - 2}T52 {d + 3}T38 {d + 1}"
        f"Q28 {d - 3} 27 {d + 18}T14 {d + 18}Q14 {d} 0 {d}Z"
    )


def slipstick(layers, slippy, strong, numbered=True):
    """Ice slides and toffee sticks. In its second move, each is being overrun by the other."""
    shape = box(11, 10, 78, 78, 22) if slippy else box(8, 7, 84, 84, 12)
    hue, other = (ICE, TOFFEE) if slippy else (TOFFEE, ICE)
    picture = Picture()
    if not slippy:
        for x, y in corners(50, 50, 4, 51, 45):
            picture.body(circle(x, y, 9.5), hue, shadow=False, gloss=False, lip=2)
    picture.body(shape, hue, gloss=False)
    with picture.inside(shape):
        if slippy:
            picture.stroke("M4 62 62 4", "#fff", 11, opacity=0.55).stroke("M34 98 98 34", "#fff", 5, opacity=0.45)
        coat = GOLD if strong else other
        if not (slippy and strong):
            picture.fill(drips(26), coat.line, grow=1.2, dy=0.8).fill(drips(26), picture.downward((0, coat.light), (0.7, coat.base)))
    picture.gloss(shape, strength=0.45)
    if slippy:
        picture.glint(76, 70, 8)
    return picture.numeral(layers, y=52, height=34) if numbered else picture


def ghost_shape():
    return "M14 46C14 20 30 7 50 7S86 20 86 46V84Q86 93 79 89L71 83 62 90Q59 92 56 90L50 84 44 90Q41 92 38 90L29 83 21 89Q14 93 14 84Z"


def ghost_body(layers, numbered=True):
    shape = ghost_shape()
    picture = Picture().glow(shape, TEAL.light, 2.5, 0.25 + 0.05 * layers)
    with picture.faded(0.8 + 0.2 * (layers - 1) / 8):
        picture.body(shape, SPECTRE, shadow=False)
    return count_chip(picture, layers, 79, 79, TEAL) if numbered else picture


def ghost_face(picture, layers):
    """It gapes wider the closer it is to its end."""
    for x in (37, 63):
        picture.fill(ellipse(x, 39, 6.2, 8.8), SPECTRE.line).fill(circle(x - 1.6, 35.5, 2.3), "#fff")
    if layers > 5:
        return picture.stroke("M41 56Q50 65 59 56", SPECTRE.line, 3.6)
    return picture.fill(ellipse(50, 60, 7.4 - layers * 0.6, 10 - layers), SPECTRE.line)


def ghost_dormant():
    picture = Picture()
    with picture.faded(0.75):
        picture.body(ghost_shape(), IRON, shadow=False)
    picture.stroke("M29 43Q36 50 43 43M57 43Q64 50 71 43", STEEL.light, 3.6).fill(ellipse(50, 62, 4, 3), STEEL.light)
    return picture.stroke_mark("M74 10H88L74 25H88", 3.6, STEEL.light, 1.8)


def sneaky_body(picture, layers, numbered=True):
    """A burglar in a mask, who looks the other way after every hit."""
    shape = box(21, 21, 58, 58, 20)
    picture.body(shape, PLUM, shadow=False, lip=3)
    with picture.inside(shape):
        picture.fill("M15 27Q35 24 50 30 65 24 85 27V44Q64 50 50 43 36 50 15 44Z", INK)
    for x in (38, 62):
        picture.fill(f"M{x - 7.5} 34H{x + 7.5}A7.5 7 0 0 1 {x - 7.5} 34Z", "#fff")
        picture.fill(circle(x + (3 if layers % 2 else -3), 36.5, 2.8), INK)
    return picture.numeral(layers, y=62, height=20) if numbered else picture.stroke("M42 62Q54 68 62 57", INK, 3.4)


def sneaky_border(layers, directions):
    """An arrow on each side that it may sneak to."""
    picture = Picture().body(box(10, 10, 80, 80, 14), blend(STONE, GRANITE, 5 + layers / 2.25), shadow=False, gloss=False, lip=0)
    for degrees in directions:
        arrow = polygon(turned([(50, 1.5), (67, 19), (33, 19)], degrees), 2.5)
        picture.fill(arrow, INK, grow=1.6).fill(arrow, TEAL.base).fill(arrow, picture.outward((0, TEAL.light), (1, TEAL.light, 0)))
    return picture


def lock(layers, numbered=True):
    """A glass case, which frosts over with its layers."""
    shape = box(6, 6, 88, 88, 11)
    picture = Picture()
    picture.fill(shape, picture.downward((0, "#e8f8ff", 0.2 + 0.028 * layers), (1, "#8fc8ff", 0.1 + 0.028 * layers)))
    with picture.inside(shape):
        picture.stroke("M0 48 48 0", "#fff", 12, opacity=0.3).stroke("M0 66 66 0", "#fff", 4, opacity=0.3)
    cracked(picture, shape, layers, "#ffffff")
    picture.stroke(shape, STEEL.line, 6.4).stroke(shape, picture.downward((0, "#fff"), (1, STEEL.base)), 3.4)
    shackle = "M68 66V59A9 9 0 0 1 86 59V66"
    picture.stroke(shackle, STEEL.line, 8).stroke(shackle, STEEL.light, 4.4)
    picture.body(box(60, 64, 34, 31, 6), GOLD, shadow=False, gloss=False, outline=2, lip=2)
    return picture.numeral(layers, 77, 78.5, 18) if numbered else picture.fill(circle(77, 76, 4.5) + box(75, 76, 4, 11, 1), GOLD.line)


def bundle():
    shape = box(9, 8, 82, 82, 13)
    picture = Picture().body(shape, PAPER, gloss=False)
    with picture.inside(shape):
        picture.stroke("M9 8 30 29M91 8 70 29M9 90 30 69M91 90 70 69", PAPER.dark, 1.8, opacity=0.8)
        picture.stroke("M50 0V100M0 49H100", PAPER.line, 8.5).stroke("M50 0V100M0 49H100", "#fff4dc", 5)
    picture.gloss(shape, strength=0.35)
    bow = "M50 49C26 18 18 50 50 49 82 50 74 18 50 49M50 49 37 68M50 49 63 68"
    return picture.stroke(bow, PAPER.line, 7.5).stroke(bow, "#fff4dc", 4)


def bundle_seal(layers):
    picture = Picture().body(star(50, 49, 12, 27, 23.5, 2), STRAP, gloss=False, outline=1.8, lip=2)
    return picture.numeral(layers, y=48, height=27)


def buckle():
    """Half of it, at the top edge. The neighbour wears the other half."""
    picture = Picture().fill("M40 0H60V17Q50 25 40 17Z", STRAP.line, grow=1.8).fill("M40 0H60V17Q50 25 40 17Z", STRAP.base)
    frame = "M36 -3V6Q36 10 40 10H60Q64 10 64 6V-3"
    return picture.stroke(frame, GOLD.line, 7.5).stroke(frame, GOLD.base, 4.2).stroke("M50 -3V8", GOLD.light, 3)


BORDER_SETS = {"none": [], "t": [0], "tr": [0, 90], "tb": [0, 180], "trl": [0, 90, 270], "trbl": [0, 90, 180, 270]}
SLIPSTICK_STATES = {"slippyStrong": (True, True), "slippyWeak": (True, False), "stickyStrong": (False, True), "stickyWeak": (False, False)}


def stage_pictures(layers):
    drawn = {
        "breakdown/stage": breakdown(layers),
        "ghost/body": ghost_body(layers),
        "ghost/face": ghost_face(Picture(), layers),
        "sneaky/body": sneaky_body(Picture(), layers),
        "lock/stage": lock(layers),
        "bundle/stage": bundle_seal(layers),
    }
    drawn |= {f"sneaky/{name}": sneaky_border(layers, sides) for name, sides in BORDER_SETS.items()}
    return drawn | {f"slipstick/{name}": slipstick(layers, *state) for name, state in SLIPSTICK_STATES.items()}


def pictures():
    drawn = {
        "breakdownblocker": breakdown(3, numbered=False),
        "slipstickblocker": slipstick(5, slippy=True, strong=False, numbered=False),
        "ghostblocker": ghost_face(ghost_body(9, numbered=False), 5),
        "sneakyblocker": sneaky_body(sneaky_border(5, BORDER_SETS["trbl"]), 5, numbered=False),
        "locktranslucent": lock(5, numbered=False),
        "bundleitem": bundle(),
        "bundle/buckle": buckle(),
        "ghost/dormant": ghost_dormant(),
    }
    for stage in range(9):
        drawn |= {f"{prefix}{stage}": picture for prefix, picture in stage_pictures(9 - stage).items()}
    return [(name, picture.svg()) for name, picture in drawn.items()]
