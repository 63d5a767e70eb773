#pragma once

#include "kit/GlossButton.h"

namespace flonk {

class Badge;
struct PowerupData;

using PowerupButtonDelegate = Callback<const std::string& /* internalName */>;
using PowerupHoverInfoDelegate = Callback<const std::string& /* description */>;

// One powerup with the player's count of it, for a grid in a level or at home. A long press asks what it does.
class PowerupButton : public GlossButton {
public:
    PowerupButton();

    void Init(const PowerupData& powerupData, unsigned count, PowerupButtonDelegate onPress = {},
              PowerupHoverInfoDelegate onHoverInfo = {});

private:
    void OnPress();
    void OnLongPress();

    Ref<Image> powerupImage;
    Ref<Label> nameText;
    Ref<Badge> countImage;
    std::string internalName;
    std::string hoverInfo;
    PowerupButtonDelegate buttonCallback;
    PowerupHoverInfoDelegate hoverInfoCallback;
};

} // namespace flonk
