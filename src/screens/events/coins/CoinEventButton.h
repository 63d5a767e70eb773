#pragma once

#include "screens/events/common/EventButton.h"

namespace flonk {

class AudioSource;
class CoinEventManager;
class CoinShopUI;

// The home button of an event whose coins are spent at home, in the colours and picture of the occurrence that is
// running or due. Its badge counts the coins there are to spend, and a press opens the event's shop.
class CoinEventButton : public EventButton {
public:
    CoinEventButton(Ref<CoinShopUI> shop, Ref<AudioSource> soundAudioSource);

    void Init() override;
    bool IsScreenOpen() const override;

private:
    unsigned AvailableCount() const override;
    std::string ActiveTimerSuffix() const override;
    void OpenScreen() override;
    void ShowTitle();

    Ref<CoinShopUI> shop;
    CoinEventManager& event;
    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
