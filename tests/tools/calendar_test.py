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


if __name__ == "__main__":
    unittest.main()
