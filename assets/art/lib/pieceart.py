"""The look that every piece on the board shares: palette, outline, gloss, marks and numerals.

A picture is one cell, 100 units square, with y downward. Shapes are SVG path texts, so the helpers
below and hand-written paths mix freely. Paint from back to front:

    bomb = Picture().body(circle(50, 52, 36), PALE).mark(star(50, 52, 8, 22, 12)).numeral(3)
    yield "bomb", bomb.svg()

Keep bodies within about 7 to 93, so that neighbours do not touch and the shadow is not cut off.
"""

import math
from contextlib import contextmanager
from typing import NamedTuple

# Palette


class Hue(NamedTuple):
    """The four tones that a body is painted in."""

    light: str
    base: str
    dark: str
    line: str


INK = "#1b1440"

COLORS = {
    "red": Hue("#ff8f8a", "#ff2b3f", "#b40f38", "#5e0a2b"),
    "orange": Hue("#ffd08a", "#ff9124", "#d1540f", "#6b2814"),
    "yellow": Hue("#fffbb0", "#fbe326", "#d99e0b", "#6e4812"),
    "green": Hue("#b6f986", "#40d62b", "#14923a", "#0c4a2a"),
    "blue": Hue("#a5dcff", "#4a8cff", "#2b48d4", "#191f70"),
    "purple": Hue("#f9b8ff", "#dc55ff", "#9226d1", "#4a1273"),
}
PALE = Hue("#ffffff", "#f1f1f1", "#b2b2b2", "#3a3a48")  # for bodies that the game tints
PEARL = Hue("#ffffff", "#eceaff", "#a9a3d9", "#37306b")
STEEL = Hue("#dde3f7", "#9ea9cc", "#626c96", "#262a4d")
IRON = Hue("#8b8fb8", "#4d5079", "#2d2e52", "#121129")
GOLD = Hue("#fff6bd", "#ffc629", "#e07f0c", "#6b3410")
WOOD = Hue("#f2c58c", "#cd8b4a", "#8f5227", "#472414")
TEAL = Hue("#bafff3", "#2fdcd0", "#1391b0", "#0b425c")
PINK = Hue("#ffd0e6", "#ff74b1", "#d1347f", "#661446")


def mix(a, b, share):
    """The colour `share` of the way from a to b."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in channels)


def hue_of(base):
    """A body's four tones, from any colour."""
    return Hue(mix(base, "#ffffff", 0.55), base, mix(base, "#2a1060", 0.35), mix(base, INK, 0.75))


# Shapes


def polar(x, y, radius, degrees):
    """The point at that distance and compass angle: 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def turned(points, degrees, x=50, y=50):
    """The points turned clockwise about (x, y)."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return [(x + (px - x) * cos - (py - y) * sin, y + (px - x) * sin + (py - y) * cos) for px, py in points]


def corners(x, y, count, radius, start=0):
    """The corners of a regular polygon, the first at compass angle `start`."""
    return [polar(x, y, radius, start + 360 * i / count) for i in range(count)]


def _xy(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def line(*points):
    return "M" + "L".join(map(_xy, points))


def polygon(points, rounding=0):
    """A closed shape whose corners are cut back by `rounding` and curved."""
    if not rounding:
        return line(*points) + "Z"

    def toward(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return _xy([c + (o - c) * share for c, o in zip(corner, other)])

    around = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{toward(at, before)}Q{_xy(at)} {toward(at, after)}" for before, at, after in around) + "Z"


def ellipse(x, y, rx, ry):
    return f"M{_xy((x - rx, y))}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(left, top, width, height, rounding=0):
    right, bottom = left + width, top + height
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], rounding)


def star(x, y, rays, outer, inner, rounding=0, start=0):
    points = [polar(x, y, inner if i % 2 else outer, start + 180 * i / rays) for i in range(2 * rays)]
    return polygon(points, rounding)


def arc(x, y, radius, start, end):
    """An open arc, clockwise between two compass angles."""
    first, last = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{_xy(first)}A{radius} {radius} 0 {int(end - start > 180)} 1 {_xy(last)}"


