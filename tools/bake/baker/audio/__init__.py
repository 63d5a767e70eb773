"""Sounds and songs: scripts describe each clip as layers, which are played, mixed and levelled."""

from functools import partial
from pathlib import Path

from ..recipe import Product, Source, call_script, digest, files_under, prepared

INDEX = "Audio/index.tsv"


def sources(assets):
    library = assets / "Audio" / "lib"
    library_files = tuple(files_under(library))
    for path in files_under(assets / "Audio"):
        if path.suffix == ".py" and path not in library_files:
            yield Source(path, partial(scripted_clips, assets, library), library_files, INDEX)


def scripted_clips(assets, library, script):
    studio = [path.read_bytes() for path in files_under(Path(__file__).parent)]
    for name, clip in call_script(script, "clips", library):
        path = (script.parent.relative_to(assets) / name).as_posix()
        yield Product(path, digest(*studio, path, clip), partial(record, path, clip))


def record(path, clip, output):
    seconds = clip.record(prepared(output / f"{path}.ogg"))
    return f"{path}\t{seconds:.3f}"
