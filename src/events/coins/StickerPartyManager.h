#pragma once

#include "events/coins/CoinEventManager.h"

namespace flonk {

// The sticker party: its stickers ride on new items, come off when these are zapped, and pay for its prize wheels.
class StickerPartyManager : public CoinEventManager {
public:
    static constexpr unsigned levelMovesPerFestCoin = 2;

    StickerPartyManager() : CoinEventManager("StickerPartyManager", LoadSpecListFromResources()) {}

    static EventSpecList LoadSpecListFromResources() {
        return flonk::LoadSpecListFromResources<CoinEventSpec>("StickerPartySpecs");
    }

    // The schedule, in the party's own words.
    void InitActiveStickerParty();
    void UpdateActiveStickerParty() { UpdateActiveEvent(); }
    bool IsStickerPartyActive() const { return IsEventActive(); }
    bool IsStickerPartyPending() const { return IsEventPending(); }
    bool IsStickerPartyActiveOrPending() const { return IsEventActiveOrPending(); }
    std::string GetActiveStickerPartyTimerString() const { return GetActiveEventTimerString(); }
    std::string GetPendingStickerPartyTimerString() const { return GetPendingEventTimerString(); }

    // The look of the active party, else of the pending one; without either no picture, and grey.
    Sprite GetStickerSprite() const { return GetLook().sprite; }
    Sprite GetStickerBgSprite() const { return GetLook().bgSprite; }
    Sprite GetStickerSmallSprite() const { return GetLook().smallSprite; }
    Sprite GetStickerSmallBgSprite() const { return GetLook().smallBgSprite; }
    Color GetLogoGradientStart() const { return GetLook().logoGradientStart; }
    Color GetLogoGradientEnd() const { return GetLook().logoGradientEnd; }
    Color GetLevelButtonSpriteColor() const { return GetLook().levelButtonSpriteColor; }
    Color GetLevelButtonBgSpriteColor() const { return GetLook().levelButtonBgSpriteColor; }
    // Of the prize wheels, the cheapest first.
    Color GetReward1Color() const { return GetLook().rewardColors[0]; }
    Color GetReward2Color() const { return GetLook().rewardColors[1]; }
    Color GetReward3Color() const { return GetLook().rewardColors[2]; }

    // A step below the small sticker's resolution, for stickers on pictures of items; none without a party.
    Sprite GetStickerTinySprite() const;

private:
    unsigned CoinsForMoves(unsigned moveCount) const override {
        return (moveCount + levelMovesPerFestCoin - 1) / levelMovesPerFestCoin;
    }
};

} // namespace flonk
