#pragma once

#include "engine/scene/Ref.h"

namespace flonk {

class Item;
class Spot;

// One request to zap a spot and the item that stood on it when the request was made.
struct ZapSpotItemSpec {
    Ref<Spot> spot;
    Ref<Item> item;
    bool zapDestroysItem = false;
    bool itemQueuedForZap = false; // the request marked the item, so a refused zap must take the mark off again
    double delay = 0;              // the game time at which a delayed zap fires
};

} // namespace flonk
