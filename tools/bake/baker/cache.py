"""Baked products by key, shared by every build on the machine."""

import json
import shutil
import tempfile
from pathlib import Path


class Cache:
    """An entry appears whole, by a rename, and never changes, so builds may use it side by side."""

    def __init__(self, folder):
        self.folder = folder

    def obtain(self, product):
        """Returns the folder of a product's files and its index line, baking it if need be."""
        entry = self.folder / product.key[:2] / product.key
        if not entry.is_dir():
            self._bake(product, entry)
        return entry / "files", json.loads((entry / "line.json").read_text())

    def _bake(self, product, entry):
        entry.parent.mkdir(parents=True, exist_ok=True)
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=entry.parent))
        try:
            line = product.make(draft / "files")
            (draft / "line.json").write_text(json.dumps(line))
            draft.rename(entry)
        except OSError:
            if not entry.is_dir():  # Otherwise another build was first, with the same files.
                raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)
