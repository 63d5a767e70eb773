#pragma once

#include "kit/Modal.h"

namespace flonk {

// The powerup party's card at home: the items that the bolt hovers over, the party's powerups in turn, and what is
// won so far.
class PowerupPartyInfoUI : public Modal {
public:
    static constexpr float powerupChangeDeltaTime = 3.5f;

    PowerupPartyInfoUI();

    void Init();
    void DoneButtonPressed() { SetActive(false); }

    void OnFrame() override;

private:
    void ShowNextPowerup();

    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Image> nextPowerupImage;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
    Ref<Label> rewardPowerupDescText;
    Ref<Image> rewardPowerupImage;
    bool powerupPartyActive = false;
    unsigned nextAvailablePowerupIndex = 0;
    double powerupChangeTime = 0; // 0 while not cycling
};

} // namespace flonk
