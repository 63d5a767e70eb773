#pragma once

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The colour zap, which has no colour itself. Zapped, it clears a colour drawn at random; dragged onto a coloured
// piece, that piece's colour. With another zap item it turns the plain items of that colour into copies of it, and two
// colour zaps clear the board.
class SzapItem : public ZapPowerItem {
public:
    SzapItem();

    bool IsMatchable() const override { return false; }
    bool CanCombineWithItem(Ref<Item> target) const override;

protected:
    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
    void Combine(Ref<Item> target, VoidDelegate done) override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    std::string DrawBoardColor(const std::string& fallback) const;
    void ClearBoard(Ref<Item> target, VoidDelegate done);
    void ClearColor(const std::string& targetColor, VoidDelegate done);
    void ConvertColor(Ref<Item> target, const std::string& targetColor, VoidDelegate done);
    CellList ConvertItems(const CellList& cells, const Item& target, const std::string& targetColor,
                          CellList tzapTargets);
    void ZapAsMatch(const CellList& cells, VoidDelegate done);
};

} // namespace flonk
