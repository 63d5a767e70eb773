"""Grills, from stage 0 (nine zaps left) to stage 8 (one). Upright bars let an item fall; bars across hold it."""

STAGES = 9
INK = "#151238"
STEEL = ("#f4f7ff", "#8f9cbd")
BRASS = ("#ffe39a", "#c27a1c")
JADE = ("#b8fff0", "#22a894")


def svg(body, metal):
    shine = (f'<linearGradient id="metal" gradientUnits="userSpaceOnUse" x2="30" y2="100">'
             f'<stop stop-color="{metal[0]}"/><stop offset="1" stop-color="{metal[1]}"/></linearGradient>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">{shine}{body}</svg>'


def rod(path, width):
    line = f'd="{path}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path {line} stroke="{INK}" stroke-opacity=".75" stroke-width="{width + 3}"/>'
            f'<path {line} stroke="url(#metal)" stroke-width="{width}"/>')


def badge(left):
    return (f'<circle cx="81" cy="81" r="16" fill="{INK}" stroke="url(#metal)" stroke-width="3"/>'
            '<text x="81" y="89.5" font-family="Comfortaa" font-weight="700" font-size="23" text-anchor="middle" '
            f'fill="#fff" stroke="#fff" stroke-width="1">{left}</text>')


SQUARE = "M21 7h58q14 0 14 14v58q0 14-14 14H21Q7 93 7 79V21Q7 7 21 7Z"
RING = "M50 6a44 44 0 1 0 .01 0Z"
UPRIGHTS = "M35 8v84M65 8v84"
CROSSBARS = "M8 35h84M8 65h84"
SLATS_OPEN = "M28 13v74M50 7v86M72 13v74"
SLATS_CLOSED = "M13 28h74M7 50h86M13 72h74"
PIVOTS = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#metal)" stroke="{INK}" stroke-width="2"/>'
                 for x, y in ((17, 17), (83, 17), (17, 83)))
PADLOCK = (rod("M14 17v-4a6 6 0 0 1 12 0v4", 3)
           + f'<rect x="8" y="16" width="24" height="18" rx="5" fill="url(#metal)" stroke="{INK}" stroke-width="2"/>'
           + f'<circle cx="20" cy="25" r="3" fill="{INK}"/>')


def grill(left, frame, bars, metal, trim=""):
    """A stronger grill is heavier."""
    return svg(rod(bars, 2.6 + .2 * left) + rod(frame, 4 + .5 * left) + trim + badge(left), metal)


def pictures():
    for stage in range(STAGES):
        left = STAGES - stage
        yield f"grill{stage}", grill(left, SQUARE, UPRIGHTS, STEEL)
        yield f"lock{stage}", grill(left, SQUARE, UPRIGHTS + CROSSBARS, BRASS, PADLOCK)
        yield f"swivelOpen{stage}", grill(left, RING, SLATS_OPEN, JADE, PIVOTS)
        yield f"swivelClosed{stage}", grill(left, RING, SLATS_CLOSED, BRASS, PIVOTS)

        # While it turns, the slats are a picture of their own.
        yield f"swivelOpenTurning{stage}", grill(left, RING, "", JADE, PIVOTS)
        yield f"swivelClosedTurning{stage}", grill(left, RING, "", BRASS, PIVOTS)

    yield "swivelBase", svg(rod(SLATS_OPEN, 3.6), STEEL)
