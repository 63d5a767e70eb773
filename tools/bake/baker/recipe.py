"""What each kind of asset hands to the oven, and the helpers that the kinds share."""

import hashlib
import runpy
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Optional


class BakeError(Exception):
    """A fault in a source, told in one line."""


@dataclass
class Product:
    """One picture, clip or file. The same name and key always bake to the same files.

    `make` writes those files under the folder it is given, at their paths in the output, and
    returns the product's line in its source's index, if it has one.
    """

    name: str
    key: str
    make: Callable[[Path], Optional[str]]


@dataclass
class Source:
    """A file in assets/. It is read again only when it, or a file that it needs, has changed."""

    path: Path
    products: Callable[[Path], Iterable[Product]]
    needs: tuple = ()
    index: Optional[str] = None


def digest(*parts):
    """A cache key for everything that decides a product's content."""
    hasher = hashlib.sha256()
    for part in parts:
        content = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(content) + content)
    return hasher.hexdigest()


def files_under(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and "__pycache__" not in path.parts)


def prepared(path):
    """The path, with its folder made."""
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def run(*command, feed=None):
    """Runs a tool and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        complaint = " ".join((result.stderr or result.stdout).decode(errors="replace").split())
        raise BakeError(f"{command[0]} failed: {complaint}")
    return result.stdout


def call_script(script, function, library):
    """Lists what a function of an asset script yields. The script may import from `library`."""
    sys.path.insert(0, str(library))
    try:
        names = runpy.run_path(str(script))
        if function not in names:
            raise BakeError(f"has no {function}(); shared modules belong in {library.name}/")
        return list(names[function]())
    finally:
        sys.path.remove(str(library))
        forget_modules(library)


def forget_modules(library):
    """Gives the next script fresh modules, so that what it makes cannot depend on who ran before."""
    for name, module in list(sys.modules.items()):
        if (getattr(module, "__file__", None) or "").startswith(f"{library}/"):
            del sys.modules[name]
