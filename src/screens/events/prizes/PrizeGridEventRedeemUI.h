#pragma once

#include <array>

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class PrizeGridButton;
class PrizeGridEventManager;
class PrizeGridEventRedeemButton;

// The prize grid: twelve covered cells, and a pick for every level won for the first time while the event runs.
class PrizeGridEventRedeemUI : public Modal {
public:
    static constexpr const char* logStatName = "prizegrideventredeem";

    PrizeGridEventRedeemUI();

    void Init(Ref<PrizeGridEventRedeemButton> homeButton, Ref<AudioSource> soundAudioSource);

    const std::array<Ref<PrizeGridButton>, 12>& Cells() const { return prizeGridButtons; }

private:
    void OnAvailableCountChange();
    std::string RedeemPrize(int gridIndex);
    void DoneButtonPressed() { SetActive(false); }

    Ref<Label> descText;
    Ref<Label> allClaimedText;
    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Label> tapToRedeemText;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
    std::array<Ref<PrizeGridButton>, 12> prizeGridButtons;

    Ref<PrizeGridEventRedeemButton> prizeGridEventRedeemButton;
    Ref<AudioSource> soundAudioSource;
    bool prizeGridEventActive = false;
    unsigned availableCount = 0;
    unsigned redeemedCount = 0;
    bool allClaimed = false;
};

} // namespace flonk
