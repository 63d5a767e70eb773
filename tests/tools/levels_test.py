"""Tests of the level maker: shapes, pieces, emitters and ids, on small recipes and on every shipped recipe."""

import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/levels"))
import levelmaker  # noqa: E402

RECIPES = sorted((ROOT / "tools/levels/recipes").glob("*.json"))


def spots_of(level):
    holes = {(s["col"], s["row"]) for s in level["spotSpecs"] if s["flavor"] in ("blocker", "passthru")}
    return {(c, r) for c in range(level["boardCols"]) for r in range(level["boardRows"])} - holes


class ShapeTest(unittest.TestCase):
    def test_every_shape_is_mirrored_and_fills_its_box(self):
        for name, shape in levelmaker.SHAPES.items():
            for cols, rows in ((7, 7), (9, 10), (12, 12)):
                with self.subTest(shape=name, size=(cols, rows)):
                    cells = shape(cols, rows)
                    self.assertEqual(cells, {(cols - 1 - c, r) for c, r in cells})
                    self.assertTrue(all(0 <= c < cols and 0 <= r < rows for c, r in cells))
                    self.assertGreater(len(cells), cols * rows // 3)

    def test_a_shape_loses_the_empty_rows_and_columns_at_its_edges(self):
        level = levelmaker.make_level("S", 0, {"title": "t", "shape": "heart", "size": [9, 9]}, 1)
        cells = spots_of(level)
        self.assertEqual(min(r for _, r in cells), 0)
        self.assertEqual(max(r for _, r in cells), level["boardRows"] - 1)
        self.assertEqual(max(c for c, _ in cells), level["boardCols"] - 1)


class PieceTest(unittest.TestCase):
    def test_pieces_come_in_mirrored_pairs_and_in_the_number_asked_for(self):
        cases = [("center", 4, 9), ("center", 3, 9), ("top:1", 2, 9), ("top:1", 1, 9), ("ring", 6, 8),
                 ("scatter", 6, 10), ("bottom:2", 5, 9), ("middle", 4, 9)]
        for pattern, count, cols in cases:
            with self.subTest(pattern=pattern, count=count, cols=cols):
                recipe = {"title": "t", "shape": "cushion", "size": [cols, 9],
                          "pieces": [{"flavor": "staritem", "at": pattern, "count": count}],
                          "goals": [{"flavor": "staritem"}]}
                level = levelmaker.make_level("S", 0, recipe, 1)
                cells = {(i["col"], i["row"]) for i in level["itemSpecs"]}
                self.assertEqual(len(cells), count)
                self.assertEqual(cells, {(cols - 1 - c, r) for c, r in cells})
                self.assertEqual(level["levelGoalSpecs"], [{"flavor": "staritem", "count": count}])

    def test_a_lone_tip_is_no_neck(self):
        recipe = {"title": "t", "shape": "arrow", "size": [9, 10],
                  "spotPieces": [{"spot": "grillnocascade", "at": "neck:1"}]}
        level = levelmaker.make_level("S", 0, recipe, 1)
        grills = [(s["col"], s["row"]) for s in level["spotSpecs"] if s["flavor"] == "grillnocascade"]
        self.assertGreaterEqual(len(grills), 3)


class HoleAndEmitterTest(unittest.TestCase):
    def test_holes_let_items_through_unless_portals_lead_past_them(self):
        picture = [".....", ".....", "#####", ".....", "....."]
        plain = levelmaker.make_level("S", 0, {"title": "t", "picture": picture}, 1)
        walled = levelmaker.make_level("S", 0, {"title": "t", "picture": picture, "portalRows": "walls"}, 1)
        self.assertEqual({s["flavor"] for s in plain["spotSpecs"]}, {"passthru"})
        self.assertEqual({s["flavor"] for s in walled["spotSpecs"]}, {"blocker"})
        self.assertEqual(walled["portalSpecs"][0], {"sourceCol": 0, "sourceRow": 3, "targetCol": 0, "targetRow": 1})

    def test_a_mid_board_emitter_is_a_blocked_spot_that_feeds_the_one_below(self):
        level = levelmaker.make_level("S", 0, {"title": "t", "picture": ["..#..", "..E..", ".....", "....."]}, 1)
        self.assertIn({"col": 2, "row": 2, "flavor": "blocker", "extra": ""}, level["spotSpecs"])
        fed = {(e["col"], e["row"]) for e in level["emitterSpecs"]}
        self.assertEqual(fed, {(0, 3), (1, 3), (2, 1), (3, 3), (4, 3)})

    def test_an_emitter_must_drop_two_of_the_levels_colors(self):
        recipe = {"title": "t", "shape": "cushion", "size": [7, 7], "colorNames": ["red", "blue", "green"],
                  "emitterColors": ["red.orange"]}
        with self.assertRaises(ValueError):
            levelmaker.make_level("S", 0, recipe, 1)
        recipe["emitterColors"] = [2]
        level = levelmaker.make_level("S", 0, recipe, 1)
        filters = {e["color"] for e in level["emitterSpecs"]}
        self.assertIn("", filters)  # the middle drops every colour
        self.assertTrue(all(f == "" or len(f.split(".")) == 2 for f in filters))
        recipe["colorNames"] = ["red", "blue", "green", "yellow", "purple"]
        with self.assertRaises(ValueError):
            levelmaker.make_level("S", 0, recipe, 1)


class ShifterTest(unittest.TestCase):
    def test_a_ring_is_one_closed_line_whose_tiles_turn_at_the_corners(self):
        for clockwise in (True, False):
            with self.subTest(clockwise=clockwise):
                specs = levelmaker.shifter_line(levelmaker.ring_cells(1, 1, 3, 2, clockwise))
                self.assertEqual(len(specs), 6)
                self.assertEqual([s["extra"] for s in specs], [""] * 5 + ["endOfLine"])
                cells = [(s["sourceCol"], s["sourceRow"]) for s in specs]
                targets = [(s["targetCol"], s["targetRow"]) for s in specs]
                self.assertEqual(targets, cells[1:] + cells[:1])
                turns = [s["flavor"] for s in specs if s["flavor"] not in levelmaker.STEPS]
                self.assertEqual(len(turns), 4)
        first = levelmaker.shifter_line(levelmaker.ring_cells(0, 0, 1, 1, True))
        self.assertEqual([s["flavor"] for s in first], ["leftUp", "upRight", "rightDown", "downLeft"])

    def test_a_ring_must_stay_on_the_spots(self):
        recipe = {"title": "t", "shape": "ring", "size": [9, 9], "rings": [{"size": [3, 3]}]}
        with self.assertRaises(ValueError):
            levelmaker.make_level("S", 0, recipe, 1)

    def test_a_trolley_track_ends_straight_and_has_its_stations_where_asked(self):
        cells = [(2, 0), (3, 0), (4, 0), (4, 1), (4, 2)]
        track = levelmaker.trolley_track(cells, [2])
        self.assertEqual([s["flavor"] for s in track], ["right", "right", "rightUp", "up", "up"])
        self.assertEqual([s["extra"] for s in track], ["", "", "endOfLine", "", "endOfLine"])
        self.assertEqual([(s["targetCol"], s["targetRow"]) for s in track], cells[1:] + cells[:1])

    def test_a_trolley_stands_on_the_start_of_its_track_and_no_piece_lands_on_it(self):
        recipe = {"title": "t", "shape": "cushion", "size": [8, 8],
                  "trolleys": [{"path": [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1]], "stageCount": 2}],
                  "pieces": [{"flavor": "staritem", "at": "bottom:2", "count": 12}],
                  "goals": [{"flavor": "trolley"}]}
        level = levelmaker.make_level("S", 0, recipe, 1)
        trolley = next(item for item in level["itemSpecs"] if item["flavor"] == "trolley")
        self.assertEqual((trolley["col"], trolley["row"]), (1, 1))
        self.assertEqual(json.loads(trolley["extra"])["stageCount"], 2)
        track = {(c, 1) for c in range(1, 7)}
        stars = {(item["col"], item["row"]) for item in level["itemSpecs"] if item["flavor"] == "staritem"}
        self.assertFalse(stars & track)
        self.assertEqual(level["levelGoalSpecs"], [{"flavor": "trolley", "count": 1}])
        recipe["trolleys"][0]["path"] = [[0, 0], [1, 0]]
        with self.assertRaises(ValueError):
            levelmaker.make_level("S", 0, recipe, 1)

    def test_a_track_car_stands_on_the_start_of_its_closed_track(self):
        recipe = {"title": "t", "shape": "cushion", "size": [8, 8],
                  "trackcars": [{"ring": [2, 2, 5, 4], "lapCount": 3}], "goals": [{"flavor": "trackcar"}]}
        level = levelmaker.make_level("S", 0, recipe, 1)
        car = next(item for item in level["itemSpecs"] if item["flavor"] == "trackcar")
        extra = json.loads(car["extra"])
        self.assertEqual((car["col"], car["row"]), (2, 2))
        self.assertEqual((extra["shifterSpecs"][0]["sourceCol"], extra["shifterSpecs"][0]["sourceRow"]), (2, 2))
        self.assertEqual(extra["shifterSpecs"][-1]["extra"], "endOfLine")
        self.assertEqual(extra["lapCount"], 3)
        self.assertEqual(level["levelGoalSpecs"], [{"flavor": "trackcar", "count": 1}])


