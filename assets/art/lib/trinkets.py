"""The glossy, outlined style of the home screen's badges and of the prizes."""

import math

GOLD = ("#fff3a8", "#ffc928", "#d98210", "#7a4408")
STEEL = ("#eef0fa", "#aab0cc", "#6f7598", "#32365a")
RED = ("#ff8f93", "#ff2b3d", "#b0173a", "#6a0f2e")
PINK = ("#ffb3ec", "#f04fc4", "#9b2bb5", "#531668")
GREEN = ("#a8f58f", "#46cf32", "#24892b", "#174f22")
BLUE = ("#b5e2ff", "#4aa3ff", "#2a5fd0", "#172f78")
PURPLE = ("#d3c2ff", "#8d66ff", "#5636c9", "#2b1a72")
ASH = ("#565a86", "#3b3e66", "#272947", "#15162c")

HEART = "M50 89C20 68 6 52 6 35 6 21 17 11 30 11c9 0 16 4 20 12 4-8 11-12 20-12 13 0 24 10 24 24 0 17-14 33-44 54Z"
KEY = ("M29 29a21 21 0 1 0 19.6 28.5H63V69q0 3 3 3h4q3 0 3-3V57.5h6V72q0 3 3 3h6q4 0 4-4V48q0-5.5-6-5.5H48.6"
       "A21 21 0 0 0 29 29ZM26 42.5a7.5 7.5 0 1 1 0 15 7.5 7.5 0 0 1 0-15Z")
INFINITY = "M0 0c-6-8-9-11-15-11a11 11 0 0 0 0 22c12 0 18-22 30-22a11 11 0 0 1 0 22C9 11 6 8 0 0Z"


def _name(colors):
    return "fill" + colors[1][1:]


def picture(body, width=100, height=100, attributes=""):
    fills = "".join(
        f'<radialGradient id="{_name(colors)}" cx=".4" cy=".25" r=".85"><stop stop-color="{colors[0]}"/>'
        f'<stop offset=".5" stop-color="{colors[1]}"/><stop offset="1" stop-color="{colors[2]}"/></radialGradient>'
        for colors in (GOLD, STEEL, RED, PINK, GREEN, BLUE, PURPLE, ASH))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}><defs>{fills}
<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".7"/>
<stop offset=".6" stop-color="#fff" stop-opacity="0"/></linearGradient>
<filter id="drop" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" stdDeviation="1.6"/>
<feOffset dy="2.5"/><feComponentTransfer><feFuncA type="linear" slope=".5"/></feComponentTransfer>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>{body}</svg>'''


def solid(path, colors):
    return (f'<path d="{path}" fill="url(#{_name(colors)})" fill-rule="evenodd" stroke="{colors[3]}" '
            f'stroke-width="3" stroke-linejoin="round" filter="url(#drop)"/>')


def gloss(path):
    return f'<path d="{path}" transform="translate(13 8) scale(.74)" fill="url(#gloss)"/>'


def glossy(path, colors):
    return solid(path, colors) + gloss(path)


def line(path, color="#fff", width=8, outline=None):
    def stroke(paint, size):
        return (f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{size}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    return (stroke(outline, width + 5) if outline else "") + stroke(color, width)


def placed(body, x=0, y=0, scale=1, angle=0):
    """Scales and turns a drawing about the middle of its square, and then moves it."""
    return f'<g transform="translate({50 + x} {50 + y}) rotate({angle}) scale({scale}) translate(-50 -50)">{body}</g>'


def disc(radius, x=50, y=50):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def star(outer, inner, points=5, x=50, y=50):
    corners = []
    for i in range(2 * points):
        radius, angle = (inner if i % 2 else outer), math.pi * i / points
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def key(colors):
    return placed(solid(KEY, colors) + line("M16 42a15 15 0 0 1 13-7M52 47h32", "#fff9", 3), angle=-35, scale=1.02)


def infinity(outline, x=50, y=46, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{line(INFINITY, width=6.5, outline=outline)}</g>'
