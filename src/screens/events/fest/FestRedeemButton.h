#pragma once

#include "screens/events/coins/CoinEventButton.h"

namespace flonk {

// The fest's home button, which opens its shop.
class FestRedeemButton : public CoinEventButton {
public:
    FestRedeemButton();

private:
    std::string TitleOf() const override;
};

} // namespace flonk
