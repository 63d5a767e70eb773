"""The 21 shifter tiles and the frames of their animations: a light belt with chevrons that run along it."""

import math

FRAMES = 4
CHEVRONS_PER_TILE = 2
STEPS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


def shapes():
    """Each flavour with the way that an item moves as it enters and as it leaves; None where it appears or goes."""
    yield "outIn", None, None
    for way, step in STEPS.items():
        yield way, step, step
        yield f"in{way.title()}", None, step
        yield f"{way}Out", step, None
        for turn, turned in STEPS.items():
            if step[0] * turned[0] + step[1] * turned[1] == 0:
                yield f"{way}{turn.title()}", step, turned


def place(enters, leaves, t):
    """The point of the course at t, from 0 on the entry edge to 1 on the exit edge, and its heading there."""
    enters, leaves = enters or leaves, leaves or enters
    if enters == leaves or not 0 <= t <= 1:
        way = enters if t < .5 else leaves
        return 50 + way[0] * (t - .5) * 100, 50 + way[1] * (t - .5) * 100, way
    sin, cos = math.sin(t * math.pi / 2), math.cos(t * math.pi / 2)
    x, y = (50 + 50 * (enters[axis] * (sin - 1) + leaves[axis] * (1 - cos)) for axis in (0, 1))
    return x, y, tuple(enters[axis] * cos + leaves[axis] * sin for axis in (0, 1))


def belt(enters, leaves):
    """A dark band between two bright rails."""

    def outline(width, color):
        cap = "" if enters and leaves else f'<circle cx="50" cy="50" r="{width / 2}" fill="{color}"/>'
        if not enters and not leaves:
            return cap
        times = [step / 20 for step in range(-1 if enters else 10, 22 if leaves else 11)]
        points = " ".join("%.2f,%.2f" % place(enters, leaves, t)[:2] for t in times)
        return f'<polyline points="{points}" fill="none" stroke="{color}" stroke-width="{width}"/>{cap}'

    return f'<g opacity=".68">{outline(92, "#fff")}{outline(83, "#6c6c80")}</g>'


def chevrons(enters, leaves, phase):
    marks = ""
    for index in range(-1, CHEVRONS_PER_TILE + 1):
        t = (index + phase) / CHEVRONS_PER_TILE
        if (t < .6 and not enters) or (t > .4 and not leaves):
            continue
        x, y, heading = place(enters, leaves, t)
        angle = math.degrees(math.atan2(heading[1], heading[0]))
        marks += f'<path d="M-9-29L9 0-9 29" transform="translate({x:.2f} {y:.2f}) rotate({angle:.1f})"/>'
    return marks


def tile(enters, leaves, phase):
    # Where items appear or go there is a hatch, which ripples.
    hatch = "" if enters and leaves else f'<circle cx="50" cy="50" r="{30 - 14 * phase}" fill="#23203f"/>'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">'
            f'{belt(enters, leaves)}<g fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round">{chevrons(enters, leaves, phase)}{hatch}</g></svg>')


def pictures():
    for flavor, enters, leaves in shapes():
        yield flavor, tile(enters, leaves, 0)
        for frame in range(1, FRAMES):
            yield f"{flavor}{frame}", tile(enters, leaves, frame / FRAMES)
