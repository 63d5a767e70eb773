#pragma once

#include <array>

#include "items/bombs/PatternBombItem.h"

namespace flonk {

// A bomb with four coloured slots, which goes off when the last is taken. A match beside it takes a slot of its own
// colour, if there is one; any other zap takes one at random. The colours are drawn anew for every try.
class ComboBombItem : public PatternBombItem {
public:
    std::vector<std::string> GetSlotColors() const;
    bool NeedsMatchColor(const std::string& matchColor) const;

    bool SuppressItemZapSound() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    ComboBombItem(std::string flavor, std::string_view kindName, BombPattern pattern);

    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SafetyWrappedZap(VoidDelegate done) override;
    Color GetFlashColor() const override;

private:
    static constexpr int slotCount = 4;

    struct Slot {
        std::string color;
        int place; // which of the pictures shows it
    };

    void DrawSlots();
    void ShowSlot(const Slot& slot);

    std::array<Ref<SpriteRenderer>, slotCount> itemSpriteRenderers;
    std::vector<Slot> slots;      // those that are left
    std::string nextZapItemColor; // of the match whose zap is under way
};

} // namespace flonk
