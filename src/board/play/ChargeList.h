#pragma once

#include <vector>

#include "items/shared/Chargeable.h"

namespace flonk {

// The chargeable pieces of one kind, in the order of their activation numbers. It wakes those whose turn has come, and
// puts the others to sleep.
class ChargeList {
public:
    void Add(Ref<Chargeable> piece);
    void Remove(const Ref<Chargeable>& piece);
    int Size() const { return static_cast<int>(pieces.size()); }

    bool IsActive(const Chargeable& piece) const { return piece.GetActivationSeq() <= activeSeq; }

    template <class Kind = Chargeable>
    std::vector<Ref<Kind>> GetActive() const {
        std::vector<Ref<Kind>> active;
        for (const Ref<Chargeable>& piece : pieces)
            if (piece && IsActive(*piece))
                active.push_back(piece.As<Kind>());
        return active;
    }

    // True if one of the active pieces has taken the item, and `done` with it.
    bool Offer(const Ref<Item>& item, const VoidDelegate& done) const;

private:
    std::vector<Ref<Chargeable>> pieces;
    unsigned activeSeq = 0;
};

} // namespace flonk
