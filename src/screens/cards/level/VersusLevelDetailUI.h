#pragma once

#include <array>

#include "screens/cards/level/LevelCard.h"

namespace flonk {

class VersusMarks;

// The card of a level against the zapbot, with a play button for each skill level. Beating one opens the next, and
// the first win at each brings a prize.
class VersusLevelDetailUI : public LevelCard {
public:
    VersusLevelDetailUI();

    void Init(unsigned levelNumber, const LevelCompletionSpec& record, LevelActionButtonDelegate callback);

private:
    void BuildReward();
    void ShowRaceGoal();
    void ShowNextReward(std::size_t skillsBeaten);

    std::array<Ref<ZapbotPlayButton>, 3> playButtons;
    Ref<VersusMarks> victoryMarks;
    Ref<Widget> rewardPanel;
    Ref<Label> rewardDescText;
    Ref<Widget> prizeRow;
    Ref<Label> unlockedAllDescText;
    Ref<Label> legacyResetWarningText;
};

} // namespace flonk
