#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// A prize of space bugs. It starts in its cell, lies wherever a bug drops it, and flies home at victory.
class MiniGame1CellItem : public SpriteRenderer {
public:
    MiniGame1CellItem(std::string prizeName, Vec2 basePos);

    const std::string& GetPrizeName() const { return prizeName; }
    void SetReturnToBase() { returnToBase = true; }
    void OnFixedStep() override;

private:
    std::string prizeName;
    Vec2 basePos;
    bool returnToBase = false;
};

} // namespace flonk
