#pragma once

#include "kit/Modal.h"

namespace flonk {

struct BugBountyData;

// Thanks the player for a report or an idea, and shows the prizes that have been granted for it.
class BugBountyUI : public Modal {
public:
    BugBountyUI();

    void Init(const BugBountyData& bugBountyData);

private:
    void ShowPrizes(const std::vector<std::string>& prizeNames);
    void DoneButtonPressed() { SetActive(false); }

    Ref<Label> bugBountyTitleText;
    Ref<Label> bugText;
    Ref<Widget> bugBountyRewardContainer;
    Ref<Widget> infiniKeyPanel;
    Ref<Widget> infiniTryPanel;
    Ref<Label> rewardDescText;
};

} // namespace flonk
