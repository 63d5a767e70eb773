#pragma once

#include "engine/scene/Node.h"

namespace flonk {

class AudioSource;
class FestRedeemButton;
class FestRedeemUI;
class PowerupPartyInfoButton;
class PowerupPartyInfoUI;
class StickerPartyRedeemButton;
class StickerPartyRedeemUI;
class Widget;

// The home buttons of the events that are played inside levels (the fest, the sticker party and the powerup party),
// and the cards that they open. Every ten seconds it moves each event on by the device's clock, unless the event's
// own card is open, and brings its button up to date.
class LevelEventButtons : public Node {
public:
    static constexpr double festTimerInterval = 10;

    // The buttons go into the container, and the cards into their holder.
    LevelEventButtons(Ref<Widget> container, Node& cardHolder, Ref<AudioSource> sound);

    // At once, as after the server's time has arrived.
    void UpdateSoon() { nextUpdateTime = 0; }

    void OnStart() override;
    void OnFixedStep() override;

private:
    void UpdateEventTimers();
    void FestButtonPressed();
    void StickerPartyButtonPressed();
    void PowerupPartyButtonPressed();

    Ref<AudioSource> soundAudioSource;
    Ref<FestRedeemButton> festButton;
    Ref<PowerupPartyInfoButton> powerupPartyButton;
    Ref<StickerPartyRedeemButton> stickerPartyButton;
    Ref<FestRedeemUI> festCanvas;
    Ref<PowerupPartyInfoUI> powerupPartyCanvas;
    Ref<StickerPartyRedeemUI> stickerPartyCanvas;
    bool festButtonReady = false;
    bool powerupPartyButtonReady = false;
    bool stickerPartyButtonReady = false;
    double nextUpdateTime = 0;
};

} // namespace flonk
