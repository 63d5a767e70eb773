#pragma once

#include <span>

#include "items/Item.h"

namespace flonk {

// One of the seven pieces that larger matches leave behind. Zapped, it sends pellets over its pattern, vanishes when
// they land, and zaps what they hit. Dragged onto another, the higher ranking of the two acts for both: it has left
// the board's books by then, and stands on the cell of its target.
class ZapPowerItem : public Item {
public:
    static constexpr bool isZapItem = true; // the drops give only so many before the board rests

    bool IsCombinable() const override { return true; }
    bool IsShufflable() const override { return false; }
    bool CanCombineWithItem(Ref<Item> target) const override;
    void SimZap(MultiZapManager& collector) override { CollectZap(collector); }
    void SimCombineWithItem(const std::string& targetFlavor, MultiZapManager& collector) override;

protected:
    // The name is for the log; the partners are the flavours for which this kind acts. A partner that registers as
    // combining as another kind is taken for that kind, here and in the patterns.
    ZapPowerItem(std::string flavor, std::string_view kindName, std::span<const std::string_view> partners);

    // The kind's patterns, for the live board and the look-ahead alike.
    virtual void CollectZap(MultiZapManager& collector) const = 0;
    virtual void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const = 0;

    // A combination that has been accepted. Unless a kind knows better, it fires the combination's pattern.
    virtual void Combine(Ref<Item> target, VoidDelegate done);

    void SubclassInit(const std::string& extra) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCombineWithItem(Ref<Item> target, VoidDelegate done) override;

    // Leave in a burst: on its own, or together with the target of its combination.
    void Vanish();
    void VanishWith(Item& target);

    // Puts a fresh zap item in the place of whatever the cell holds, and sets it off.
    void FireNewItem(Cell cell, const std::string& newFlavor, const std::string& newColor, VoidDelegate done);

    float markScale = 0.86f; // small enough to leave the colour's own shape in view

private:
    bool Accepts(const std::string& targetFlavor) const;

    std::string_view kindName;
    std::span<const std::string_view> partners;
};

} // namespace flonk
