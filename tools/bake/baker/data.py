"""Files that the game reads as they are: data, text tables and the font."""

import json
from functools import partial
from pathlib import Path

from . import piglatin
from .recipe import BakeError, Product, Source, digest, files_under, prepared

SUFFIXES = (".json", ".tsv", ".txt")
ENGLISH_TABLE = "LanguageData/en.tsv"
PIG_LATIN_TABLE = "LanguageData/x-pig-latin.tsv"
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
    if name == ENGLISH_TABLE:
        yield from pig_latin(content)


def pig_latin(english_table):
    """The build makes the Pig Latin table from the English one, so it never lacks a text."""
    content = piglatin.table(english_table.decode()).encode()

    def make(output):
        prepared(output / PIG_LATIN_TABLE).write_bytes(content)

    yield Product(PIG_LATIN_TABLE, digest("piglatin", content), make)


def check_json(content):
    try:
        json.loads(content)
    except ValueError as error:
        raise BakeError(f"malformed JSON: {error}") from None
