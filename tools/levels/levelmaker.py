"""Turns a chapter's recipe into level records: shapes, where the pieces go, goals, ids and emitters.

A cell is (col, row), with row 0 at the bottom. Every shape is mirrored about its middle column, so levels come out
symmetric unless a recipe draws its own picture.
"""

import hashlib
import json
import math
import random

COLORS = ["red", "orange", "yellow", "green", "blue", "purple"]


# --- Shapes -------------------------------------------------------------------------------------------------------


def _norm(cols, rows, col, row):
    """The cell's centre, from -1 to 1 across the board."""
    # Written so that a cell and its mirror give exactly opposite values.
    x = (2 * col + 1 - cols) / cols
    y = (2 * row + 1 - rows) / rows
    return x, y


def _by_test(cols, rows, test):
    return {(c, r) for c in range(cols) for r in range(rows) if test(*_norm(cols, rows, c, r), c, r)}


def shape_cushion(cols, rows):
    cut = {(0, 0), (cols - 1, 0), (0, rows - 1), (cols - 1, rows - 1)}
    return {(c, r) for c in range(cols) for r in range(rows)} - cut


def shape_octagon(cols, rows):
    k = min(cols, rows) // 3
    return {(c, r) for c in range(cols) for r in range(rows)
            if min(c, cols - 1 - c) + min(r, rows - 1 - r) >= k}


def shape_diamond(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(x) + abs(y) <= 1.15)


def shape_heart(cols, rows):
    def inside(x, y, c, r):
        x, y = x * 1.25, y * 1.3 + 0.15
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
    return _by_test(cols, rows, inside)


def shape_ring(cols, rows):
    hole = _by_test(cols, rows, lambda x, y, c, r: abs(x) < 0.34 and abs(y) < 0.34)
    return shape_cushion(cols, rows) - hole


def shape_hourglass(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(x) <= 0.38 + 0.7 * abs(y))


def shape_plus(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(x) < 0.42 or abs(y) < 0.42)


def shape_arrow(cols, rows):
    def inside(x, y, c, r):
        if y > -0.1:
            return abs(x) <= 1.05 - (y + 0.1) * 0.95
        return abs(x) < 0.4
    return _by_test(cols, rows, inside)


def shape_cup(cols, rows):
    def inside(x, y, c, r):
        if r == 0:
            return abs(x) < 0.7
        if r == 1 or (r == 2 and rows >= 10):
            return abs(x) < 0.3
        return x * x + ((1 - y) / 1.6) ** 2 * 1.2 <= 1.05
    return _by_test(cols, rows, inside)


