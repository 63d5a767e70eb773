#pragma once

#include "screens/events/coins/CoinEventButton.h"

namespace flonk {

class AudioSource;
class FestRedeemUI;

// The fest's home button, which opens its shop.
class FestRedeemButton : public CoinEventButton {
public:
    explicit FestRedeemButton(Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

    Ref<FestRedeemUI> festRedeemCanvas;

private:
    std::string TitleOf() const override;
    void OpenScreen() override;

    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
