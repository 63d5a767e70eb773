#pragma once

#include "events/coins/CoinEventManager.h"

namespace flonk {

// The sticker party: its stickers ride on new items, come off when these are zapped, and pay for its prize wheels.
class StickerPartyManager : public CoinEventManager {
public:
    static constexpr unsigned levelMovesPerFestCoin = 2;

    StickerPartyManager()
        : CoinEventManager("StickerPartyManager", LoadSpecListFromResources<CoinEventSpec>("StickerPartySpecs")) {}

    // A step below the small sticker's resolution, for stickers on pictures of items; none without a party.
    Sprite GetStickerTinySprite() const;

private:
    unsigned CoinsForMoves(unsigned moveCount) const override {
        return (moveCount + levelMovesPerFestCoin - 1) / levelMovesPerFestCoin;
    }
};

} // namespace flonk
