/*
 * Keeps a hidden panel for either kind of bonus goal and lets the stored name choose which one is
 * shown, set up and asked for its result. ChosenGoal reads that name, so Init has to store it
 * before anything else.
 */
#include "screens/level/bonus/BonusGoalUI.h"

#include "screens/level/bonus/BonusGoalMultiMatchUI.h"
#include "screens/level/bonus/BonusGoalMultiZapUI.h"

namespace flonk {

BonusGoalUI::BonusGoalUI(Ref<Board> board) {
    EditLayout().padding = 14;
    multiMatchUI = AddHidden<BonusGoalMultiMatchUI>("multiMatchPanel", board);
    multiZapUI = AddHidden<BonusGoalMultiZapUI>("multiZapPanel", board);
}

void BonusGoalUI::Init(const std::string& name, const std::string& bonusGoalConfig, Ref<AudioSource> soundAudioSource) {
    bonusGoalName = name;
    // Both are hidden first, so a second Init with another name leaves no old panel showing. With
    // an unknown name both stay hidden and the goal does not count as reached.
    multiMatchUI->SetActive(false);
    multiZapUI->SetActive(false);
    if (const Ref<BonusGoalPanel> goal = ChosenGoal()) {
        goal->SetActive(true);
        goal->Init(bonusGoalConfig);
        goal->SetSoundAudioSource(soundAudioSource);
    }
}

bool BonusGoalUI::IsBonusGoalReached() const {
    const Ref<BonusGoalPanel> goal = ChosenGoal();
    return goal && goal->IsBonusGoalReached();
}

Ref<BonusGoalPanel> BonusGoalUI::ChosenGoal() const {
    if (bonusGoalName == "bonusgoal1")
        return multiMatchUI;
    if (bonusGoalName == "bonusgoal2")
        return multiZapUI;
    return nullptr;
}

} // namespace flonk
