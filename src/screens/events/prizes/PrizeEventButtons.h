#pragma once

#include "screens/events/common/EventButton.h"

namespace flonk {

class AudioSource;
class PrizeEventManager;
class PrizeEventRedeemUI;

// The home button of the prize grid or the prize ladder. The badge counts the picks or climbs that wait, and a press
// opens the event's screen.
class PrizeEventButton : public EventButton {
public:
    PrizeEventButton(PrizeEventManager& manager, Ref<PrizeEventRedeemUI> screen, Color face,
                     const std::string& englishTitle, Sprite icon, Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

private:
    unsigned AvailableCount() const override;
    std::string ActiveTimerSuffix() const override;
    void OpenScreen() override;

    Ref<PrizeEventRedeemUI> screen;
    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
