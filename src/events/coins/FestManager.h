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
