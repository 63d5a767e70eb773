#pragma once

#include "events/coins/CoinEventManager.h"

namespace flonk {

class EmitInjector;
struct ObjectTemplate;

struct FestSpec : CoinEventSpec {
    std::string festDisplayName; // in English, as are the names of its item
    std::string festItemDisplayName;
    std::string festItemDisplayNamePlural;
    std::string festItemTemplate;

    void Fields(FieldVisitor& field);
};

// The fest: its items drop onto the board among the plain ones, and buy bundles of powerups in its shop.
class FestManager : public CoinEventManager {
public:
    static constexpr unsigned levelMovesPerFestCoin = 6;

    FestManager();

    static EventSpecList LoadFestSpecListFromResources() { return LoadSpecListFromResources<FestSpec>("FestSpecs"); }

    // The schedule, in the fest's own words.
    void InitActiveFest();
    void UpdateActiveFest() { UpdateActiveEvent(); }
    bool IsFestActive() const { return IsEventActive(); }
    bool IsFestPending() const { return IsEventPending(); }
    bool IsFestActiveOrPending() const { return IsEventActiveOrPending(); }
    std::string GetActiveFestTimerString() const { return GetActiveEventTimerString(); }
    std::string GetPendingFestTimerString() const { return GetPendingEventTimerString(); }

    // The look of the active fest, else of the pending one; without either no picture, and grey.
    Sprite GetFestSprite() const { return GetLook().sprite; }
    Sprite GetFestBgSprite() const { return GetLook().bgSprite; }
    Sprite GetFestSmallSprite() const { return GetLook().smallSprite; }
    Sprite GetFestSmallBgSprite() const { return GetLook().smallBgSprite; }
    Color GetFestLogoGradientStart() const { return GetLook().logoGradientStart; }
    Color GetFestLogoGradientEnd() const { return GetLook().logoGradientEnd; }
    Color GetFestLevelButtonSpriteColor() const { return GetLook().levelButtonSpriteColor; }
    Color GetFestLevelButtonBgSpriteColor() const { return GetLook().levelButtonBgSpriteColor; }
    // Of the shop's offers, the cheapest first.
    Color GetFestReward1Color() const { return GetLook().rewardColors[0]; }
    Color GetFestReward2Color() const { return GetLook().rewardColors[1]; }
    Color GetFestReward3Color() const { return GetLook().rewardColors[2]; }
    Color GetFestReward4Color() const { return GetLook().rewardColors[3]; }

    // Localised, and empty without an active or pending fest.
    std::string GetFestDisplayName() const;
    std::string GetFestDisplayTitle() const;

    // In English: the caller builds a phrase round it, and localises that.
    std::string GetFestItemDisplayName(bool plural) const;

    // None without an active fest.
    const ObjectTemplate* GetFestItemTemplate() const;
    std::shared_ptr<EmitInjector> GetNewEmitInjector() const;

private:
    unsigned CoinsForMoves(unsigned moveCount) const override { return moveCount / levelMovesPerFestCoin; }
    const FestSpec* Fest() const { return static_cast<const FestSpec*>(ActiveOrPendingSpec()); }
};

} // namespace flonk
