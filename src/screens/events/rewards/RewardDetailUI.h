#pragma once

#include "kit/Modal.h"

namespace flonk {

class GoalBar;
struct RewardData;
struct RewardStatSpec;

// The card of one challenge: what it pays and how far it has come, or that it has just been claimed.
class RewardDetailUI : public Modal {
public:
    RewardDetailUI();

    // After a claim, the record is the one from before it.
    void Init(const RewardData& rewardData, const RewardStatSpec& rewardStatSpec, bool justClaimed);

private:
    void ShowStatus(Sprite mark, const std::string& status, const std::string& englishCheer);
    void ShowClaimImage();
    void DoneButtonPressed() { SetActive(false); }

    Ref<Label> rewardNameText;
    Ref<Image> statusImage;
    Ref<Image> claimImage;
    Ref<Label> statusText;
    Ref<GoalBar> progressBar;
    Ref<Label> detailText;
    Ref<GlossButton> doneButton;
};

} // namespace flonk
