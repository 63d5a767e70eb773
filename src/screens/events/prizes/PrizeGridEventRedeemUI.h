#pragma once

#include <array>

#include "screens/events/prizes/PrizeEventRedeemUI.h"

namespace flonk {

class PrizeGridButton;
class PrizeGridEventManager;

// The prize grid: twelve covered cells, and a pick for every level won for the first time while the event runs.
class PrizeGridEventRedeemUI : public PrizeEventRedeemUI {
public:
    static constexpr const char* logStatName = "prizegrideventredeem";

    PrizeGridEventRedeemUI();

    const std::array<Ref<PrizeGridButton>, 12>& Cells() const { return prizeGridButtons; }

private:
    const TimedEventManager& Event() const override;
    void Refresh() override;
    void OnAvailableCountChange();
    std::string RedeemPrize(int gridIndex);

    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Label> tapToRedeemText;
    std::array<Ref<PrizeGridButton>, 12> prizeGridButtons;

    unsigned availableCount = 0;
    unsigned redeemedCount = 0;
    bool allClaimed = false;
};

} // namespace flonk
