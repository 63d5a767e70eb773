/*
 * Turns prize names into text or sprites through the reward data manager.
 */
#pragma once

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"

namespace flonk {

// What a prize is called in the player's language.
inline std::string PrizeText(const std::string& prizeName) {
    return Localize(GameManager::GetRewardDataManager().GetRewardPrizeDisplayName(prizeName));
}

// "swap + shuffle"
inline std::string PrizeListText(const std::vector<std::string>& prizeNames) {
    std::string text;
    // The text is still empty at the first prize, so " + " goes only between names. One prize
    // gives its name alone, and an empty list an empty string.
    for (const std::string& prizeName : prizeNames)
        text += (text.empty() ? "" : " + ") + PrizeText(prizeName);
    return text;
}

inline Sprite PrizeSprite(const std::string& prizeName) {
    return GameManager::GetRewardDataManager().GetRewardPrizeSprite(prizeName);
}

inline Sprite LargePrizeSprite(const std::string& prizeName) {
    return GameManager::GetRewardDataManager().GetRewardPrizeLGSprite(prizeName);
}

} // namespace flonk
