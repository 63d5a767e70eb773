#include "screens/events/fest/FestRedeemButton.h"

#include "events/coins/FestManager.h"
#include "hub/GameManager.h"

namespace flonk {

FestRedeemButton::FestRedeemButton() : CoinEventButton(GameManager::GetFestManager()) {}

std::string FestRedeemButton::TitleOf() const {
    return GameManager::GetFestManager().GetFestDisplayName() + "!";
}

} // namespace flonk
