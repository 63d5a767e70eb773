#pragma once

#include "screens/events/common/EventButton.h"

namespace flonk {

class AudioSource;
class PrizeEventManager;
class PrizeGridEventRedeemUI;
class PrizeLadderEventRedeemUI;

// The home buttons of the prize grid and the prize ladder. The badge counts the picks or climbs that wait.
class PrizeEventButton : public EventButton {
protected:
    PrizeEventButton(PrizeEventManager& manager, Color face, const std::string& englishTitle, Sprite icon);

    unsigned AvailableCount() const override;
    std::string ActiveTimerSuffix() const override;
};

class PrizeGridEventRedeemButton : public PrizeEventButton {
public:
    explicit PrizeGridEventRedeemButton(Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

    Ref<PrizeGridEventRedeemUI> prizeGridEventRedeemCanvas;

private:
    void OpenScreen() override;

    Ref<AudioSource> soundAudioSource;
};

class PrizeLadderEventRedeemButton : public PrizeEventButton {
public:
    explicit PrizeLadderEventRedeemButton(Ref<AudioSource> soundAudioSource);

    bool IsScreenOpen() const override;

    Ref<PrizeLadderEventRedeemUI> prizeLadderEventRedeemCanvas;

private:
    void OpenScreen() override;

    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
