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
    // What the card has for each skill level.
    struct Skill {
        Ref<Image> zapbotImage;
        Ref<GlossButton> playButton;
        Ref<Widget> rewardPanel;
    };

    void BuildReward();
    void BuildPlayButtons();
    void ShowRaceGoal();
    void ShowNextReward(std::size_t skillsBeaten);
    void OpenSkills(std::size_t skillsBeaten);

    std::array<Skill, 3> skills;
    Ref<VersusMarks> victoryMarks;
    Ref<Widget> rewardPanel;
    Ref<Label> rewardDescText;
    Ref<Label> unlockedAllDescText;
    Ref<Label> legacyResetWarningText;
};

} // namespace flonk
