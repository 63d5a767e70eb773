#pragma once

#include <array>

#include "items/Item.h"

namespace flonk {

class ColorEmblem;

// Three coloured layers, one inside the other. It matches by the outermost, and each zap takes that one away.
class ShellItem : public Item {
public:
    ShellItem();

    bool ZapDestroysItem() const override { return stage >= layerCount - 1; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return stage < layerCount ? 1000 : 0; }

protected:
    void InitColor() override;
    void SubclassClone(Item& clone) override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    static constexpr int layerCount = 3;

    void ShowLayers();

    // Both from the outside in. When a layer is peeled, the colours move outward through the pictures.
    std::array<Ref<SpriteRenderer>, layerCount> layerSpriteRenderers;
    std::array<std::string, layerCount> layerColors;
    Ref<ColorEmblem> emblem;
    int stage = 0; // layers peeled
};

} // namespace flonk
