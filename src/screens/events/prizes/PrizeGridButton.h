#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace flonk {

class SpriteHueCycler;

// Takes the cell's number, and answers with the prize found under it, or nothing.
using PrizeGridButtonCallback = std::function<std::string(int gridIndex)>;

// One cell of the prize grid. It shimmers through the colours while covered, and pops open onto its prize.
class PrizeGridButton : public Button {
public:
    static constexpr double prizeSpriteDelay = 0.1; // real seconds, so the pop has begun when the prize shows

    PrizeGridButton();

    void Init(int gridIndex, PrizeGridButtonCallback onPressCallback);

    bool IsUncovered() const { return prizeSprite.has_value(); }

    void OnFixedStep() override;

private:
    void OnPress();
    void ShowPrize();

    int gridIndex = 0;
    PrizeGridButtonCallback onPressCallback;
    std::optional<Sprite> prizeSprite;
    double prizeSpriteDelayTimestamp = 0;
    Ref<Image> image;
    Ref<SpriteHueCycler> hueCycler;
};

} // namespace flonk
