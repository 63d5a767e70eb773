"""What the devices and vehicles share. The game turns nearly all of them, so their light comes from straight above."""

from pieceart import COLORS, INK, PEARL, circle, mix

# The bodies of bugs and cars. "random" is seen only in the editor, where it wears every colour at once.
BODY_HUES = {"white": PEARL, **COLORS, "random": PEARL}


def dome(picture, shape, hue, outline=2.2, shine=0.0):
    """A body that looks the same at any angle."""
    picture.fill(shape, hue.line, grow=outline)
    top = mix(hue.light, hue.base, 0.35 - shine)
    picture.fill(shape, picture.outward((0, top), (0.6, hue.base), (1, mix(hue.base, hue.dark, 0.75)), radius=0.62))
    with picture.inside(shape):
        picture.stroke(shape, hue.dark, 3, opacity=0.55)
    return picture


def halo_shadow(picture, shape):
    return picture.fill(shape, "#07031f", opacity=0.5, blur=1.6, grow=3)


def rainbow(picture, shape, top, bottom):
    """Bands of all six colours across a shape."""
    height = (bottom - top) / len(COLORS)
    with picture.inside(shape):
        for i, hue in enumerate(COLORS.values()):
            picture.fill(f"M0 {top + i * height}h100v{height + 0.3}h-100Z", hue.base)


def eye(picture, x, y, radius, look):
    """`look` is how far down the pupil sits."""
    picture.fill(circle(x, y, radius), INK, grow=1.3).fill(circle(x, y, radius), "#fff")
    picture.fill(circle(x, y + look, radius * 0.52), INK)
    return picture.fill(circle(x - radius * 0.2, y + look - radius * 0.2, radius * 0.18), "#fff")


def four_ways(picture):
    """`for _ in four_ways(picture)`: what is painted for the bottom side appears on all four."""
    for degrees in (0, 90, 180, 270):
        with picture.placed(degrees=degrees):
            yield


def mirrored(picture):
    """`for _ in mirrored(picture)`: what is painted on the left appears on the right too."""
    yield
    with picture.flipped():
        yield
