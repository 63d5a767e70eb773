"""Data made by a script: `NAME.py` anywhere under assets/, outside art/ and Audio/, yields
`(path, value)` from `files()`, and each value becomes a JSON file at that path beside the script.
What the scripts of a folder import lives in its `lib/`, which is not baked."""

import json
import posixpath
from functools import partial

from .recipe import BakeError, Product, Source, call_script, digest, files_under, prepared

KINDS_WITH_SCRIPTS = ("art", "Audio")


def sources(assets):
    for path in files_under(assets):
        parts = path.relative_to(assets).parts
        if path.suffix != ".py" or parts[0] in KINDS_WITH_SCRIPTS or "lib" in parts[:-1]:
            continue
        library = path.parent / "lib"
        yield Source(path, partial(scripted_files, assets, library), tuple(files_under(library)))


def scripted_files(assets, library, script):
    folder = script.parent.relative_to(assets).as_posix()
    for path, value in call_script(script, "files", library):
        name = posixpath.normpath(posixpath.join(folder, path))
        if name.startswith(("../", "/")) or not name.endswith(".json"):
            raise BakeError(f"{path} should be a .json file beside the script")
        content = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()
        yield Product(name, digest("scripted", name, content), partial(write, name, content))


def write(name, content, output):
    prepared(output / name).write_bytes(content)