class TextTableTest(unittest.TestCase):
    def test_new_texts_follow_the_last_of_their_ids_and_never_spill_into_the_next_section(self):
        levels = "# levels"
        cases = [
            ("after the last id, where that is",
             [levels, "10000\tchapter", "# words", "1000\ta word", "10001\ta level"],
             [levels, "10000\tchapter", "# words", "1000\ta word", "10001\ta level", "10002\tnew"]),
            ("at the end of a section with no blank line after it",
             [levels, "# words", "1000\ta word"],
             [levels, "10000\tnew", "# words", "1000\ta word"]),
            ("in a section of its own when there is none",
             ["# words", "1000\ta word"],
             ["# words", "1000\ta word", "", levels, "10000\tnew"]),
            ("not at all when the text is known",
             [levels, "10000\tnew"],
             [levels, "10000\tnew"]),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(levelmaker.add_table_lines(lines, ["new", "new"], levels, 10000, 10000), expected)

    def test_a_block_of_ids_keeps_to_itself(self):
        levels = "# levels"
        lines = [levels, "11760	chapter", "11800	the next chapter"]
        self.assertEqual(levelmaker.add_table_lines(lines, ["new"], levels, 11760, 40),
                         [levels, "11760	chapter", "11761	new", "11800	the next chapter"])
        with self.assertRaises(ValueError):
            levelmaker.add_table_lines(lines, [f"text {k}" for k in range(40)], levels, 11760, 40)


class AskMoreTest(unittest.TestCase):
    def level(self, goals, items=(), spots=()):
        return {"levelGoalSpecs": [dict(g) for g in goals], "itemSpecs": [dict(i) for i in items],
                "spotSpecs": [dict(s) for s in spots]}

    def test_a_count_that_the_pieces_do_not_bound_grows_and_layers_grow_where_they_bound_it(self):
        magnet = {"flavor": "magnetitem", "extra": ""}
        block = {"flavor": "breakdownblocker", "extra": '{"stageCount":2}'}
        grill = {"flavor": "grillcascade", "extra": '{"grillStageCount":1,"grillToggleInitCascade":""}'}
        level = self.level([{"flavor": "magnetitem", "count": 16}, {"flavor": "breakdownblocker", "count": 2},
                            {"flavor": "grillcascade", "count": 1}, {"flavor": "red", "count": 30}],
                           [magnet, magnet, block, block], [grill])
        self.assertTrue(levelmaker.can_ask_more(level))
        levelmaker.ask_more(level)
        self.assertEqual([g["count"] for g in level["levelGoalSpecs"]], [20, 2, 1, 30])
        self.assertEqual([json.loads(i["extra"])["stageCount"] for i in level["itemSpecs"][2:]], [3, 3])
        self.assertEqual(json.loads(level["spotSpecs"][0]["extra"]),
                         {"grillStageCount": 2, "grillToggleInitCascade": ""})

    def test_nothing_to_raise_when_every_piece_is_counted_and_has_no_layers_to_add(self):
        cases = [
            ("plain pieces", [{"flavor": "discitem", "extra": '{"pelletFlavor":""}'}]),
            ("layers at the most", [{"flavor": "discitem", "extra": '{"stageCount":9}'}]),
        ]
        for name, items in cases:
            with self.subTest(name):
                level = self.level([{"flavor": "discitem", "count": 1}], items)
                self.assertFalse(levelmaker.can_ask_more(level))
                levelmaker.ask_more(level)
                self.assertEqual(level["levelGoalSpecs"][0]["count"], 1)


class ShippedRecipeTest(unittest.TestCase):
    def test_ids_stay_the_same_when_a_chapter_is_made_again_and_differ_between_levels(self):
        ids, count = set(), 0
        for path in RECIPES:
            recipe = json.loads(path.read_text())
            first = levelmaker.make_suite(recipe, 1)
            again = levelmaker.make_suite(recipe, 1)
            self.assertEqual([lv["levelId"] for lv in first["levels"]], [lv["levelId"] for lv in again["levels"]])
            ids |= {lv["levelId"] for lv in first["levels"]}
            count += len(first["levels"])
        self.assertEqual(len(ids), count)

    def test_every_column_is_fed_and_no_level_is_a_bare_rectangle(self):
        for path in RECIPES:
            for level in levelmaker.make_suite(json.loads(path.read_text()), 1)["levels"]:
                with self.subTest(level=level["title"]):
                    cells = spots_of(level)
                    special = level["itemSpecs"] or [s for s in level["spotSpecs"] if s["flavor"] != "blocker"]
                    full = len(cells) == level["boardCols"] * level["boardRows"]
                    self.assertFalse(full and not special)
                    if not level["emitterSpecs"] or all(e["flavor"] == "spawn" for e in level["emitterSpecs"]):
                        continue
                    fed = {(e["col"], e["row"]) for e in level["emitterSpecs"]}
                    fed |= {(p["targetCol"], p["targetRow"]) for p in level["portalSpecs"]}
                    for col in range(level["boardCols"]):
                        column = [r for c, r in cells if c == col]
                        if column:
                            top = max(column)
                            self.assertTrue((col, top) in fed or (col, top + 1) in fed, (col, top))


if __name__ == "__main__":
    unittest.main()
