/*
 * Keeps activeSeq at the lowest activation number in the list, so that pieces sharing that number
 * are active together, while Add and Remove change the states when it shifts.
 */
#include "board/play/ChargeList.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace flonk {

void ChargeList::Add(Ref<Chargeable> piece) {
    const auto seqOf = [](const Ref<Chargeable>& other) { return other->GetActivationSeq(); };
    const auto added = pieces.insert(std::ranges::upper_bound(pieces, seqOf(piece), {}, seqOf), piece);
    activeSeq = seqOf(pieces.front());
    // If 5 was active and a piece with 3 comes in at the front, activeSeq becomes 3 and the 5 goes
    // dormant.
    for (auto later = added; later != pieces.end(); ++later)
        if (!IsActive(**later))
            (*later)->TransitionToDormant();
}

void ChargeList::Remove(const Ref<Chargeable>& piece) {
    std::erase(pieces, piece);
    // While another piece with the same number remains, nobody new is woken.
    if (pieces.empty() || IsActive(*pieces.front()))
        return;
    activeSeq = pieces.front()->GetActivationSeq();
    for (const Ref<Chargeable>& woken : GetActive())
        woken->TransitionToActive();
}

// Each piece may have to let the others go first, so that the oldest does not get everything.
bool ChargeList::Offer(const Ref<Item>& item, const VoidDelegate& done) const {
    const auto takes = [&](const Ref<Chargeable>& piece) { return piece->ConsumeZappedItem(item, done); };
    std::vector<Ref<Chargeable>> putAside;
    // A piece put aside is still asked in the end, so an item is refused only after every active
    // piece has declined it.
    for (const Ref<Chargeable>& piece : GetActive()) {
        if (Random::Chance(0.5f))
            putAside.push_back(piece);
        else if (takes(piece))
            return true;
    }
    return std::ranges::any_of(putAside, takes);
}

} // namespace flonk
