"""Files that the game reads as they are: data, text tables and the font."""

import json
from functools import partial
from pathlib import Path

from .recipe import BakeError, Product, Source, digest, files_under, prepared

SUFFIXES = (".json", ".tsv", ".txt")
FONT = Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")


def sources(assets):
    yield Source(FONT, partial(copy, f"fonts/{FONT.name}"))
    for path in files_under(assets):
        if path.suffix in SUFFIXES:
            yield Source(path, partial(copy, path.relative_to(assets).as_posix()))


def copy(name, path):
    content = path.read_bytes()
    if path.suffix == ".json":
        check_json(content)

    def make(output):
        prepared(output / name).write_bytes(content)

    yield Product(name, digest("data", name, content), make)


def check_json(content):
    try:
        json.loads(content)
    except ValueError as error:
        raise BakeError(f"malformed JSON: {error}") from None
