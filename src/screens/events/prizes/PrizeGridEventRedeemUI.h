#pragma once

#include <array>

#include "screens/events/prizes/PrizeEventRedeemUI.h"

namespace flonk {

class AudioSource;
class PrizeGridButton;
class PrizeGridEventManager;
class PrizeGridEventRedeemButton;

// The prize grid: twelve covered cells, and a pick for every level won for the first time while the event runs.
class PrizeGridEventRedeemUI : public PrizeEventRedeemUI {
public:
    static constexpr const char* logStatName = "prizegrideventredeem";

    PrizeGridEventRedeemUI();

    void Init(Ref<PrizeGridEventRedeemButton> homeButton, Ref<AudioSource> soundAudioSource);

    const std::array<Ref<PrizeGridButton>, 12>& Cells() const { return prizeGridButtons; }

private:
    void OnAvailableCountChange();
    std::string RedeemPrize(int gridIndex);

    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Label> tapToRedeemText;
    std::array<Ref<PrizeGridButton>, 12> prizeGridButtons;

    Ref<PrizeGridEventRedeemButton> prizeGridEventRedeemButton;
    Ref<AudioSource> soundAudioSource;
    unsigned availableCount = 0;
    unsigned redeemedCount = 0;
    bool allClaimed = false;
};

} // namespace flonk
