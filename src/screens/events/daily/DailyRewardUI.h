#pragma once

#include "kit/Modal.h"

namespace flonk {

class ScrollView;

// The week of daily rewards, as a strip of days with the one just collected in the middle.
class DailyRewardUI : public Modal {
public:
    DailyRewardUI();

    // Takes the number of rewards that were collected before today's.
    void Init(unsigned dailyRewardSeq);

private:
    void AddClosingEntry();
    void ScrollToTargetButton(const Widget& target);
    void DoneButtonPressed() { SetActive(false); }

    Ref<ScrollView> strip;
};

} // namespace flonk
