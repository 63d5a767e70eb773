#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Item;
struct ItemMove;

// The cascade's moves into one cell. Each stays on hold until the one before it has landed and that item has set off
// again, which makes a falling column move as a train.
class MasterMoveQueue {
public:
    // `firstLeaver` is the first item that left this cell in the present cascade, if any.
    void Enqueue(Ref<Item> item, std::shared_ptr<ItemMove> itemMove, Ref<Item> firstLeaver);

    // An item's moves into one cell land in order, but a flushed item may land before its turn.
    void OnLanded(Ref<Item> item);

private:
    struct MasterMoveSpec {
        Ref<Item> item;
        std::shared_ptr<ItemMove> itemMove;
        bool isMoving = false;
        bool isHolding = false;
    };

    bool WaitFor(const Ref<Item>& previous, const std::shared_ptr<MasterMoveSpec>& move);
    void StartHead(const Ref<Item>& previous);

    std::vector<std::shared_ptr<MasterMoveSpec>> moves;
};

} // namespace flonk
