"""Pictures: SVG files and drawing scripts, each rendered at up to five resolutions."""

import posixpath
from functools import partial
from xml.etree import ElementTree

from .recipe import BakeError, Product, Source, call_script, digest, files_under, prepared, run

# Raise this when the same drawing should bake to different files than before.
VERSION = 1

INDEX = "art/index.tsv"
SUFFIXES = {-2: "_qx", -1: "_hx", 0: "_1x", 1: "_2x", 2: "_4x"}
LARGEST_SIDE = 2048


def sources(assets):
    root = assets / "art"
    library = root / "lib"
    library_files = tuple(files_under(library))
    for path in files_under(root):
        if path in library_files:
            continue
        if path.suffix == ".svg":
            yield Source(path, partial(drawn_picture, root), index=INDEX)
        elif path.suffix == ".py":
            yield Source(path, partial(scripted_pictures, root, library), library_files, INDEX)


def drawn_picture(root, path):
    yield picture(path.relative_to(root).with_suffix("").as_posix(), path.read_text(encoding="utf-8"))


def scripted_pictures(root, library, script):
    folder = script.parent.relative_to(root).as_posix()
    for name, svg in call_script(script, "pictures", library):
        yield picture(posixpath.normpath(posixpath.join(folder, name)), svg)


def picture(name, svg):
    if name.startswith(("../", "/")):
        raise BakeError(f"{name} lies outside art/")
    return Product(f"art/{name}", digest("art", VERSION, name, svg), partial(render, name, svg))


def render(name, svg, output):
    root = parse(svg)
    width, height = size_of(root)
    pivot_x, pivot_y = numbers(root, "data-pivot", "0.5 0.5")
    (border,) = numbers(root, "data-border", "0")
    factors = [factor for factor in SUFFIXES if factor <= 0 or max(width, height) * 2**factor <= LARGEST_SIDE]
    for factor in factors:
        wide, high = (max(1, round(side * 2**factor)) for side in (width, height))
        file = prepared(output / "art" / f"{name}{SUFFIXES[factor]}.png")
        run("rsvg-convert", "-w", wide, "-h", high, "-o", file, feed=svg.strip().encode())
    facts = (width, height, factors[0], factors[-1], pivot_x, pivot_y, border)
    return "\t".join([name, *(f"{fact:g}" for fact in facts)])


def parse(svg):
    try:
        root = ElementTree.fromstring(svg.strip())
    except ElementTree.ParseError as error:
        raise BakeError(f"malformed SVG: {error}") from None
    if any(element.tag.endswith("feDropShadow") for element in root.iter()):
        raise BakeError("rsvg-convert drops whatever uses feDropShadow; blur, offset and merge instead")
    return root


def size_of(root):
    if "width" in root.attrib and "height" in root.attrib:
        sides = numbers(root, "width", "0") + numbers(root, "height", "0")
    else:
        sides = numbers(root, "viewBox", "0 0 0 0")[2:]
    if min(sides) < 1:
        raise BakeError("needs a width and a height, or a viewBox")
    return [round(side) for side in sides]


def numbers(root, attribute, default):
    """The numbers of an attribute, which must be as many as those of its default."""
    text = root.get(attribute, default)
    try:
        values = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != len(default.split()):
        raise BakeError(f'{attribute}="{text}" should be {len(default.split())} plain number(s)')
    return values