def wedge(x, y, radius, start, end):
    return f"{arc(x, y, radius, start, end)}L{_xy((x, y))}Z"


def twinkle(x, y, radius):
    """A four-pointed glint with hollow sides."""
    tips = corners(x, y, 4, radius)
    waists = corners(x, y, 4, radius * 0.16, 45)
    return f"M{_xy(tips[0])}" + "".join(f"Q{_xy(w)} {_xy(t)}" for w, t in zip(waists, tips[1:] + tips[:1])) + "Z"


def arrows(directions, reach=42, shaft=5, head=14, length=17, x=50, y=50, rounding=2):
    """Arrows from (x, y) toward each compass angle, as one shape."""
    neck = y - reach + length
    half = [(shaft, y + shaft), (shaft, neck), (head, neck)]
    one = [(x - dx, py) for dx, py in half] + [(x, y - reach)] + [(x + dx, py) for dx, py in reversed(half)]
    return "".join(polygon(turned(one, degrees, x, y), rounding) for degrees in directions)


def bolt(x=50, y=50, size=1.0):
    points = [(11, -30), (-19, 5), (-3, 5), (-10, 30), (19, -7), (3, -7)]
    return polygon([(x + px * size, y + py * size) for px, py in points], 2 * size)


# Numerals are strokes in a box 20 wide and 32 high about the origin, so that they need no font.
_GLYPHS = {
    "0": "M0-16C13-16 13 16 0 16S-13-16 0-16Z",
    "1": "M-6-9 3-16V16",
    "2": "M-9-9C-7-19 9-18 9-7 9 1-4 7-9 16H10",
    "3": "M-8-12C-3-19 8-17 8-8 8-3 3-1-1-1 5-1 9 2 9 7 9 18-5 18-9 11",
    "4": "M5 16V-16L-11 7H11",
    "5": "M8-16H-6L-8-2C0-7 9-3 9 6 9 18-5 18-9 11",
    "6": "M6-15C-5-18-10-7-10 5-10 20 10 19 10 6 10-6-7-6-10 5",
    "7": "M-9-16H10L-3 16",
    "8": "M0-2C-11-2-11-16 0-16S11-2 0-2C-13-2-13 16 0 16S13-2 0-2Z",
    "9": "M-6 15C5 18 10 7 10-5 10-20-10-19-10-6-10 6 7 6 10-5",
    "+": "M-9 0H9M0-9V9",
    "?": "M-9-9C-7-19 9-18 9-8 9-1 0-2 0 5M0 16V16.01",
}
_GLYPH_ADVANCE = 29

_ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


