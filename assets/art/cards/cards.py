"""The level cards' pictures: the preview's marks, the three zapbots and the clouds."""

from trinkets import BLUE, GREEN, RED, STEEL, disc, line, picture, solid

INK = "#23204d"
TILE = 'x="4" y="4" width="92" height="92" rx="16"'
CLOUD = "M27 76a19 19 0 0 1-2-38 25 25 0 0 1 48-1 19.5 19.5 0 0 1 0 39Z"


def preview_marks():
    """Bolder than the board's own, since a preview's cells can be as small as twenty pixels."""
    yield "cell", f'<rect {TILE} fill="#8f9be8" opacity=".62"/>'
    yield "emitter", ('<path d="M24 58h52L50 88Z" fill="#35d9b0" stroke="#35d9b0" stroke-width="10" '
                      'stroke-linejoin="round"/>')
    corners = "".join(f'<g transform="rotate({turn} 50 50)">{line("M10 34V22q0-12 12-12h12", "#35f0c0", 11)}</g>'
                      for turn in (0, 90, 180, 270))
    yield "spawn", f'<rect {TILE} fill="#35f0c0" opacity=".38"/>{corners}'
    yield "passthru", line("M32 24l18 16 18-16M32 56l18 16 18-16", "#8f9be899", 10)
    for name, y, color in (("portalSource", 22, "#ffb04a"), ("portalTarget", 78, "#5fe6ff")):
        yield name, f'<ellipse cx="50" cy="{y}" rx="39" ry="14" fill="{INK}" stroke="{color}" stroke-width="10"/>'


def zapbot(crest, face):
    """White, to be tinted with the colour of its skill."""
    return (f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round" fill="#fff" filter="url(#drop)">{crest}'
            '<path d="M24 96q0-20 18-20h16q18 0 18 20Z" fill="#d4d4d4"/>'
            '<rect x="8" y="42" width="84" height="20" rx="7" fill="#d4d4d4"/>'
            '<rect x="16" y="25" width="68" height="55" rx="19"/></g>'
            f'<rect x="24" y="34" width="52" height="37" rx="13" fill="{INK}"/>{face}')


def zapbots():
    def aerial(x, lean):
        return f'<path d="M{x} 28l{lean} -14"/><circle cx="{x + lean}" cy="11" r="6.5"/>'

    yield zapbot(aerial(50, 0), line("M34 50q5-9 10 0M56 50q5-9 10 0M43 59q7 7 14 0", width=4.5))
    yield zapbot(aerial(38, -7) + aerial(62, 7), line("M39 44v6M61 44v6", width=8) + line("M42 62h16", width=4.5))
    yield zapbot('<path d="M22 32 16 6l20 13L50 3l14 16L84 6l-6 26Z"/>',
                 '<path d="M30 41l16 6v6H33ZM70 41l-16 6v6h13Z" fill="#fff"/>'
                 + line("M37 63l6.5-3 6.5 4 6.5-4 6.5 3", width=3.5))


def pictures():
    for name, body in preview_marks():
        yield f"preview/{name}", picture(body)
    for skill, body in enumerate(zapbots()):
        yield f"zapbot{skill}", picture(body)

    yield "cloudNormal", picture(solid(CLOUD, BLUE) + solid(disc(17, 74, 73), GREEN) + line("M66 73l6 6 10-12", width=5))
    yield "cloudNoAccess", picture(solid(CLOUD, STEEL) + solid(disc(17, 74, 73), RED) + line("M66 73h16", width=6))
    yield "cloudEx", picture(solid(CLOUD, BLUE) + solid(disc(17, 74, 73), STEEL) + line("M68 67l12 12M80 67 68 79", INK, 5))
    for frame in range(3):
        dots = "".join(f'<path d="{disc(6, 31 + 19 * i, 52 if i == frame else 58)}" fill="#fff" '
                       f'opacity="{1 if i == frame else .5}"/>' for i in range(3))
        yield f"cloudPing{frame}", picture(solid(CLOUD, BLUE) + dots)
