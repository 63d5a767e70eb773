#!/usr/bin/env python3
"""Turns the sources in assets/ into the files that the game loads. See README.md."""

import sys

sys.dont_write_bytecode = True

import argparse
import os
from pathlib import Path

from baker import art, audio, data, scripted
from baker.cache import Cache
from baker.oven import Oven

KINDS = (audio, art, scripted, data)  # The slowest first, so that the cores finish together.


def cache_folder():
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return Path(os.environ.get("FLONK_BAKE_CACHE") or user_cache / "flonk" / "bake")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("output_dir", type=Path)
    options = parser.parse_args()
    if not options.source_dir.is_dir():
        parser.error(f"{options.source_dir} is not a folder")

    workers = int(os.environ.get("FLONK_BAKE_JOBS") or len(os.sched_getaffinity(0)))
    sources = [source for kind in KINDS for source in kind.sources(options.source_dir.resolve())]
    errors = Oven(options.output_dir, Cache(cache_folder()), workers).bake(sources)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
