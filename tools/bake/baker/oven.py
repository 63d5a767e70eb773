"""Brings an output folder up to date with its sources."""

import fcntl
import json
import os
import shutil
import threading
import traceback
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .recipe import BakeError, digest, files_under, prepared

LEDGER = ".baked.json"


class Oven:
    """Keeps a ledger in the output folder of what each source gave, and bakes only what differs.

    The ledger maps a source's path to its `stamp`, its `index` and its `products`: by name, the
    `key`, `files` and index `line` of each. A source that failed has no stamp, so it is tried again.
    """

    def __init__(self, output, cache, workers):
        self.output = output
        self.cache = cache
        self.workers = workers
        self.errors = []
        self.file_stamps = {}
        self.baker_files = tuple(files_under(Path(__file__).parent))
        self.present = set()

    def bake(self, sources):
        """Returns a line for each fault found."""
        with open(prepared(self.output / LEDGER), "a+") as ledger_file:
            fcntl.flock(ledger_file, fcntl.LOCK_EX)
            before = self._read_ledger(ledger_file)
            self.present = self._list_output()
            ledger = self._update(sources, before)
            self._report_clashes(ledger)
            self._remove_stale(before, ledger)
            self._write_indexes(ledger)
            if ledger != before:
                ledger_file.truncate(0)
                ledger_file.write(json.dumps(ledger))
        return self.errors

    @staticmethod
    def _read_ledger(ledger_file):
        ledger_file.seek(0)
        try:
            return json.load(ledger_file)
        except ValueError:
            return {}

    def _list_output(self):
        prefix = len(str(self.output)) + 1
        return {os.path.join(folder, name)[prefix:] for folder, _, names in os.walk(self.output) for name in names}

    def _update(self, sources, before):
        ledger = {}
        orders = []
        for source in sources:
            known = before.get(str(source.path), {"stamp": None, "products": {}})
            stamp = self._stamp(source)
            if known["stamp"] == stamp and all(map(self._is_present, known["products"].values())):
                ledger[str(source.path)] = known
                continue
            entry = ledger[str(source.path)] = {"stamp": stamp, "index": source.index, "products": {}}
            for product in self._read(source, entry):
                record = known["products"].get(product.name)
                if record and record["key"] == product.key and self._is_present(record):
                    entry["products"][product.name] = record
                else:
                    orders.append((source, entry, product))
        with ThreadPoolExecutor(self.workers) as pool:
            list(pool.map(lambda order: self._deliver(*order), orders))
        return ledger

    def _stamp(self, source):
        return digest(*map(self._files_stamp, ((source.path,), source.needs, self.baker_files)))

    def _files_stamp(self, paths):
        if paths not in self.file_stamps:
            self.file_stamps[paths] = digest(*map(file_facts, paths))
        return self.file_stamps[paths]

    def _is_present(self, record):
        return self.present.issuperset(record["files"])

    def _read(self, source, entry):
        try:
            products = {}
            for product in source.products(source.path):
                if products.setdefault(product.name, product) is not product:
                    raise BakeError(f"makes {product.name} twice")
            return products.values()
        except Exception as error:  # An asset script may raise anything.
            self._fail(source, entry, describe(error))
            return []

    def _deliver(self, source, entry, product):
        try:
            folder, line = self.cache.obtain(product)
            files = [str(path.relative_to(folder)) for path in files_under(folder)]
            for name in files:
                # Renamed into place, since a running game may be reading the old file. Two sources
                # that clash over a name may deliver at once, so each draft has a name of its own.
                draft = prepared(self.output / f"{name}.{threading.get_ident()}.new")
                shutil.copyfile(folder / name, draft)
                draft.replace(self.output / name)
            entry["products"][product.name] = {"key": product.key, "files": files, "line": line}
        except Exception as error:
            self._fail(source, entry, f"{product.name}: {describe(error)}")

    def _fail(self, source, entry, complaint):
        entry["stamp"] = None
        self.errors.append(f"{source.path}: error: {complaint}")

    def _report_clashes(self, ledger):
        makers = {}
        for path, entry in ledger.items():
            for name in entry["products"]:
                first = makers.setdefault(name, path)
                if first != path:
                    self.errors.append(f"{path}: error: {name} is also made by {first}")
                    # The files could be from either, so whichever stays must be delivered again.
                    for maker in (ledger[first], entry):
                        maker["stamp"] = maker["products"][name]["key"] = None

    def _remove_stale(self, before, ledger):
        for name in baked_files(before) - baked_files(ledger):
            path = self.output / name
            path.unlink(missing_ok=True)
            while (path := path.parent) != self.output and path.is_dir() and not any(path.iterdir()):
                path.rmdir()

    def _write_indexes(self, ledger):
        indexes = defaultdict(list)
        for entry in ledger.values():
            if entry["index"]:
                indexes[entry["index"]] += (record["line"] + "\n" for record in entry["products"].values())
        for name, lines in indexes.items():
            path = self.output / name
            text = "".join(sorted(lines))
            if not path.exists() or path.read_text() != text:
                prepared(path).write_text(text)


def file_facts(path):
    try:
        status = path.stat()
    except FileNotFoundError:
        return None  # Reading the source will say so.
    return str(path), status.st_mtime_ns, status.st_size


def baked_files(ledger):
    products = (record for entry in ledger.values() for record in entry["products"].values())
    indexes = {entry["index"] for entry in ledger.values() if entry["index"]}
    return indexes.union(*(record["files"] for record in products))


def describe(error):
    if isinstance(error, BakeError):
        return str(error)
    place = traceback.extract_tb(error.__traceback__)[-1]
    where = "" if isinstance(error, SyntaxError) else f" ({Path(place.filename).name}, line {place.lineno})"
    return f"{type(error).__name__}: {error}{where}"
