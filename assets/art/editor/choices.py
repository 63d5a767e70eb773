"""The white pictures on the editor's choices of direction, spread and rotation."""
import math

LINE = 'fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"'


def icon(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">{body}</svg>'


def ray(degrees):
    return (f'<path transform="rotate({degrees} 32 32)" d="M32 32V5M25 12l7-7 7 7" '
            + LINE.replace('"6"', '"5"') + '/>')


def turn(mirrored):
    tip = math.radians(-20)
    x, y = 32 + 21 * math.cos(tip), 34 + 21 * math.sin(tip)
    flip = ' transform="translate(64 0) scale(-1 1)"' if mirrored else ''
    return f'<path{flip} d="M47 49A21 21 0 1 1 {x:.1f} {y:.1f}m4-14l-4 14-14-4" {LINE}/>'


def pictures():
    yield "arrow", icon(f'<path d="M32 56V9M16 25L32 9l16 16" {LINE}/>')
    yield "clockwise", icon(turn(False))
    yield "counterclockwise", icon(turn(True))
    for spread in (45, 90, 135, 180):
        drop = 13 * math.cos(math.radians(spread / 2))
        yield f"spread{spread}", icon(f'<g transform="translate(0 {drop:.1f})">{ray(-spread / 2)}{ray(spread / 2)}</g>')
