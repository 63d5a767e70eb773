#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// The small records that a level is made of. Column 0 is the leftmost and row 0 the bottom. Nothing is checked on
// reading: whoever uses a record decides what a value out of range means.
namespace flonk {

// A special spot. A cell without one is plain.
struct SpotSpec {
    int col = 0;
    int row = 0;
    std::string flavor; // "blocker", "passthru", one of the grills, or empty for a spawn spot
    std::string extra;  // a grill's settings, as JSON

    void Fields(FieldVisitor& field);
    bool operator==(const SpotSpec&) const = default;
};

// An item placed before play. For a "randomitem", `color` holds the kind of item and the colour is drawn in play.
struct ItemSpec {
    int col = 0;
    int row = 0;
    std::string flavor;
    std::string color;
    std::string extra; // the kind's settings, as JSON

    void Fields(FieldVisitor& field);
    bool operator==(const ItemSpec&) const = default;
};

// A special item that an emitter may drop. A maximum of 0 is no limit.
struct EmitItemSpec {
    std::string flavor;
    std::string color;
    std::string extra;
    unsigned rate = 0; // percent
    unsigned maxTotal = 0;
    unsigned minOnBoard = 0;
    unsigned maxOnBoard = 0;
    unsigned minEmitInterval = 0;
    unsigned maxEmitInterval = 0;

    void Fields(FieldVisitor& field);
    bool operator==(const EmitItemSpec&) const = default;
};

// A source of new items for one spot.
struct EmitterSpec {
    int col = 0;
    int row = 0;
    std::string flavor;  // empty drops from above; "spawn" makes items in the spot itself
    std::string color;   // colour names joined with "."; empty is all of the level's, "none" no plain items
    std::string special; // carried along, never read
    std::vector<EmitItemSpec> emitItemSpecs;

    void Fields(FieldVisitor& field);
    bool operator==(const EmitterSpec&) const = default;
};

struct PortalSpec {
    int sourceCol = 0;
    int sourceRow = 0;
    int targetCol = 0;
    int targetRow = 0;

    void Fields(FieldVisitor& field);
    bool operator==(const PortalSpec&) const = default;
};

// One cell of a shifter path, and the cell that follows it.
struct ShifterSpec {
    int sourceCol = 0;
    int sourceRow = 0;
    int targetCol = 0;
    int targetRow = 0;
    std::string flavor; // the tile: "left", "upRight", "inDown", "rightOut", "outIn" and so on
    std::string extra;  // "linkToNext" or "endOfLine" on the last cell of a path

    void Fields(FieldVisitor& field);
    bool operator==(const ShifterSpec&) const = default;
};

struct LevelGoalSpec {
    std::string flavor; // "score", "zapspots", "zapglitter", a colour, a grill or a kind of item
    unsigned count = 0;

    void Fields(FieldVisitor& field);
    bool operator==(const LevelGoalSpec&) const = default;
};

} // namespace flonk
