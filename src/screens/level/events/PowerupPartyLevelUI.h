#pragma once

#include "screens/level/events/EventLevelCard.h"

namespace flonk {

// The powerup party's card in a level: which items the bolt hovers over, the level's powerup, and the bolts so far.
class PowerupPartyLevelUI : public EventLevelCard {
public:
    PowerupPartyLevelUI();

    void Init(unsigned collected, VoidDelegate callback);

private:
    Ref<Label> rewardPowerupDescText;
    Ref<Image> rewardPowerupImage;
    Ref<Label> boltCountText;
    Ref<Label> boltCountRahText;
};

// The bolt and the zap power items, whose column it hovers over, in a row.
void AddBoltItemPictures(Ref<Widget> parent);

// "collect 3 bolts and win the level to get: one hzap"
std::string BoltRewardText(const std::string& prizeName, unsigned boltCount);

} // namespace flonk
