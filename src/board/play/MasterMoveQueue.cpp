#include "board/play/MasterMoveQueue.h"

#include "board/ItemMove.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {

void MasterMoveQueue::Enqueue(Ref<Item> item, std::shared_ptr<ItemMove> itemMove, Ref<Item> firstLeaver) {
    const auto move = std::make_shared<MasterMoveSpec>(MasterMoveSpec{std::move(item), std::move(itemMove)});
    moves.push_back(move);

    // An item that comes round again through a portal cannot wait for itself.
    if (firstLeaver != move->item && WaitFor(firstLeaver, move))
        return;
    if (!moves.front()->isMoving && !moves.front()->isHolding)
        StartHead(nullptr);
}

void MasterMoveQueue::OnLanded(Ref<Item> item) {
    const auto landed = std::ranges::find_if(moves, [&](const auto& move) { return move->item == item; });
    if (landed == moves.end())
        return;
    const bool wasHead = landed == moves.begin();
    moves.erase(landed);
    if (wasHead)
        StartHead(item);
}

// Holds the move until the previous item sets off, if that one is still waiting and nobody else waits for it.
bool MasterMoveQueue::WaitFor(const Ref<Item>& previous, const std::shared_ptr<MasterMoveSpec>& move) {
    if (!previous || !previous->CanSetHoldCallback())
        return false;
    move->isHolding = true;
    previous->SetHoldCallback([this, previous, waiting = std::weak_ptr(move)] {
        // The queue is sure to exist only while the move is still in it.
        if (const auto stillQueued = waiting.lock()) {
            stillQueued->isHolding = false;
            StartHead(previous);
        }
    });
    return true;
}

void MasterMoveQueue::StartHead(const Ref<Item>& previous) {
    if (moves.empty() || moves.front()->isMoving)
        return;
    const std::shared_ptr<MasterMoveSpec> head = moves.front();
    if (previous != head->item && WaitFor(previous, head))
        return;

    const Item& item = *head->item;
    if (item.IsZapCombining() || item.IsQueuedForZap() || item.IsQueuedForDestroy())
        Log("CascadeQueueItemMove qcb initiating move of item that is {}",
            item.IsZapCombining() ? "zapcombining" : "queued for zap/destroy");
    head->isMoving = true;
    head->itemMove->ClearHold();
}

} // namespace flonk
