/*
 * Lists the player's powerups in a grid and puts an arcade button after them once the arcade is
 * open. A change in powerup counts or keys rebuilds the whole grid, whereas a change in arcade
 * tokens touches just the number on the badge. Presses on the arcade button are passed on to
 * arcadeButtonListeners.
 */
#include "screens/home/PowerupShelf.h"

#include "engine/ui/ScaleBox.h"
#include "hub/GameManager.h"
#include "hub/player/ArcadeAccess.h"
#include "hub/player/PowerupDataManager.h"
#include "kit/Ui.h"
#include "screens/common/PowerupButton.h"

namespace flonk {

PowerupShelf::PowerupShelf() {
    auto ui = Ui(this).Pad(10, 14).Gap(14);
    powerupTitleText =
        Ui(ui.Add<ScaleBox>("powerupTitleBox")).Text("powerupTitleText", "powerups").Tint(palette::softText);
    powerupButtonContainer = ui.Grid(4, 4).Named("powerupButtonContainer");
    powerupButtonContainer->EditLayout().cellsHoldContent = true;

    GameManager::AddUpdatePowerupCountListener({this, &PowerupShelf::OnUpdatePowerupCount});
    GameManager::AddUpdateArcadeTokenCountListener({this, &PowerupShelf::OnUpdateArcadeTokenCount});
    GameManager::AddUpdateKeysListener({this, &PowerupShelf::RefreshPowerups});
}

// The arcade button sits in the same container and is destroyed along with the powerups, so it has
// to be added again here. Whether the arcade is open is therefore looked up on each rebuild.
void PowerupShelf::RefreshPowerups() {
    powerupButtonContainer->DestroyChildren();
    for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(false))
        powerupButtonContainer->Add<PowerupButton>("powerupButton")
            ->Init(powerup, GameManager::GetPowerupCount(powerup.internalName));
    if (ArcadeAccess::IsOpen())
        AddArcadeButton();
}

void PowerupShelf::AddArcadeButton() {
    auto arcadeButton =
        Ui(powerupButtonContainer).Button("arcadeButton", "", palette::pink).AsColumn(0).Pad({3, 3, 6, 9});
    arcadeButton.OnClick({this, [this] { arcadeButtonListeners.Notify(); }});
    arcadeButton.Picture("tokenImage", Sprite("prizes/arcadetoken"), 50);
    const Ref<Label> name = arcadeButton.Text("nameText", "arcade").FontSize(14);
    name->EditStyle().minSize = readableSize;
    name->HoldLines(1);
    // Each rebuild makes a new badge, so the reference is replaced and the count filled in right
    // away.
    arcadeTokenBadge = arcadeButton.Badge("arcadeTokenBadge");
    RefreshArcadeTokens();
}

void PowerupShelf::RefreshArcadeTokens() {
    // Token updates can arrive before an arcade button was ever added, and then there is no badge
    // to set.
    if (arcadeTokenBadge)
        arcadeTokenBadge->SetCount(GameManager::GetArcadeTokenCount());
}

} // namespace flonk
