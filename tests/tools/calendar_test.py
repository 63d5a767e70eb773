"""The event calendar that the build bakes into the folders of event occurrences."""

import runpy
import sys
import unittest
from datetime import datetime
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
EVENTS = ASSETS / "Events"


def drawn_event_pictures():
    sys.path.insert(0, str(ASSETS / "art" / "lib"))
    try:
        return {"events/" + name for name, _ in runpy.run_path(str(ASSETS / "art" / "events" / "coins.py"))["pictures"]()}
    finally:
        sys.path.pop(0)


def contrast(first, second):
    """How far apart two "#rrggbb" colours are in lightness, as a ratio from 1 (the same) to 21 (black and white)."""
    def lightness(colour):
        channels = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    darker, lighter = sorted((lightness(first), lightness(second)))
    return (lighter + 0.05) / (darker + 0.05)


def windows(specs):
    read = lambda text: datetime.strptime(text, "%Y%m%d.%H%M%S")
    return [(read(spec["startTimestamp"]), read(spec["endTimestamp"]), spec["internalName"]) for spec in specs]


class CalendarTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, str(EVENTS / "lib"))
        cls.folders = {path.split("/")[1]: specs for path, specs in runpy.run_path(str(EVENTS / "calendar.py"))["files"]()}

    def test_every_occurrence_has_a_name_of_its_own_and_a_window(self):
        names = [spec["internalName"] for specs in self.folders.values() for spec in specs]
        self.assertEqual(len(names), len(set(names)))
        for specs in self.folders.values():
            for start, end, name in windows(specs):
                self.assertLess(start, end, name)

    def test_the_events_that_share_counts_never_overlap(self):
        shared = sorted(w for folder in ("FestSpecs", "StickerPartySpecs", "PowerupPartySpecs") for w in windows(self.folders[folder]))
        for before, after in zip(shared, shared[1:]):
            self.assertLessEqual(before[1], after[0], f"{before[2]} runs into {after[2]}")

    def test_some_event_is_on_at_every_moment_from_2026_to_2040(self):
        every = sorted(w for specs in self.folders.values() for w in windows(specs))
        covered = datetime(2026, 1, 1)
        for start, end, name in every:
            if start >= covered and covered < datetime(2041, 1, 1):
                self.fail(f"nothing runs from {covered} until {name}")  # Strict bounds: the start itself is a gap.
            covered = max(covered, end)
        self.assertGreaterEqual(covered, datetime(2041, 1, 1))

    def test_the_themes_give_every_look_that_the_game_reads(self):
        pictures = drawn_event_pictures()
        for spec in self.folders["FestSpecs"] + self.folders["StickerPartySpecs"]:
            for key in ("sprite", "bgSprite", "smallSprite", "smallBgSprite"):
                self.assertIn(spec[key], pictures, spec["internalName"])
        english = {line.split("\t", 1)[1].rstrip("\n") for line in open(ASSETS / "LanguageData" / "en.tsv", encoding="utf-8")
                   if "\t" in line and not line.startswith("#")}
        for spec in self.folders["FestSpecs"]:
            self.assertTrue(spec["festItemDisplayName"] and spec["festItemDisplayNamePlural"], spec["internalName"])
            name = spec["festDisplayName"]
            self.assertTrue({name, f"it's the flOnk! {name}!"} <= english, f"{name} needs its lines in en.tsv")
        for spec in self.folders["StickerPartySpecs"]:
            self.assertTrue(all(spec[f"reward{n}Color"].startswith("#") for n in (1, 2, 3)), spec["internalName"])

    def test_a_coin_events_texts_read_on_its_home_button(self):
        # The button wears the foot of the logo's colours, and its title and timer the head.
        for spec in self.folders["FestSpecs"] + self.folders["StickerPartySpecs"]:
            ratio = contrast(spec["logoGradientStart"], spec["logoGradientEnd"])
            self.assertGreaterEqual(ratio, 2.5, f'{spec["sprite"]}: {spec["logoGradientStart"]} on {spec["logoGradientEnd"]}')


if __name__ == "__main__":
    unittest.main()
