#pragma once

#include "screens/events/coins/CoinEventButton.h"

namespace flonk {

class AudioSource;
class StickerPartyRedeemUI;

// The sticker party's home button, which opens its prize wheels.
class StickerPartyRedeemButton : public CoinEventButton {
public:
    explicit StickerPartyRedeemButton(Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

    Ref<StickerPartyRedeemUI> stickerPartyRedeemCanvas;

private:
    std::string TitleOf() const override;
    void OpenScreen() override;

    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
