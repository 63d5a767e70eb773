#pragma once

#include "screens/cards/chapter/ChapterEndCard.h"

namespace flonk {

struct LevelSuite;

// The card at the end of a main chapter, which asks for every level and every key, or of a pack of levels that pays
// a reward once all are won. Opening it is what grants that reward.
class SpecialLevelDetailUI : public ChapterEndCard {
public:
    SpecialLevelDetailUI();

    void Init(LevelDataSourceChangedCallback callback, Ref<AudioSource> audioSource);

private:
    void FillUnlock(const LevelSuite& suite);
    void FillReward(const LevelSuite& suite);
    void ShowPrizes(const std::vector<std::string>& prizeNames);

    Ref<Widget> rewardContainer;
    Ref<Label> rewardText;
    Ref<Label> rahText;
};

} // namespace flonk
