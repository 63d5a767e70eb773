"""What the screens of a level show besides the board: kudos, the goals' star, the rescue wheel."""

import math

INK = "#1b1840"
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def svg(side, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">{body}</svg>'


def blend(name, top, bottom):
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="90">'
        f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


GOLD = blend("gold", "#fff0a0", "#f2a412")


def medal(top, bottom, lip, mark):
    return svg(
        100,
        f'{blend("face", top, bottom)}<circle cx="50" cy="54" r="43" fill="{lip}"/>'
        '<circle cx="50" cy="48" r="43" fill="url(#face)"/>'
        '<ellipse cx="50" cy="27" rx="28" ry="17" fill="#fff" opacity=".22"/>'
        f'<path d="{mark}" fill="none" stroke="#fff" stroke-width="11" {ROUND}/>',
    )


def outlined(path, width, paint="url(#gold)", edge="#7a4a08"):
    return "".join(
        f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{thickness}" {ROUND}/>'
        for color, thickness in ((edge, width + 6), (paint, width))
    )


def star(x, y, outer, inner, points):
    corners = []
    for i in range(2 * points):
        radius, angle = (inner if i % 2 else outer), i * math.pi / points
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def key():
    shape = outlined("M41 50a15 15 0 1 0 0 .1M42 50h46v16M73 51v12", 11)
    return svg(100, f'{GOLD}<g transform="rotate(-35 50 52)">{shape}</g>')


def trophy():
    solid = f'fill="url(#gold)" stroke="#7a4a08" stroke-width="3" {ROUND}'
    return svg(
        100,
        GOLD
        + outlined("M28 20H11q0 24 23 27M72 20h17q0 24-23 27", 5)
        + f'<path d="M45 58h10q0 14 9 20H36q9-6 9-20Z" {solid}/>'
        + f'<path d="M24 9h52v26a26 27 0 0 1-52 0Z" {solid}/>'
        + '<rect x="28" y="77" width="44" height="16" rx="5" fill="#7b5cf0" stroke="#3c2a8c" stroke-width="3"/>'
        + '<path d="M32 16v19q0 9 5 15" fill="none" stroke="#fff" opacity=".6" stroke-width="4" stroke-linecap="round"/>'
        + f'<path d="{star(52, 33, 13, 6, 5)}" fill="#fff" stroke="#fff" stroke-width="2" {ROUND}/>',
    )


def zapbot():
    """Light, because it is tinted with the colour of its skill."""
    edge = f'stroke="{INK}" stroke-width="4" {ROUND}'
    return svg(
        100,
        f'<path d="M50 30V14" {edge}/><circle cx="50" cy="12" r="8" fill="#fff" {edge}/>'
        f'<rect x="3" y="47" width="94" height="24" rx="8" fill="#bbb" {edge}/>'
        f'<rect x="13" y="28" width="74" height="64" rx="20" fill="#fff" {edge}/>'
        f'<rect x="22" y="40" width="56" height="26" rx="13" fill="{INK}"/>'
        '<circle cx="37" cy="53" r="7" fill="#fff"/><circle cx="63" cy="53" r="7" fill="#fff"/>'
        f'<path d="M35 79l7-5 8 6 8-6 7 5" fill="none" {edge}/>',
    )


def wheel():
    quarters = "".join(
        f'<path d="M240 240V28a212 212 0 0 1 212 212Z" fill="{color}" stroke="#fff" stroke-width="5" '
        f'transform="rotate({90 * i} 240 240)"/>'
        for i, color in enumerate(("#2f7fe0", "#2f9e3a", "#d6459a", "#7b5cf0"))
    )
    bulbs = "".join(
        f'<circle cx="240" cy="16" r="7" fill="#fffbe0" stroke="#b87410" stroke-width="2" transform="rotate({22.5 * i} 240 240)"/>'
        for i in range(16)
    )
    return svg(
        480,
        '<radialGradient id="shade"><stop offset=".3" stop-color="#fff" stop-opacity=".2"/>'
        '<stop offset="1" stop-opacity=".22"/></radialGradient>'
        f'<circle cx="240" cy="240" r="236" fill="#ffc933" stroke="#7a4a08" stroke-width="5"/>{quarters}'
        f'<circle cx="240" cy="240" r="212" fill="url(#shade)" stroke="#b87410" stroke-width="5"/>{bulbs}'
        '<circle cx="240" cy="240" r="34" fill="#ffc933" stroke="#7a4a08" stroke-width="5"/>'
        f'<path d="{star(240, 240, 22, 9, 4)}" fill="#fff"/>',
    )


def pointer():
    return svg(
        100,
        f'{blend("red", "#ff7a80", "#c42436")}<path d="M50 94 23 45a30 30 0 1 1 54 0Z" fill="url(#red)" '
        f'stroke="#fff" stroke-width="5" {ROUND}/><circle cx="50" cy="33" r="10" fill="#fff"/>',
    )


def pictures():
    yield "kudos/check", medal("#6fe05a", "#2a9634", "#17601f", "M29 50l15 15 28-31")
    yield "kudos/x", medal("#ff7a80", "#cc2c3c", "#821825", "M34 32l32 32M66 32 34 64")
    yield "kudos/plus", medal("#74bcff", "#2a72d4", "#194685", "M50 27v42M29 48h42")
    yield "kudos/key", key()
    yield "goal", svg(100, f'{GOLD}<path d="{star(50, 54, 44, 21, 5)}" fill="url(#gold)" stroke="#7a4a08" stroke-width="4" {ROUND}/>')
    yield "trophy", trophy()
    yield "zapbot", zapbot()
    yield "wheel", wheel()
    yield "wheel_pointer", pointer()
