#pragma once

#include "screens/events/coins/CoinEventButton.h"

namespace flonk {

// The sticker party's home button, which opens its prize wheels.
class StickerPartyRedeemButton : public CoinEventButton {
public:
    StickerPartyRedeemButton();

private:
    std::string TitleOf() const override;
};

} // namespace flonk
