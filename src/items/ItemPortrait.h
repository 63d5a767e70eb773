#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"

namespace flonk {

struct ShifterSpec;

// How an item looks standing still, known from its flavour and settings alone: for the level preview and other
// screens that show an item with no board. It has no item colour. A kind whose settings change its look has
//
//     static ItemPortrait GetPortrait(const std::string& extra);
//
// which RegisterItemKind finds by itself (a class that serves several kinds takes the flavour first). Any other kind
// is drawn with its icon.
struct ItemPortrait {
    struct Layer {
        Sprite sprite;
        float rotation = 0;
        Vec2 offset; // in cells
        Color tint;
        bool isGround = false; // it reaches the cell's edges to meet its neighbours, as a station does
    };

    // A piece of a vehicle's track, on a cell that need not be the item's.
    struct TrackPiece {
        Cell cell;
        Sprite sprite;
    };

    using Maker = std::function<ItemPortrait(const std::string& extra)>;

    static ItemPortrait Of(const std::string& flavor, const std::string& extra);
    static void Register(const std::string& flavor, Maker maker);

    // A kind's icon in the active theme, on a grey body if the kind has a colour. Empty for an unknown flavour.
    static ItemPortrait Icon(const std::string& flavor, float rotation = 0);

    // These add on top. Settings may come from anyone, so a picture that does not exist is simply left out.
    ItemPortrait& Add(const std::string& spriteName, float rotation = 0);
    ItemPortrait& AddTrack(std::span<const ShifterSpec> pieces, const std::string& spritePrefix); // + a piece's flavour

    std::vector<Layer> layers; // from the back to the front
    std::vector<TrackPiece> track;
};

} // namespace flonk
