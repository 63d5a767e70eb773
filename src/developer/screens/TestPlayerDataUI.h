#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Label;
class Modal;
struct PlayerData;

// The player's save record in four lists: usage values, powerups, rewards and unlocks.
class TestPlayerDataUI : public Widget {
public:
    TestPlayerDataUI();

private:
    void RefreshUsageStats(const PlayerData& record);
    void RefreshPowerupStats(const PlayerData& record);
    void RefreshRewardStats(const PlayerData& record);
    void RefreshUnlockableStats(const PlayerData& record);
    template <class Stats, class Describe>
    void AddList(const std::string& name, const Stats& stats, Describe describe);
    void StatButtonPressed(unsigned statNumber, const std::string& line);

    Ref<Modal> statDetailCanvas;
    Ref<Label> numberText;
    Ref<Label> nameText;
};

} // namespace flonk
