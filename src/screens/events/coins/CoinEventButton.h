#pragma once

#include "kit/GlossButton.h"

namespace flonk {

class Badge;
class CoinEventManager;
class Image;
class Label;

// The home button of an event whose coins are spent at home: its name, the time it has left or until it starts,
// and the coins there are to spend. It hides itself while its event is neither active nor pending.
class CoinEventButton : public GlossButton {
public:
    explicit CoinEventButton(CoinEventManager& event);

    void Init();
    void UpdateTimer();
    void UpdateFestCoinCount();

protected:
    virtual std::string TitleOf() const = 0;

    CoinEventManager& event;

private:
    Ref<Image> festImage;
    Ref<Label> festTitleText;
    Ref<Label> festTimerText;
    Ref<Badge> festCoinValueText;
};

} // namespace flonk