def shape_towers(cols, rows):
    def inside(x, y, c, r):
        return r < max(2, rows // 3) or abs(x) > 0.3
    return _by_test(cols, rows, inside)


def shape_pyramid(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(x) <= 1.05 - (y + 1) * 0.42)


def shape_bridge(cols, rows):
    def inside(x, y, c, r):
        return not (abs(x) < 0.45 and y < -0.2 and x * x + (y + 1) ** 2 < 0.7)
    return _by_test(cols, rows, inside)


def shape_windows(cols, rows):
    full = {(c, r) for c in range(cols) for r in range(rows)}
    holes = {(c, r) for c in range(1, cols // 2) for r in range(1, rows - 1) if c % 3 == 2 and r % 3 == 2}
    mirrored = holes | {(cols - 1 - c, r) for c, r in holes}
    return full - mirrored


def shape_butterfly(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(y) <= abs(x) * 1.1 + 0.25)


def shape_tree(cols, rows):
    def inside(x, y, c, r):
        if r < 2:
            return abs(x) < 0.3
        return abs(x) <= 1.05 - (y + 0.6) * 0.62
    return _by_test(cols, rows, inside)


def shape_house(cols, rows):
    def inside(x, y, c, r):
        if y < 0.1:
            return abs(x) < 0.85
        return abs(x) <= 1.05 - (y - 0.1) * 1.05
    return _by_test(cols, rows, inside)


def shape_cross(cols, rows):
    return _by_test(cols, rows, lambda x, y, c, r: abs(abs(x) - abs(y)) < 0.5)


def shape_crown(cols, rows):
    def inside(x, y, c, r):
        if y < 0.3:
            return True
        return c % 3 != 1 if cols % 3 == 0 else min(c, cols - 1 - c) % 3 == 0
    return _by_test(cols, rows, inside)


def shape_split(cols, rows):
    """Two rooms, one above the other, with a wall between them that only portals pass."""
    wall = rows // 2
    return {(c, r) for c in range(cols) for r in range(rows) if r != wall} - {(0, 0), (cols - 1, 0)}


def shape_stacked(cols, rows):
    """Three floors that get narrower towards the top, each on a wall of its own."""
    walls = {rows // 3, 2 * rows // 3}
    return {(c, r) for c in range(cols) for r in range(rows)
            if r not in walls and min(c, cols - 1 - c) >= (r > rows // 3) + (r > 2 * rows // 3)}


SHAPES = {name[len("shape_"):]: fn for name, fn in dict(globals()).items() if name.startswith("shape_")}


def picture_cells(picture):
    """A picture lists rows from the top; '#' and ' ' are no spot, 'E' is an emitter that feeds the spot below it,
    anything else is a spot."""
    rows = len(picture)
    cells, marks = set(), {}
    for line_index, line in enumerate(picture):
        row = rows - 1 - line_index
        for col, mark in enumerate(line):
            if mark == "E":
                marks[(col, row)] = mark
            elif mark not in "# ":
                cells.add((col, row))
                if mark != ".":
                    marks[(col, row)] = mark
    return max(len(line) for line in picture), rows, cells, marks


# --- Where pieces go ----------------------------------------------------------------------------------------------


def _mirror(cols, cells):
    return cells | {(cols - 1 - c, r) for c, r in cells}


def _edge(cells):
    return {(c, r) for c, r in cells
            if any((c + dc, r + dr) not in cells for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def place(pattern, cols, rows, cells, taken, count, rng):
    """The cells of one pattern, symmetric, nearest the middle first when there are more than `count`."""
    free = cells - taken
    cx, cy = (cols - 1) / 2, (rows - 1) / 2
    name, _, arg = pattern.partition(":")
    n = int(arg) if arg else 1
    if name == "center":
        return _pick_symmetric(free, count, cols, cx, cy)
    if name == "ring":
        pool = _edge(cells) & free
    elif name == "inner":
        pool = _edge(cells - _edge(cells)) & free
    elif name == "bottom":
        low = sorted({r for _, r in cells})[:n]
        pool = {p for p in free if p[1] in low}
    elif name == "top":
        high = sorted({r for _, r in cells})[-n:]
        pool = {p for p in free if p[1] in high}
    elif name == "band":
        mid = sorted({r for _, r in cells}, key=lambda r: abs(r - cy))[:n]
        pool = {p for p in free if p[1] in mid}
    elif name == "neck":
        # The narrowest rows that are still a passage: a lone tip is no neck.
        widths = {r: sum(1 for c, rr in cells if rr == r) for r in {r for _, r in cells}}
        passages = [r for r in widths if widths[r] >= 3] or list(widths)
        narrow = sorted(passages, key=lambda r: (widths[r], abs(r - cy)))[:n]
        pool = {p for p in free if p[1] in narrow}
    elif name == "pillars":
        where = {max(1, cols // 4), cols - 1 - max(1, cols // 4)}
        pool = {p for p in free if p[0] in where and p[1] < rows - 1 - n + 1}
    elif name == "middle":
        mid = {int(math.floor(cx)), int(math.ceil(cx))}
        pool = {p for p in free if p[0] in mid}
    elif name == "diagonals":
        pool = {p for p in free if abs(abs(p[0] - cx) - abs(p[1] - cy)) < 0.6}
    elif name == "checker":
        pool = {p for p in free if (p[0] + p[1]) % 2 == 0 and p[1] < rows * n / 3}
    elif name == "corners":
        pool = set()
        for sx in (1, -1):
            for sy in (1, -1):
                best = max(free, key=lambda p: (sx * (p[0] - cx) + sy * (p[1] - cy), -abs(p[0] - cx)), default=None)
                if best:
                    pool.add(best)
    elif name == "scatter":
        half = sorted(p for p in free if p[0] <= cx)
        rng.shuffle(half)
        pool = set()
        for cell in half:
            if len(pool) >= count:
                break
            if not any(abs(cell[0] - q[0]) + abs(cell[1] - q[1]) < 2 for q in pool):
                pool |= {cell, (cols - 1 - cell[0], cell[1])} & free
        return pool
    else:
        raise ValueError("unknown pattern " + pattern)
    pool = _mirror(cols, pool) & free
    if count and len(pool) > count:
        pool = _pick_symmetric(pool, count, cols, cx, cy)
    return pool


def _pick_symmetric(pool, count, cols, cx, cy):
    """Mirrored pairs nearest the middle first, and a cell on the middle column only while an odd one is wanted."""
    picked = set()
    for cell in sorted(pool, key=lambda p: (abs(p[0] - cx) + abs(p[1] - cy), p[1], p[0])):
        wanted = count - len(picked)
        if wanted <= 0:
            break
        twin = (cols - 1 - cell[0], cell[1])
        if twin == cell and wanted % 2 == 0:
            continue
        if twin != cell and wanted == 1 and any(p[0] == (cols - 1) / 2 for p in pool - picked):
            continue
        picked |= {cell, twin} & pool
    # Cells that are their own mirror may be all there is: then they make up the number.
    for cell in sorted(pool - picked, key=lambda p: (abs(p[0] - cx) + abs(p[1] - cy), p[1], p[0])):
        if len(picked) >= count:
            break
        if cell == (cols - 1 - cell[0], cell[1]):
            picked.add(cell)
    return picked


# --- Levels -------------------------------------------------------------------------------------------------------


def level_id(suite_name, index):
    """The same suite and place always give the same id, so remaking a chapter keeps the players' records."""
    return hashlib.md5(f"flonk/{suite_name}/{index}".encode()).hexdigest()


def _choose(value, rng):
    """A recipe may give a list of choices where it gives a value; the seed picks one."""
    if isinstance(value, list) and value and not isinstance(value[0], (int, float)):
        return rng.choice(value)
    if isinstance(value, list) and len(value) == 2 and all(isinstance(v, list) for v in value):
        return rng.choice(value)
    return value


def _extra(value):
    if isinstance(value, dict):
        return json.dumps(value, separators=(",", ":"))
    return value or ""


def _emitter_filter(wanted, level_colors, rng):
    """A filter is a number of the level's colours, drawn by the seed, or colours named by the recipe. An emitter
    that drops too few of the level's colours stacks matches for ever: two of four, three of more, are the least."""
    least = 2 if len(level_colors) <= 4 else 3
    if isinstance(wanted, int):
        wanted = ".".join(sorted(rng.sample(level_colors, min(len(level_colors), wanted)), key=COLORS.index))
    named = [c for c in wanted.split(".") if c in level_colors]
    if wanted and len(named) < least:
        raise ValueError(f"the emitter filter {wanted} drops fewer than two of the colors {level_colors}")
    return ".".join(named)


STEPS = {"right": (1, 0), "left": (-1, 0), "up": (0, 1), "down": (0, -1)}


def ring_cells(c0, r0, c1, r1, clockwise):
    """The cells round a rectangle, in the order items travel: clockwise goes up the left side."""
    cells = [(c0, r) for r in range(r0, r1)] + [(c, r1) for c in range(c0, c1)]
    cells += [(c1, r) for r in range(r1, r0, -1)] + [(c, r0) for c in range(c1, c0, -1)]
    return cells if clockwise else [cells[0]] + cells[:0:-1]


def shifter_line(cells):
    """One closed line of shifter tiles through the cells in order; the last one feeds the first."""
    def direction(a, b):
        step = (b[0] - a[0], b[1] - a[1])
        return next(name for name, delta in STEPS.items() if delta == step)

    specs = []
    for i, cell in enumerate(cells):
        before, after = cells[i - 1], cells[(i + 1) % len(cells)]
        coming, going = direction(before, cell), direction(cell, after)
        flavor = coming if coming == going else coming + going.capitalize()
        specs.append({"sourceCol": cell[0], "sourceRow": cell[1], "targetCol": after[0], "targetRow": after[1],
                      "flavor": flavor, "extra": "endOfLine" if i == len(cells) - 1 else ""})
    return specs


def _shifters(recipe, cols, rows, cells):
    """"rings": each a rectangle [width, height] round the middle of the board, or "pair" of them side by side,
    turning opposite ways so that the level stays symmetric."""
    specs = []
    for ring in recipe.get("rings", []):
        width, height = ring["size"]
        r0 = (rows - height) // 2 + ring.get("lift", 0)
        boxes = []
        if ring.get("pair"):
            gap = ring.get("gap", 1)
            c0 = (cols - 2 * width - gap) // 2
            boxes = [(c0, True), (cols - c0 - width, False)]
        else:
            boxes = [((cols - width) // 2, ring.get("clockwise", True))]
        for c0, clockwise in boxes:
            path = ring_cells(c0, r0, c0 + width - 1, r0 + height - 1, clockwise)
            if not set(path) <= cells:
                raise ValueError(f"{recipe['title']}: a ring of shifters runs off the spots")
            specs += shifter_line(path)
    return specs


def trolley_track(cells, stations=()):
    """An open track of shifter tiles through the cells in order, as a trolley rides it: it ends straight at both
    ends, and a station stands at its last cell and at each of the `stations` indexes."""
    def direction(a, b):
        return next(name for name, delta in STEPS.items() if delta == (b[0] - a[0], b[1] - a[1]))

    track = []
    for i, cell in enumerate(cells):
        coming = direction(cells[i - 1], cell) if i > 0 else None
        going = direction(cell, cells[i + 1]) if i + 1 < len(cells) else None
        flavor = coming if going is None or coming == going else going if coming is None else \
            coming + going.capitalize()
        after = cells[(i + 1) % len(cells)]
        track.append({"sourceCol": cell[0], "sourceRow": cell[1], "targetCol": after[0], "targetRow": after[1],
                      "flavor": flavor, "extra": "endOfLine" if i == len(cells) - 1 or i in stations else ""})
    return track


def _trolleys(recipe, cells):
    """"trolleys": each a `path` of cells from the trolley's own, with `stations` along it, and the trolley's
    `stageCount`, `fillItemColors`, `pelletFlavor` and `stationItemColors`."""
    items = []
    for trolley in recipe.get("trolleys", []):
        path = [tuple(cell) for cell in trolley["path"]]
        if not set(path) <= cells:
            raise ValueError(f"{recipe['title']}: a trolley's track runs off the spots")
        extra = {"stageCount": trolley.get("stageCount", 0), "fillItemColors": trolley.get("fillItemColors", "random"),
                 "pelletFlavor": trolley.get("pelletFlavor", ""),
                 "shifterSpecs": trolley_track(path, trolley.get("stations", [])),
                 "stationItemColors": trolley.get("stationItemColors", [])}
        items.append({"col": path[0][0], "row": path[0][1], "flavor": "trolley", "color": "",
                      "extra": json.dumps(extra, separators=(",", ":"))})
    return items


def _trackcars(recipe, cells):
    """"trackcars": each a `ring` [c0, r0, c1, r1], the rectangle of its closed track, which starts at its bottom left
    corner where the car stands, `clockwise` or not, and the car's `lapCount`."""
    items = []
    for car in recipe.get("trackcars", []):
        path = ring_cells(*car["ring"], car.get("clockwise", True))
        if not set(path) <= cells:
            raise ValueError(f"{recipe['title']}: a track car's track runs off the spots")
        extra = {"shifterSpecs": shifter_line(path), "lapCount": car.get("lapCount", 2)}
        items.append({"col": path[0][0], "row": path[0][1], "flavor": "trackcar", "color": "",
                      "extra": json.dumps(extra, separators=(",", ":"))})
    return items


def _emit_item(item):
    """An item that an emitter may drop now and then, with every number written out."""
    record = {"flavor": item["flavor"], "color": item.get("color", ""), "extra": _extra(item.get("extra"))}
    for key, default in (("rate", 10), ("maxTotal", 0), ("minOnBoard", 0), ("maxOnBoard", 0),
                         ("minEmitInterval", 0), ("maxEmitInterval", 0)):
        record[key] = item.get(key, default)
    return record


def _crop(cells):
    """A shape that leaves a whole row or column empty loses it."""
    left, bottom = min(c for c, _ in cells), min(r for _, r in cells)
    return {(c - left, r - bottom) for c, r in cells}


def _portals(recipe, cols, cells):
    """"portalRows": [from, to] joins every spot of row `from` to the spot of its column in row `to`."""
    portals = list(recipe.get("portals", []))
    if recipe.get("portalRows") == "walls":
        # Every empty row with spots above and below it: each spot of the row above feeds the one below.
        rows = {r for _, r in cells}
        for wall in sorted(set(range(min(rows), max(rows))) - rows):
            source, target = wall + 1, wall - 1
            portals += [{"sourceCol": c, "sourceRow": source, "targetCol": c, "targetRow": target}
                        for c in range(cols) if (c, source) in cells and (c, target) in cells]
    elif "portalRows" in recipe:
        source, target = recipe["portalRows"]
        portals += [{"sourceCol": c, "sourceRow": source, "targetCol": c, "targetRow": target}
                    for c in range(cols) if (c, source) in cells and (c, target) in cells]
    return portals


def make_level(suite_name, index, recipe, chapter_seed):
    rng = random.Random(f"{chapter_seed}/{index}/{recipe.get('title', '')}")
    marks = {}
    if "picture" in recipe:
        cols, rows, cells, marks = picture_cells(recipe["picture"])
    else:
        cols, rows = _choose(recipe["size"], rng) if isinstance(recipe["size"][0], list) else recipe["size"]
        shape = _choose(recipe["shape"], rng)
        cells = _crop(SHAPES[shape](cols, rows))
        cols = max(c for c, _ in cells) + 1
        rows = max(r for _, r in cells) + 1

    level_colors = recipe.get("colorNames")
    if not level_colors:
        level_colors = sorted(rng.sample(COLORS, recipe.get("colors", 5)), key=COLORS.index)

    items, taken, placed = [], set(), {}

    def add_item(cell, piece):
        color = piece.get("color", "")
        if color == "random":
            color = rng.choice(level_colors)
        items.append({"col": cell[0], "row": cell[1], "flavor": piece["flavor"], "color": color,
                      "extra": _extra(piece.get("extra"))})
        taken.add(cell)
        placed[piece["flavor"]] = placed.get(piece["flavor"], 0) + 1

    special_spots, spot_taken = [], set()

    def add_spot(cell, piece):
        special_spots.append({"col": cell[0], "row": cell[1], "flavor": piece["spot"],
                              "extra": _extra(piece.get("extra"))})
        spot_taken.add(cell)
        placed[piece["spot"]] = placed.get(piece["spot"], 0) + 1

    spawns = []

    def add_spawn(cell, piece):
        """A spring: a plain spot with a record, and an emitter of its own on it."""
        spot_taken.add(cell)
        special_spots.append({"col": cell[0], "row": cell[1], "flavor": "", "extra": ""})
        spawns.append({"col": cell[0], "row": cell[1], "flavor": "spawn", "color": piece.get("color", ""),
                       "special": "", "emitItemSpecs": [_emit_item(e) for e in piece.get("emitItems", [])]})

    legend = recipe.get("legend", {})
    for cell, mark in sorted(marks.items()):
        for piece in (legend.get(mark, []) if isinstance(legend.get(mark), list) else [legend.get(mark, {})]):
            if "spot" in piece:
                add_spot(cell, piece)
            elif "spawn" in piece:
                add_spawn(cell, piece)
            elif "flavor" in piece:
                add_item(cell, piece)
    for piece in recipe.get("spotPieces", []):
        pattern = _choose(piece["at"], rng)
        for cell in sorted(place(pattern, cols, rows, cells, spot_taken, piece.get("count", 0), rng)):
            add_spot(cell, piece)
    for piece in recipe.get("spawnPieces", []):
        pattern = _choose(piece["at"], rng)
        for cell in sorted(place(pattern, cols, rows, cells, spot_taken | taken, piece.get("count", 0), rng)):
            add_spawn(cell, piece)
    for item in _trolleys(recipe, cells) + _trackcars(recipe, cells):
        items.append(item)
        taken.update((s["sourceCol"], s["sourceRow"]) for s in json.loads(item["extra"])["shifterSpecs"])
        placed[item["flavor"]] = placed.get(item["flavor"], 0) + 1
    for piece in recipe.get("pieces", []):
        pattern = _choose(piece["at"], rng)
        chosen = place(pattern, cols, rows, cells, taken, piece.get("count", 0), rng)
        if not chosen:
            raise ValueError(f"{recipe['title']}: no room for {piece['flavor']} at {pattern}")
        for cell in sorted(chosen):
            add_item(cell, piece)

    # A hole between spots lets items fall through, unless the level passes them on through portals.
    portals = _portals(recipe, cols, cells)
    mid_board = sorted(cell for cell, mark in marks.items() if mark == "E")
    spots = []
    for c in range(cols):
        for r in range(rows):
            if (c, r) in cells:
                continue
            below_open = any((c, rr) in cells for rr in range(r))
            above_open = any((c, rr) in cells for rr in range(r + 1, rows))
            through = below_open and above_open and not portals and (c, r) not in mid_board
            spots.append({"col": c, "row": r, "flavor": "passthru" if through else "blocker", "extra": ""})
    spots += special_spots

    def emitter(c, r, color=""):
        return {"col": c, "row": r, "flavor": "", "color": color, "special": "", "emitItemSpecs": []}

    filters = [_emitter_filter(f, level_colors, rng) for f in recipe.get("emitterColors", [])]
    emitters = []
    if recipe.get("emitters"):
        emitters = [dict(emitter(e["col"], e["row"]), **e) for e in recipe["emitters"]]
    elif filters or mid_board or spawns or recipe.get("emitItems") or \
            any((c, rows - 1) not in cells for c in range(cols)):
        fed = {(c, r - 1) for c, r in mid_board}
        for c in range(cols if recipe.get("topEmitters", True) else 0):
            column = [r for cc, r in cells if cc == c]
            if not column or (c, max(column)) in fed:
                continue
            # The middle columns drop every colour, so that the fest can always add its items.
            side = min(c, cols - 1 - c)
            color = filters[side % len(filters)] if filters and side < (cols - 1) // 2 else ""
            emitters.append(emitter(c, max(column), color))
        emitters += [emitter(c, r - 1, recipe.get("midEmitterColor", "")) for c, r in mid_board]
        for top in emitters:
            if not top["color"] or len(top["color"].split(".")) >= 3:
                top["emitItemSpecs"] = [_emit_item(e) for e in recipe.get("emitItems", [])]
    emitters += spawns

    goals = []
    for goal in recipe.get("goals", []):
        flavor = goal["flavor"]
        count = goal.get("count")
        if count is None:
            if flavor == "zapspots":
                count = round(len(cells) * goal.get("share", 1.0))
            elif flavor in COLORS or flavor == "anycolor":
                count = round(len(cells) * goal.get("share", 0.45) / 5) * 5
            else:
                count = placed.get(flavor, 0)
        if flavor == "anycolor":
            flavor = level_colors[len(goals) % len(level_colors)]
        goals.append({"flavor": flavor, "count": max(1, count)})

    return {
        "levelId": level_id(suite_name, index),
        "boardCols": cols,
        "boardRows": rows,
        "precreateItems": True,
        "spotSpecs": spots,
        "emitterSpecs": emitters,
        "itemSpecs": items,
        "portalSpecs": portals,
        "shifterSpecs": _shifters(recipe, cols, rows, cells),
        "levelGoalSpecs": goals,
        "colorRestrictNames": level_colors if len(level_colors) < 6 else [],
        "colorScramble": bool(recipe.get("colorScramble", False)),
        "gameMode": recipe.get("gameMode", ""),
        "initMoveCount": recipe.get("moves", 30),
        "title": recipe["title"],
        "info": recipe.get("info", ""),
    }


# --- Asking more of a level that is too easy ---------------------------------------------------------------------

MOST_LAYERS = {"stageCount": 9, "grillStageCount": 3}


def _layered(level, flavor):
    """The pieces of a goal's kind, items or spots, whose settings give them layers that can grow."""
    pieces = [p for p in level["itemSpecs"] + level["spotSpecs"] if p["flavor"] == flavor and p["extra"]]
    found = []
    for piece in pieces:
        settings = json.loads(piece["extra"])
        for key, most in MOST_LAYERS.items():
            if isinstance(settings.get(key), int) and 0 < settings[key] < most:
                found.append((piece, settings, key))
    return found


def _piece_goals(level):
    return [g for g in level["levelGoalSpecs"] if g["flavor"] not in COLORS + ["zapspots", "score"]]


def _placed(level, flavor):
    return sum(p["flavor"] == flavor for p in level["itemSpecs"] + level["spotSpecs"])


def can_ask_more(level):
    """Whether `ask_more` finds anything to raise beyond the colours and spots."""
    return any(g["count"] > _placed(level, g["flavor"]) or _layered(level, g["flavor"]) for g in _piece_goals(level))


def ask_more(level):
    """Raises what a level's piece goals ask: a count that the placed pieces do not bound (items fed to magnets,
    pieces that emitters bring) by a quarter, and otherwise one more layer on each of the pieces to clear."""
    for goal in _piece_goals(level):
        if goal["count"] > _placed(level, goal["flavor"]):
            goal["count"] = max(goal["count"] + 1, round(goal["count"] * 1.25))
            continue
        for piece, settings, key in _layered(level, goal["flavor"]):
            settings[key] += 1
            piece["extra"] = json.dumps(settings, separators=(",", ":"))


def make_suite(recipe, seed):
    suite_name = recipe["suite"]
    levels = [make_level(suite_name, i, lv, seed) for i, lv in enumerate(recipe["levels"])]
    extras = []
    for level, lv in zip(levels, recipe["levels"]):
        if "key" in lv:
            key = lv["key"]
            config = {"bonusGoalName": key["bonusGoalName"], "bonusGoalConfig": _extra(key.get("bonusGoalConfig")),
                      "miniGameName": key.get("miniGameName", ""), "miniGameConfig": _extra(key.get("miniGameConfig"))}
            extras.append({"levelId": level["levelId"], "flavor": "chapterkey",
                           "config": json.dumps(config, separators=(",", ":"))})
    return {
        "title": recipe["title"],
        "firstLevelNumber": recipe.get("firstLevelNumber", 1),
        "completionResult": recipe.get("completionResult", "unlock"),
        "completionAddlInfo": recipe.get("completionAddlInfo", ""),
        "levels": levels,
        "levelExtras": extras,
    }


def ascii_picture(level):
    """The level as text, for a quick look in the terminal."""
    cols, rows = level["boardCols"], level["boardRows"]
    grid = [["." for _ in range(cols)] for _ in range(rows)]
    for spot in level["spotSpecs"]:
        grid[spot["row"]][spot["col"]] = "#" if spot["flavor"] in ("blocker", "passthru") else "g"
    for item in level["itemSpecs"]:
        grid[item["row"]][item["col"]] = item["flavor"][0].upper()
    return "\n".join("".join(row) for row in reversed(grid))


def add_table_lines(lines, texts, section, first_id, span):
    """The lines of a text table with each new text given the next free id of `first_id` to `first_id + span`. A
    new line goes after the highest id of that range, or at the end of its section when the range is empty; a
    section ends at a blank line or at the next heading."""
    known = {line.split("\t", 1)[1] for line in lines if "\t" in line}
    new = [t for t in dict.fromkeys(texts) if t and t not in known]
    if not new:
        return lines
    lines = list(lines)
    if section not in lines:
        lines += ["", section]
    ids = [(int(line.split("\t")[0]), at) for at, line in enumerate(lines)
           if "\t" in line and line.split("\t")[0].isdigit()]
    in_range = [(i, at) for i, at in ids if first_id <= i < first_id + span]
    if in_range:
        last_id, at = max(in_range)
        next_id, end = last_id + 1, at + 1
    else:
        next_id, end = first_id, lines.index(section) + 1
        while end < len(lines) and lines[end].strip() and not lines[end].startswith("#"):
            end += 1
    if next_id + len(new) > first_id + span:
        raise ValueError(f"no room for {len(new)} more texts in the ids {first_id} to {first_id + span - 1}")
    lines[end:end] = [f"{next_id + k}\t{text}" for k, text in enumerate(new)]
    return lines