class Picture:
    """One sprite. Every painting method adds a layer on top and returns the picture."""

    def __init__(self, width=100, height=100, pivot=None):
        self.width, self.height, self.pivot = width, height, pivot
        self._defs = {}
        self._layers = []

    def svg(self):
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        size += ' data-pivot="{} {}"'.format(*self.pivot) if self.pivot else ""
        defs = "\n".join(text.replace("@", name, 1) for text, name in self._defs.items())
        layers = "\n".join(self._layers)
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n<defs>\n{defs}\n</defs>\n{layers}\n</svg>\n'

    # Paints and effects, to use as attribute values

    def _define(self, tag, attributes, content):
        name = self._defs.setdefault(f'<{tag} id="@" {attributes}>{content}</{tag}>', f"d{len(self._defs)}")
        return f"url(#{name})"

    @staticmethod
    def _stops(stops):
        """Each stop is (offset, colour) or (offset, colour, opacity)."""
        full = ((*stop, 1)[:3] for stop in stops)
        return "".join(f'<stop offset="{at}" stop-color="{c}" stop-opacity="{a}"/>' for at, c, a in full)

    def downward(self, *stops):
        """A paint that runs from the top of a shape to its bottom."""
        return self._define("linearGradient", 'x2="0" y2="1"', self._stops(stops))

    def rightward(self, *stops):
        return self._define("linearGradient", "", self._stops(stops))

    def outward(self, *stops, x=0.5, y=0.5, radius=0.5):
        """A paint that runs outward from a point of a shape."""
        return self._define("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', self._stops(stops))

    def _everywhere(self, units):
        return f'{units}="userSpaceOnUse" x="-50" y="-50" width="{self.width + 100}" height="{self.height + 100}"'

    def _blur(self, amount):
        attributes = self._everywhere("filterUnits") + ' color-interpolation-filters="sRGB"'
        return self._define("filter", attributes, f'<feGaussianBlur stdDeviation="{amount}"/>')

    # Groups

    @contextmanager
    def _group(self, attributes):
        self._layers.append(f"<g {attributes}>")
        yield self
        self._layers.append("</g>")

    def placed(self, x=50, y=50, scale=1.0, degrees=0):
        """`with picture.placed(...)`: what is painted about (50, 50) lands there, scaled and turned."""
        return self._group(f'transform="translate({x} {y}) rotate({degrees}) scale({scale}) translate(-50 -50)"')

    def flipped(self):
        """`with picture.flipped()`: left and right change places."""
        return self._group(f'transform="translate({self.width} 0) scale(-1 1)"')

    def faded(self, opacity):
        return self._group(f'opacity="{opacity}"')

    def inside(self, shape, inset=0):
        """`with picture.inside(...)`: paint shows only within the shape, `inset` in from its edge."""
        if not inset:
            return self._group('clip-path="' + self._define("clipPath", "", f'<path d="{shape}"/>') + '"')
        stencil = f'<path d="{shape}" fill="#fff" stroke="#000" stroke-width="{2 * inset}" {_ROUND}/>'
        return self._group('mask="' + self._define("mask", self._everywhere("maskUnits"), stencil) + '"')

    # Flat paint

    def _path(self, shape, attributes, opacity, blur, dy):
        attributes += f' opacity="{opacity}"' if opacity != 1 else ""
        attributes += f' filter="{self._blur(blur)}"' if blur else ""
        attributes += f' transform="translate(0 {dy})"' if dy else ""
        self._layers.append(f'<path d="{shape}" {attributes}/>')
        return self

    def fill(self, shape, paint, opacity=1, blur=0, dy=0, grow=0):
        edge = f' stroke="{paint}" stroke-width="{2 * grow}" {_ROUND}' if grow else ""
        return self._path(shape, f'fill="{paint}"{edge}', opacity, blur, dy)

    def stroke(self, shape, paint, width, opacity=1, blur=0, dy=0, dashes=""):
        dashed = f' stroke-dasharray="{dashes}"' if dashes else ""
        return self._path(shape, f'fill="none" stroke="{paint}" stroke-width="{width}" {_ROUND}{dashed}', opacity, blur, dy)

    # The family look

    def shadow(self, shape):
        return self.fill(shape, "#07031f", opacity=0.5, blur=1.6, dy=3, grow=1.5)

    def glow(self, shape, color="#ffffff", reach=4, opacity=0.8):
        return self.fill(shape, color, opacity=opacity, blur=reach * 0.6, grow=reach)

    def body(self, shape, hue, shadow=True, gloss=True, outline=2.2, lip=4.5):
        """A solid sweet: dark outline, a lip underneath, a face lit from above, and gloss.

        A body that the game turns should have no shadow and no lip, which would turn with it.
        """
        if shadow:
            self.shadow(shape)
        self.fill(shape, hue.line, grow=outline)
        with self.inside(shape):
            self.fill(shape, hue.dark)
            face = self.outward((0, hue.light), (0.5, hue.base), (1, mix(hue.base, hue.dark, 0.55)), x=0.42, y=0.26, radius=0.85)
            self.fill(shape, face, blur=0.5, dy=-lip)
        return self.gloss(shape) if gloss else self

    def gloss(self, shape, inset=3.5, strength=0.7):
        """The sheen over the upper part of a shape. Its outline must not cross itself."""
        with self.inside(shape, inset):
            return self.fill(shape, self.downward((0, "#fff", strength), (0.5, "#fff", 0)))

    def facets(self, rim, table, hue):
        """A gem's cut between two rings of as many points, both clockwise, lit from the upper left."""
        for i in range(len(rim)):
            (ax, ay), (bx, by) = table[i - 1], table[i]
            light = ((ay - by) * 0.45 + (bx - ax) * 0.89) / math.hypot(bx - ax, by - ay)
            tone = mix(hue.base, hue.light if light > 0 else hue.dark, abs(light))
            self.fill(polygon([rim[i - 1], rim[i], table[i], table[i - 1]]), tone, grow=0.15)
        return self

    def hollow(self, shape, color=INK, opacity=0.75):
        """A dent in a body: a socket for a badge, a numeral or a light."""
        return self.fill(shape, "#fff", opacity=0.35, dy=1.2).fill(shape, color, opacity=opacity)

    def glint(self, x, y, radius=7):
        return self.fill(circle(x, y, radius * 0.45), "#fff", opacity=0.8, blur=radius * 0.2).fill(twinkle(x, y, radius), "#fff")

    def mark(self, shape, color="#ffffff", outline=2.6):
        """A sign that reads on any colour: light, with an ink outline."""
        self.fill(shape, INK, grow=outline, dy=outline * 0.45).fill(shape, INK, grow=outline)
        return self.fill(shape, self.downward((0.35, color), (1, mix(color, "#9d94e8", 0.3))))

    def stroke_mark(self, shape, width=6, color="#ffffff", outline=2.6):
        """A mark drawn with a pen."""
        self.stroke(shape, INK, width + 2 * outline, dy=outline * 0.45).stroke(shape, INK, width + 2 * outline)
        return self.stroke(shape, color, width)

    def numeral(self, text, x=50, y=50, height=32, color="#ffffff"):
        """Digits, "+" or "?" as a mark centred on (x, y)."""
        text = str(text)
        with self.placed(x, y, height / 32):
            for i, glyph in enumerate(text):
                with self._group(f'transform="translate({50 + (i - (len(text) - 1) / 2) * _GLYPH_ADVANCE} 50)"'):
                    self.stroke_mark(_GLYPHS[glyph], 6.5, color, 3)
        return self


# Whole pieces that more than one script draws


def gem(shape, hue, rim, centre, table_size, glint):
    """A cut stone. `rim` is a clockwise ring of points on or outside the shape's edge."""
    cx, cy = centre
    table = [(cx + (x - cx) * table_size, cy + (y - cy) * table_size) for x, y in rim]
    picture = Picture().shadow(shape).fill(shape, hue.line, grow=2.2)
    with picture.inside(shape):
        picture.fill(shape, hue.base).facets(rim, table, hue)
        picture.fill(ellipse(cx + 6, 90, 26, 9), hue.light, opacity=0.45, blur=4)
        picture.stroke(shape, picture.downward((0, "#fff", 0.75), (0.6, "#fff", 0.05), (1, hue.light, 0.35)), 3)
    face = polygon(table, 2.5)
    picture.fill(face, picture.downward((0, mix(hue.base, hue.dark, 0.12)), (0.45, hue.base), (1, mix(hue.base, hue.light, 0.6))))
    with picture.inside(face):
        picture.fill(ellipse(cx - 16, cy - 26, 44, 27), picture.downward((0.2, "#fff", 0.6), (1, "#fff", 0.14)))
    picture.stroke(face, picture.downward((0, "#fff", 0.9), (1, hue.light, 0.55)), 1.1)
    return picture.glint(*glint, 8)


def color_zap():
    """A swirl of all six colours. It spins, so it has no shadow of its own."""
    ball = circle(50, 50, 39)
    picture = Picture().glow(ball, reach=4.5, opacity=0.7).fill(ball, INK, grow=2.4)
    with picture.inside(ball):
        for i, hue in enumerate(COLORS.values()):
            with picture.placed(degrees=60 * i):
                picture.fill("M50 50Q34 28 50 8A42 42 0 0 1 86.4 29Q61.05 25.14 50 50Z", hue.base, grow=0.2)
        picture.fill(ball, picture.outward((0, "#fff", 0.75), (0.5, "#fff", 0), (0.8, INK, 0), (1, INK, 0.4)))
        picture.stroke(ball, "#fff", 4, opacity=0.85)
    return picture.gloss(ball, 5, 0.55).mark(bolt(size=0.92)).glint(27, 26, 8)
