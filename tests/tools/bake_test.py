"""The asset baker, run as the build runs it, on a few tiny sources."""

import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake.py"
FAMILY = """
import shapes
def pictures():
    for stage in range(1, shapes.STAGES + 1):
        yield f"crate{stage}", shapes.SQUARE
"""
DATA_SCRIPT = """
import spans
def files():
    yield "Weeks/a.json", list(range(spans.WEEKS))
"""
BLEEPS = """
from baker.audio.clips import Sound
from baker.audio.layers import Note, Sampled, Synthesised
from baker.audio.synth import Tone
def clips():
    yield "faint", Sound((Sampled(73, (Note(0.3, 0.5, 72, velocity=30),)),), 0.5)
    yield "harsh", Sound((Synthesised((Tone("square", 0, 0.5, 72, decay=0),)),) * 6, 0.5)
"""


def svg(width, height, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}/>'


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.output = self.root / "output"

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def write_shapes(self, stages):
        self.write("art/lib/shapes.py", f"STAGES = {stages}\nSQUARE = {svg(8, 8)!r}")

    def bake(self, status=0):
        environment = dict(os.environ, FLONK_BAKE_CACHE=str(self.root / "cache"))
        command = [sys.executable, BAKER, self.root / "assets", self.output]
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def baked(self, pattern):
        return sorted(path.name for path in self.output.glob(pattern))

    def test_the_english_table_bakes_into_pig_latin_too_sparing_tags_and_numbers(self):
        self.write("LanguageData/en.tsv", "# texts\n1\tzap 2 red items\n\n2\t<color=#888888>/</color> square\n"
                   "3\t\tit's the flOnk! fest!\nbroken line\n")
        self.bake()
        self.assertEqual((self.output / "LanguageData/x-pig-latin.tsv").read_text(),
                         "1\tapzay 2 edray itemsway\n2\t<color=#888888>/</color> aresquay\n"
                         "3\tit'sway ethay Onkflay! estfay!\n")

    def test_a_picture_comes_in_every_size_that_fits_and_is_indexed(self):
        self.write("art/kit/bar.svg", svg(600, 40, 'data-pivot="0 0.25" data-border="12"'))
        self.bake()
        sizes = {path.stem: struct.unpack(">II", path.read_bytes()[16:24]) for path in self.output.glob("art/kit/*")}
        self.assertEqual(sizes, {"bar_qx": (150, 10), "bar_hx": (300, 20), "bar_1x": (600, 40), "bar_2x": (1200, 80)})
        self.assertEqual((self.output / "art/index.tsv").read_text(), "kit/bar\t600\t40\t-2\t1\t0\t0.25\t12\n")

    def test_the_output_follows_its_sources_and_leaves_the_rest_alone(self):
        self.write("art/items/crates.py", FAMILY)
        self.write_shapes(stages=3)
        tips = self.write("Tips/first.json", "{}")
        self.bake()
        kept = self.output / "art/items/crate1_1x.png"
        first_baked = kept.stat().st_mtime_ns

        self.write_shapes(stages=2)
        tips.unlink()
        (self.output / "art/items/crate2_1x.png").unlink()
        self.bake()
        self.assertEqual(self.baked("art/items/*_1x.png"), ["crate1_1x.png", "crate2_1x.png"])
        self.assertEqual(self.baked("Tips"), [])
        self.assertEqual(kept.stat().st_mtime_ns, first_baked)

    def test_a_data_script_writes_its_files_beside_itself_and_follows_its_library(self):
        self.write("Events/lib/spans.py", "WEEKS = 2")
        self.write("Events/plan.py", DATA_SCRIPT)
        self.bake()
        self.assertEqual(self.baked("Events/Weeks/*"), ["a.json"])
        self.assertEqual(json.loads((self.output / "Events/Weeks/a.json").read_text()), [0, 1])
        self.assertEqual(self.baked("Events/lib"), [])

        self.write("Events/lib/spans.py", "WEEKS = 3")
        self.bake()
        self.assertEqual(json.loads((self.output / "Events/Weeks/a.json").read_text()), [0, 1, 2])

        self.write("Events/stray.py", 'def files():\n    yield "../../outside.json", []')
        self.assertIn("Events/stray.py", self.bake(status=1))
        self.assertFalse((self.root / "outside.json").exists())

    def test_a_broken_source_is_named_at_every_run_until_it_is_mended(self):
        self.write("art/items/crates.py", FAMILY)
        self.write_shapes(stages=1)
        broken = {
            "art/torn.svg": "<svg",
            "art/pivot.svg": svg(8, 8, 'data-pivot="middle"'),
            "art/script.py": "def pictures(): return 1 / 0",
            "art/items/crate1.svg": svg(4, 4),
            "config.json": "{",
        }
        paths = [self.write(name, text) for name, text in broken.items()]
        for _ in range(2):
            complaints = self.bake(status=1)
            for name in broken:
                self.assertIn(name, complaints)

        for path in paths:
            path.unlink()
        self.bake()
        self.assertEqual((self.output / "art/index.tsv").read_text(), "items/crate1\t8\t8\t-2\t2\t0.5\t0.5\t0\n")

    def test_sounds_start_at_once_and_come_out_about_as_loud_as_each_other(self):
        self.write("Audio/bleeps.py", BLEEPS)
        self.bake()
        self.assertEqual((self.output / "Audio/index.tsv").read_text(), "Audio/faint\t0.500\nAudio/harsh\t0.500\n")
        for path in self.output.glob("Audio/*.ogg"):
            samples = array("f", subprocess.check_output(["sox", path, "-t", "f32", "-"]))
            level = 10 * math.log10(sum(sample**2 for sample in samples) / len(samples))
            self.assertAlmostEqual(level, -23, delta=3, msg=path.name)
            self.assertGreater(max(samples[:882]), 0.005, f"{path.name} is silent for its first 20 ms")


if __name__ == "__main__":
    unittest.main()
