#include "screens/common/PowerupButton.h"

#include "events/RewardDataManager.h"
#include "foundation/components/ButtonLongPress.h"
#include "hub/GameManager.h"
#include "hub/player/PowerupDataManager.h"
#include "kit/Ui.h"

namespace flonk {

PowerupButton::PowerupButton() {
    auto ui = Ui(this).AsColumn(0).Pad({3, 3, 6, 9}).Height(90);
    powerupImage = ui.Add<Image>("powerupImage").Grow(1.6f);
    // A name keeps to two lines at the readable size, and asks its grid for the width that takes.
    nameText = ui.Paragraph("nameText").FontSize(13).Grow();
    nameText->EditStyle().lineSpacing = 1;
    nameText->EditStyle().minSize = readableSize;
    nameText->HoldLines(2);
    countImage = ui.Badge("countImage");

    const auto longPress = Add<ButtonLongPress>("longPress");
    longPress->onPress.Add({this, &PowerupButton::OnPress});
    longPress->onLongPress.Add({this, &PowerupButton::OnLongPress});
}

void PowerupButton::Init(const PowerupData& powerupData, unsigned count, PowerupButtonDelegate onPress,
                         PowerupHoverInfoDelegate onHoverInfo) {
    internalName = powerupData.internalName;
    // The description reads the same in every language, though the name on the button is the player's own.
    hoverInfo = powerupData.displayName + " powerup:\n" + powerupData.desc;
    buttonCallback = std::move(onPress);
    hoverInfoCallback = std::move(onHoverInfo);

    SetName(internalName + "Button");
    SetLocalizedText(nameText, powerupData.displayName);
    powerupImage->SetSprite(GameManager::GetRewardDataManager().GetRewardPrizeSprite(internalName));
    countImage->SetCount(count);
    countImage->SetActive(count > 0);
    SetColor(count > 0 ? palette::purple : palette::slate);
}

// A finger that slides off the button before it lifts has thought better of it.
void PowerupButton::OnPress() {
    if (IsInteractable() && IsHovered())
        buttonCallback(internalName);
}

void PowerupButton::OnLongPress() {
    hoverInfoCallback(hoverInfo);
}

} // namespace flonk
