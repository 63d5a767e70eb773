#pragma once

#include "kit/Modal.h"

namespace flonk {

class ScrollView;

// The week of daily rewards, as a strip of days that shows the one just collected.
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
    bool needScroll = true; // the strip goes to today's entry once in a visit
};

} // namespace flonk
