#pragma once

#include "screens/events/common/EventButton.h"

namespace flonk {

class AudioSource;
class PowerupPartyInfoUI;

// The powerup party's home button, with its time; it opens the party's card.
class PowerupPartyInfoButton : public EventButton {
public:
    explicit PowerupPartyInfoButton(Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

    Ref<PowerupPartyInfoUI> powerupPartyInfoCanvas;

private:
    void OpenScreen() override;

    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
