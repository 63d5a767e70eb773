#pragma once

#include "engine/ui/Button.h"

namespace flonk {

// One day of the daily reward's week, with its prize. Only today's can be pressed.
class DailyRewardButton : public Button {
public:
    enum class Status { Claimed, Unlocked, Locked };

    static constexpr Vec2 tileSize{168, 250};

    // Days count from 0; a day before the first is a bonus.
    DailyRewardButton(const std::string& prizeName, Status rewardStatus, int dayNumber);

    void OnShown() override;

private:
    Status rewardStatus;
    Ref<Image> claimedImage;
};

} // namespace flonk
