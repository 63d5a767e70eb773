"""The board's panel and cells, their marks, emitters and portals. Cells are drawn light: the game tints them grey."""

INK = "#151238"
TILE = 'x="2.5" y="2.5" width="95" height="95" rx="15"'
BLUR = '<filter id="blur" x="-30%" y="-80%" width="160%" height="260%"><feGaussianBlur stdDeviation="3"/></filter>'


def svg(body, size=100, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" {attributes}>{body}</svg>'


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def stroke(path, color, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def tile(opacity):
    return f'{gradient("tile", "#e2deff", "#c9c3fb")}<rect {TILE} fill="url(#tile)" opacity="{opacity}"/>'


def dashed_tile():
    return f'<rect {TILE} fill="#fff" fill-opacity=".1" stroke="#fff" stroke-width="3" stroke-dasharray="9 7"/>'


def chevrons(opacity):
    return stroke("M36 27l14 12 14-12M36 45l14 12 14-12M36 63l14 12 14-12", "#d8d4ff", 6, opacity)


def zapped(top, bottom, pattern):
    return (f'{gradient("mark", top, bottom)}<clipPath id="cell"><rect {TILE}/></clipPath>'
            f'<rect {TILE} fill="url(#mark)" opacity=".92"/><g clip-path="url(#cell)">{pattern}</g>'
            '<rect x="4.5" y="4.5" width="91" height="91" rx="13" fill="none" stroke="#fff" stroke-opacity=".55" '
            'stroke-width="3"/>')


def spawn_marker(color):
    corner = stroke("M7 31V19Q7 7 19 7h12", color, 7) + f'<circle cx="19" cy="19" r="4" fill="{color}"/>'
    corners = "".join(f'<g transform="rotate({turn} 50 50)">{corner}</g>' for turn in (0, 90, 180, 270))
    return f'<rect {TILE} fill="{color}" opacity=".3"/>{corners}'


def portal(color, glow, flipped):
    """A ring seen from the side, on the edge of the cell that it serves."""
    ring = (f'<ellipse cx="60" cy="106" rx="45" ry="9" fill="{glow}" filter="url(#blur)"/>'
            f'<ellipse cx="60" cy="104" rx="42" ry="9" fill="{INK}" stroke="{color}" stroke-width="5"/>'
            f'<ellipse cx="60" cy="104" rx="28" ry="4" fill="none" stroke="{glow}" stroke-width="2.5"/>'
            + stroke("M27 98.5Q60 91 93 98.5", "#fff", 2, .8))
    return BLUR + (f'<g transform="matrix(1 0 0 -1 0 120)">{ring}</g>' if flipped else ring)


def pictures():
    yield "panel", svg('<rect x="1" y="1" width="118" height="118" rx="27" fill="#120f33" fill-opacity=".66" '
                       'stroke="#fff" stroke-opacity=".17" stroke-width="2"/>', 120, 'data-border="40"')

    yield "normal", svg(tile(.5))
    # A hole in the board shows the panel through it, so that nobody takes it for a cell waiting to be filled.
    yield "blocker", svg("")
    yield "passthru", svg(chevrons(.3) + stroke("M9 8v84M91 8v84", "#d8d4ff", 3, .25))
    yield "editBlocker", svg(dashed_tile() + stroke("M32 32l36 36M68 32L32 68", "#fff", 9))
    yield "editPassthru", svg(dashed_tile() + chevrons(1))
    yield "editEmitter", svg(tile(.95) + stroke("M50 22v38M33 45l17 17 17-17", INK, 9, .7)
                             + stroke("M24 80h52", INK, 9, .7))

    yield "hint", svg(f'{BLUR}<g transform="translate(10 10)" fill="none" stroke="#fff">'
                      f'<rect {TILE} stroke-width="11" filter="url(#blur)"/>'
                      f'<rect {TILE} stroke-width="5"/></g>', 120)
    yield "zapped", svg(zapped("#3aa0d8", "#2562b0", stroke("M-10 40L40-10M-10 62L62-10", "#fff", 9, .16)))
    stripes = "".join(f"M{x} 100l100-100" for x in range(-80, 100, 28))
    yield "oppZapped", svg(zapped("#fff", "#ececec", stroke(stripes, "#000", 10, .13)))
    yield "spawnStandard", svg(spawn_marker("#35f0c0"))
    yield "spawnCustom", svg(spawn_marker("#ff6fcb"))

    # An emitter is a low spout on the bottom edge of its cell, so that the top row leaves room for the title.
    spout = "M25 81h50q8 0 6 7l-2 5q-2 5-8 5H29q-6 0-8-5l-2-5q-2-7 6-7Z"
    yield "emitterBack", svg(f'<path d="{spout}" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    yield "emitterFront", svg(f'{gradient("spout", "#fff", "#bdbdbd")}<path d="{spout}" fill="url(#spout)"/>'
                              + stroke("M42 86.5l8 6 8-6", INK, 3.5, .75))

    yield "portalTarget", svg(portal("#5fe6ff", "#1fa8ff", False), 120)
    yield "portalSource", svg(portal("#ffb04a", "#ff6a2b", True), 120)
