#pragma once

#include "kit/PanelButton.h"

namespace flonk {

class AudioSource;
class Board;
class BonusGoalMultiMatchUI;
class BonusGoalMultiZapUI;
class BonusGoalPanel;

// The extra goal of a chapter-key level: "bonusgoal1" is the multi-match goal and "bonusgoal2" the multi-zap goal.
// One whose configuration cannot be read counts as reached, or the next chapter could never open.
class BonusGoalUI : public PanelButton {
public:
    explicit BonusGoalUI(Ref<Board> board);

    void Init(const std::string& name, const std::string& bonusGoalConfig, Ref<AudioSource> soundAudioSource);
    bool IsBonusGoalReached() const;

    const std::string& GetBonusGoalName() const { return bonusGoalName; }
    Ref<BonusGoalMultiMatchUI> GetBonusGoalMultiMatchUI() const { return multiMatchUI; }
    Ref<BonusGoalMultiZapUI> GetBonusGoalMultiZapUI() const { return multiZapUI; }

private:
    Ref<BonusGoalPanel> ChosenGoal() const;

    Ref<BonusGoalMultiMatchUI> multiMatchUI;
    Ref<BonusGoalMultiZapUI> multiZapUI;
    std::string bonusGoalName;
};

} // namespace flonk
